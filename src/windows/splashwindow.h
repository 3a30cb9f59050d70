// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

class Clock;
class QLabel;
class Timer;

// The splash shown while the program starts: a shaped, frameless picture with the category
// caption, modal from the moment it is made. It closes itself one second after it was made
// (intervalMs; only start-up benchmarks pass anything else) and says so with finished(0).
class SplashWindow : public QDialog {
    Q_OBJECT
public:
    explicit SplashWindow(Clock& clock, QWidget* parent = nullptr, int intervalMs = 1000);

    QLabel* picture() const { return image1_; }
    QLabel* caption() const { return label1_; }
    Timer* timer() const { return timer1_; }

private:
    void timer1Timer();

    QLabel* image1_;
    QLabel* label1_;
    Timer* timer1_;
};
