#include "platform/application.h"

#include "platform/accessibility.h"
#include "platform/errorhandler.h"

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {
    setApplicationName(QStringLiteral("Kelvana 2012"));
    accessibility::install();
}

bool Application::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        ErrorHandler::report(std::current_exception());
        return false;
    }
}
