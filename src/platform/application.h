#pragma once

#include <QApplication>

// The application object, named "Kelvana 2012". No display name is set: the platform would
// append it to every window's caption. notify() is the last net of the general error handler: an exception
// that escapes an event handler is shown in an error box instead of ending the program.
class Application : public QApplication {
    Q_OBJECT
public:
    Application(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;
};
