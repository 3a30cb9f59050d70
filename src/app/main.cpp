#include "app/mainwindow.h"
#include "app/userstore.h"
#include "platform/application.h"
#include "platform/clock.h"
#include "platform/errorhandler.h"
#include "platform/messageboxdialogs.h"
#include "platform/qtfilmplayer.h"
#include "platform/random.h"

int main(int argc, char** argv) {
    Application app(argc, argv);
    const QString title = QStringLiteral("Kelvana 2012");
    Application::setApplicationName(title);
    Application::setApplicationDisplayName(QStringLiteral("Kelvana"));

    MessageBoxDialogs dialogs;
    ErrorHandler::install(&dialogs, title);
    UserStore store;
    QtFilmPlayer player;
    Random random;

    MainWindow window(Services{QtClock::instance(), dialogs, store, player, random});
    dialogs.setParent(&window);
    QObject::connect(&window, &MainWindow::terminateRequested, &app,
                     [] { QCoreApplication::exit(0); });
    window.showMaximized();
    return app.exec();
}
