#include "platform/application.h"

#include "platform/accessibility.h"
#include "platform/errorhandler.h"

#include <QIcon>

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {
    setApplicationName(QStringLiteral("Kelvana 2012"));
    setWindowIcon(programIcon());
    accessibility::install();
}

QIcon Application::programIcon() {
    return QIcon::fromTheme(QStringLiteral("kelvana"),
                            QIcon(QStringLiteral(":/pictures/program-icon.png")));
}

bool Application::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        ErrorHandler::report(std::current_exception());
        return false;
    }
}
