// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QApplication>

// The application object, named "Kelvana 2012". No display name is set: the platform would
// append it to every window's caption. notify() is the last net of the general error handler: an
// exception that escapes an event handler is shown in an error box instead of ending the program.
// Every window gets the program's icon (programIcon()), which task bars and window lists show.
class Application : public QApplication {
    Q_OBJECT
public:
    Application(int& argc, char** argv);
    // The icon "kelvana" of the installed icon theme (the package puts it into hicolor), or,
    // where it is not installed, the same picture compiled in.
    static QIcon programIcon();
    // Polish throughout: the default locale Polish, and Qt's own texts from its Polish
    // translation (Debian's qt6-translations-l10n). False when that translation is missing.
    static bool speakPolish();
    bool notify(QObject* receiver, QEvent* event) override;
};
