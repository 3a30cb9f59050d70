#pragma once

#include <QDialog>

class Clock;
class QFrame;
class QLabel;
class Timer;

// "Aktualizacje": the window that will look for program updates. For now it only holds its
// caption line (Label1), the empty area where the page of updates is shown (webArea) and its
// timer (Timer1, 2000 ms, stopped); their behaviour is added later.
class UpdateWindow : public QDialog {
    Q_OBJECT
public:
    explicit UpdateWindow(Clock& clock, QWidget* parent = nullptr);

    QLabel* label() const { return label1_; }
    QFrame* webArea() const { return webArea_; }
    Timer* timer() const { return timer1_; }

private:
    QLabel* label1_;
    QFrame* webArea_;
    Timer* timer1_;
};
