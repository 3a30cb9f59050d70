// The trainer's start-up for measurement: the same start as src/app/main.cpp, with the splash
// interval fixed at build time (KELVANA_SPLASH_MS) and an end at the first paint of the
// category page (TabSheet1). Run it with the program folder (data/) as the working directory.
#include "app/mainwindow.h"
#include "platform/application.h"
#include "platform/clock.h"
#include "platform/errorhandler.h"
#include "platform/messageboxdialogs.h"
#include "platform/processfilmplayer.h"
#include "platform/random.h"
#include "state/userstore.h"

#include <QEvent>
#include <QScreen>
#include <QStandardPaths>
#include <cstdio>

#ifndef KELVANA_SPLASH_MS
#define KELVANA_SPLASH_MS 1000
#endif

namespace {

// Ends the event loop at the first paint of the watched widget.
class QuitOnFirstPaint : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && !seen_) {
            seen_ = true;
            QCoreApplication::exit(0);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool seen_ = false;
};

} // namespace

int main(int argc, char** argv) {
    Application app(argc, argv);
    const QString title = QStringLiteral("Kelvana 2012");
    Application::setApplicationName(title);
    Application::setApplicationDisplayName(QStringLiteral("Kelvana"));

    MessageBoxDialogs dialogs;
    ErrorHandler::install(&dialogs, title);
    UserStore store;
    ProcessFilmPlayer player(QStringLiteral(KELVANA_FILM_HELPER));
    Random random;

    MainWindow window(Services{QtClock::instance(), dialogs, store, player, random}, nullptr,
                      KELVANA_SPLASH_MS);
    dialogs.setParent(&window);
    QObject::connect(&window, &MainWindow::terminateRequested, &app,
                     [] { QCoreApplication::exit(0); });

    QWidget* page = window.findChild<QWidget*>(QStringLiteral("TabSheet1"));
    if (!page) {
        std::fprintf(stderr, "no category page (TabSheet1)\n");
        return 1;
    }
    QuitOnFirstPaint quitter;
    page->installEventFilter(&quitter);

    if (QScreen* screen = window.screen())
        window.setGeometry(screen->availableGeometry());
    window.showMaximized();
    return app.exec();
}
