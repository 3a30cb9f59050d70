// SPDX-License-Identifier: GPL-3.0-or-later
// The start-up baseline: a bare Qt Widgets program that shows one maximised frameless window
// and quits at its first paint, printing the time from launch to that paint. Start-up and peak
// memory of the trainer are compared against this program built in the same tree.
#include "launchclock.h"

#include <QApplication>
#include <QScreen>
#include <QWidget>

namespace {

class Window : public QWidget {
public:
    Window() : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint) {}

protected:
    void paintEvent(QPaintEvent*) override {
        if (painted_)
            return;
        painted_ = true;
        reportSinceLaunch("first_paint_ms");
        QCoreApplication::exit(0);
    }

private:
    bool painted_ = false;
};

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    Window window;
    // As the trainer does: without a window manager maximising is not honoured.
    if (QScreen* screen = window.screen())
        window.setGeometry(screen->availableGeometry());
    window.showMaximized();
    return app.exec();
}
