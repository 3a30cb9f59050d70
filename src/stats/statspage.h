// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "state/programstate.h"
#include "state/services.h"

#include <QWidget>

class QLabel;
class PictureButton;
class PieChart;
class ProgressPanel;
class Timer;

// The statistics page (TabSheet6): the current category's learning answers (right against
// wrong) and examinations (passed against failed) as two turning pies, and "Wyczyść
// statystyki". The pies show what the statistics file held at the last filling.
class StatsPage : public QWidget {
    Q_OBJECT
public:
    StatsPage(ProgramState& state, Services services, QWidget* parent = nullptr);

    // Fills both charts from the statistics file of `kategoria` (the "Statystyki" button runs
    // this before it shows the page). A counter that is not a number throws ConvertError: the
    // charts keep what was added before it.
    void fill();

    void AdvSmoothButton22Click(); // Wyczyść statystyki
    void Chart1MouseEnter();
    void Chart1MouseLeave();
    void Chart2MouseEnter();
    void Chart2MouseLeave();
    void Timer11Timer();
    void Timer12Timer();
    // The learning progress shown over the charts, and back.
    void postepbuttonClick();
    void wykresybuttonClick();

    // A stored counter as a number, in the user's locale (ConvertError quoting the text).
    static double counterValue(const QString& text);

private:
    double counter(const QString& section, const QString& key) const;
    void fillProgress();

    ProgramState& state_;
    Services services_;
    PieChart* Chart1 = nullptr;
    PieChart* Chart2 = nullptr;
    QLabel* Label3 = nullptr;
    PictureButton* AdvSmoothButton22 = nullptr;
    Timer* Timer11 = nullptr;
    Timer* Timer12 = nullptr;
    PictureButton* postepbutton = nullptr;
    QLabel* szansanaglowek = nullptr; // the chance of passing, beside the examinations' title
    ProgressPanel* progress_ = nullptr;
};
