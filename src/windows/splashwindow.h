#pragma once

#include <QDialog>

class Clock;
class QLabel;
class Timer;

// The splash shown while the program starts: a shaped, frameless picture with the category
// caption. It closes itself one second after it was made (intervalMs; only start-up benchmarks
// pass anything else); the main window waits for that with exec().
class SplashWindow : public QDialog {
    Q_OBJECT
public:
    explicit SplashWindow(Clock& clock, QWidget* parent = nullptr, int intervalMs = 1000);

    // Returns at once when the splash has already closed itself.
    int exec() override;

    QLabel* picture() const { return image1_; }
    QLabel* caption() const { return label1_; }
    Timer* timer() const { return timer1_; }

private:
    void timer1Timer();

    QLabel* image1_;
    QLabel* label1_;
    Timer* timer1_;
    bool expired_ = false;
};
