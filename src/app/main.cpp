#include "app/mainwindow.h"
#include "app/userstore.h"
#include "platform/application.h"
#include "platform/clock.h"
#include "platform/errorhandler.h"
#include "platform/messageboxdialogs.h"

int main(int argc, char** argv) {
    Application app(argc, argv);
    Application::setApplicationName(QStringLiteral("Kelvana 2012"));
    Application::setApplicationDisplayName(QStringLiteral("Kelvana 2012"));

    MessageBoxDialogs dialogs;
    ErrorHandler::install(&dialogs, QStringLiteral("Kelvana 2012"));
    UserStore store;

    MainWindow window(Services{QtClock::instance(), dialogs, store});
    dialogs.setParent(&window);
    window.showMaximized();
    return app.exec();
}
