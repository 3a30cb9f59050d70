// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/dialogs.h"

// Whatever button other than Yes show() returns counts as a refusal.
bool Dialogs::question(const QString& title, const QString& text, DialogIcon icon,
                       DialogButton focused) {
    return show({title, text, {DialogButton::Yes, DialogButton::No}, icon, focused}) ==
           DialogButton::Yes;
}

void Dialogs::information(const QString& title, const QString& text) {
    // The result is dropped, as Ok is the one button offered; with no focus named, it also gets
    // the focus.
    show({title, text, {DialogButton::Ok}, DialogIcon::Information});
}

void Dialogs::error(const QString& title, const QString& text) {
    show({title, text, {DialogButton::Ok}, DialogIcon::Error});
}

QString dialogButtonText(DialogButton button) {
    switch (button) {
    case DialogButton::Ok:
        return QStringLiteral("OK");
    case DialogButton::Yes:
        return QStringLiteral("Tak");
    case DialogButton::No:
        return QStringLiteral("Nie");
    case DialogButton::Cancel:
        return QStringLiteral("Anuluj");
    }
    // Reached only by a value outside the enumeration. Without a default label the compiler can
    // warn of an unhandled button.
    return {};
}
