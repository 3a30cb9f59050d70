#pragma once

#include <QApplication>

// The application object. notify() is the last net of the general error handler: an exception
// that escapes an event handler is shown in an error box instead of ending the program.
class Application : public QApplication {
    Q_OBJECT
public:
    Application(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;
};
