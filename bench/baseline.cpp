// The start-up baseline: a bare Qt Widgets program that shows one maximised frameless window
// and quits as soon as its event loop is reached. Start-up and peak memory of the trainer are
// compared against this program built in the same tree.
#include <QApplication>
#include <QScreen>
#include <QTimer>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget window(nullptr, Qt::Window | Qt::FramelessWindowHint);
    // As the trainer does: without a window manager maximising is not honoured.
    if (QScreen* screen = window.screen())
        window.setGeometry(screen->availableGeometry());
    window.showMaximized();
    QTimer::singleShot(0, &app, &QCoreApplication::quit);
    return app.exec();
}
