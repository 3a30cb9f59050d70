// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/application.h"

#include "platform/accessibility.h"
#include "platform/errorhandler.h"

#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

// The base constructor has already set qApp, which install() and speakPolish() rely on.
Application::Application(int& argc, char** argv) : QApplication(argc, argv) {
    setApplicationName(QStringLiteral("Kelvana 2012"));
    setWindowIcon(programIcon());
    accessibility::install();
    speakPolish();
}

bool Application::speakPolish() {
    // Numbers with the decimal comma, dates in Polish, whatever the session's language.
    QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));
    // Qt's own dialogs and buttons (file dialogs, standard buttons) from Qt's translations.
    auto* translator = new QTranslator(qApp);
    // Builds the file name from prefix and locale, trying shorter forms too: qtbase_pl_PL, then
    // qtbase_pl.
    if (!translator->load(QLocale(QLocale::Polish, QLocale::Poland), QStringLiteral("qtbase"),
                          QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        // Without a translation the default locale set above still stays Polish; only Qt's own
        // texts are unaffected. A loaded translator lives on as a child of qApp.
        delete translator;
        return false;
    }
    QCoreApplication::installTranslator(translator);
    return true;
}

QIcon Application::programIcon() {
    return QIcon::fromTheme(QStringLiteral("kelvana"),
                            QIcon(QStringLiteral(":/pictures/program-icon.png")));
}

// Exceptions must not pass through Qt's event loop, so they stop here; false tells the sender that
// the event was not handled.
bool Application::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        ErrorHandler::report(std::current_exception());
        return false;
    }
}
