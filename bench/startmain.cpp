// SPDX-License-Identifier: GPL-3.0-or-later
// The trainer's start-up for measurement: the same start as src/app/main.cpp, with the splash
// interval fixed at build time (KELVANA_SPLASH_MS, one second unless set), printing the time
// from launch to the splash's first paint and to the category page's (TabSheet1), and ending
// there. Run it with the program folder (data/) as the working directory.
#include "launchclock.h"

#include "app/mainwindow.h"
#include "app/startup.h"
#include "platform/application.h"
#include "platform/clock.h"
#include "platform/errorhandler.h"
#include "platform/messageboxdialogs.h"
#include "platform/processfilmplayer.h"
#include "platform/random.h"
#include "state/userstore.h"

#include <QEvent>
#include <QScreen>
#include <cstdio>

#ifndef KELVANA_SPLASH_MS
#define KELVANA_SPLASH_MS 1000
#endif

namespace {

// Reports the first paint of the splash (Form2) and of the category page (TabSheet1), and
// ends the event loop at the latter.
class FirstPaints : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && watched->isWidgetType()) {
            const QWidget* window = static_cast<QWidget*>(watched)->window();
            if (!splash_ && window->objectName() == QLatin1String("Form2")) {
                splash_ = true;
                reportSinceLaunch("splash_first_paint_ms");
            } else if (!page_ && watched->objectName() == QLatin1String("TabSheet1")) {
                page_ = true;
                reportSinceLaunch("category_first_paint_ms");
                QCoreApplication::exit(0);
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool splash_ = false;
    bool page_ = false;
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

    FirstPaints paints;
    app.installEventFilter(&paints);
    std::unique_ptr<MainWindow> window;
    showSplashThen(
        QtClock::instance(),
        [&] {
            window = std::make_unique<MainWindow>(
                Services{QtClock::instance(), dialogs, store, player, random});
            dialogs.setParent(window.get());
            QObject::connect(window.get(), &MainWindow::terminateRequested, &app,
                             [] { QCoreApplication::exit(0); });
            if (!window->findChild<QWidget*>(QStringLiteral("TabSheet1"))) {
                std::fprintf(stderr, "no category page (TabSheet1)\n");
                QCoreApplication::exit(1);
                return;
            }
            if (QScreen* screen = window->screen())
                window->setGeometry(screen->availableGeometry());
            window->showMaximized();
        },
        KELVANA_SPLASH_MS);
    return app.exec();
}
