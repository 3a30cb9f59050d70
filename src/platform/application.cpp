#include "platform/application.h"

#include "platform/accessibility.h"
#include "platform/errorhandler.h"

#include <fontconfig/fontconfig.h>

#include <thread>

namespace {

// Loading the font configuration (fontconfig reads its settings and the font caches) takes
// about as long as connecting to the display does, and the first text drawn needs it. It runs
// on a thread of its own while the application object connects.
std::thread fontConfigLoad;

int& startingFontConfigLoad(int& argc) {
    fontConfigLoad = std::thread([] { FcInit(); });
    return argc;
}

} // namespace

Application::Application(int& argc, char** argv)
    : QApplication(startingFontConfigLoad(argc), argv) {
    fontConfigLoad.join();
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
