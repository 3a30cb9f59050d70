// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/mainwindow.h"
#include "app/screenscale.h"
#include "app/startup.h"
#include "catalogue/bankchoice.h"
#include "catalogue/importer.h"
#include "platform/application.h"
#include "platform/clock.h"
#include "platform/errorhandler.h"
#include "platform/messageboxdialogs.h"
#include "platform/processfilmplayer.h"
#include "platform/random.h"
#include "state/userstore.h"

#include <QScreen>
#include <memory>

int main(int argc, char** argv) {
    // The drawing's scale is read when the application object is made; the screen's server is
    // kept connected until the application has connected to it too.
    HeldXConnection screenProbe = chooseScaleFactor();
    Application app(argc, argv);
    screenProbe = HeldXConnection();
    const QString title = Application::applicationName();

    MessageBoxDialogs dialogs;
    ErrorHandler::install(&dialogs, title);
    UserStore store;
    // New files of writes that a killed run left half-way are of no use to anyone.
    store.removeLeftovers();
    // So are the build folders of imports killed half-way (a running import's is kept).
    catalogue::removeStaleBuildFolders(catalogue::importedBanksFolder());
    // The bank chosen in the question-bank window becomes the program folder before anything
    // reads it; a change of bank clears the lists of bank numbers, as the learner agreed.
    catalogue::enterRememberedFolder(store.folder(), [&store] { store.forgetBankNumbers(); });
    // Films play in a helper process installed beside the program.
    ProcessFilmPlayer player(QCoreApplication::applicationDirPath() +
                             QStringLiteral("/kelvana-film"));
    Random random;

    // The main window is built when the splash has closed.
    std::unique_ptr<MainWindow> window;
    showSplashThen(QtClock::instance(), [&] {
        window = std::make_unique<MainWindow>(
            Services{QtClock::instance(), dialogs, store, player, random});
        dialogs.setParent(window.get());
        QObject::connect(window.get(), &MainWindow::terminateRequested, &app,
                         [] { QCoreApplication::exit(0); });
        // Without a window manager (a bare X server) maximising is not honoured: take the
        // screen.
        if (QScreen* screen = window->screen())
            window->setGeometry(screen->availableGeometry());
        window->showMaximized();
    });
    return app.exec();
}
