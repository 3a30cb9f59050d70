// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

class Clock;
class QLabel;
class Timer;

// A small see-through box with a tick or a cross and its word, flashed after an answer. It is
// shown without waiting and hides itself 800 ms after it became active; a second answer within
// that time only swaps the picture.
class MessageWindow : public QWidget {
    Q_OBJECT
public:
    explicit MessageWindow(Clock& clock, QWidget* parent = nullptr);

    // Shows the tick (right) or the cross (wrong), and the window.
    void showResult(bool right);

    QLabel* rightPicture() const { return imagetak_; }
    QLabel* wrongPicture() const { return imagenie_; }
    // "Dobrze!" or "Źle!" under the picture: the verdict does not rest on its shape alone.
    QLabel* verdict() const { return verdict_; }
    Timer* timer() const { return timer1_; }

protected:
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void timer1Timer();

    QLabel* imagetak_;
    QLabel* imagenie_;
    QLabel* verdict_;
    Timer* timer1_;
};
