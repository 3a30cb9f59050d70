// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/errorhandler.h"

#include "platform/dialogs.h"
#include "platform/errors.h"

#include <QtDebug>

namespace {
// Borrowed, not owned: the object must stay alive until install() replaces it.
Dialogs* installedDialogs = nullptr;
QString installedTitle = QStringLiteral("Kelvana 2012");
} // namespace

void ErrorHandler::install(Dialogs* dialogs, const QString& title) {
    installedDialogs = dialogs;
    installedTitle = title;
}

Dialogs* ErrorHandler::dialogs() {
    return installedDialogs;
}

QString ErrorHandler::title() {
    return installedTitle;
}

void ErrorHandler::run(const std::function<void()>& handler) {
    try {
        handler();
    } catch (...) {
        // The caller is not told that the handler failed; run() returns normally either way.
        report(std::current_exception());
    }
}

void ErrorHandler::report(std::exception_ptr error) {
    QString message;
    try {
        // Thrown again only to sort it by type, so `error` must not be null. KelvanaError and
        // std::bad_alloc both derive from std::exception and must be caught before it, or their
        // own messages would give way to the general one.
        std::rethrow_exception(error);
    } catch (const KelvanaError& e) {
        message = e.message();
    } catch (const std::bad_alloc&) {
        message = QStringLiteral("Za mało pamięci.");
    } catch (const std::exception& e) {
        // The library's words are English: they go in brackets, as a detail for a report.
        message = QStringLiteral("Nieoczekiwany błąd programu (%1).")
                      .arg(QString::fromLocal8Bit(e.what()));
    } catch (...) {
        message = QStringLiteral("Nieznany błąd.");
    }
    report(message);
}

void ErrorHandler::report(const QString& message) {
    if (installedDialogs)
        installedDialogs->error(installedTitle, message);
    else
        qWarning().noquote() << installedTitle << ":" << message;
}
