// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/widgets/answerkeys.h"

#include "platform/widgets/picturebutton.h"

#include <QApplication>
#include <QKeyEvent>

namespace answerkeys {

// Masking out the keypad flag leaves Shift as the one modifier that passes, so a capital T still
// answers, while Ctrl+T or Alt+A gives false.
bool plain(const QKeyEvent* event) {
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    return modifiers == Qt::NoModifier || modifiers == Qt::ShiftModifier;
}

// A key of the other question kind falls to nullptr just as an unknown key does: T with basic
// false gives nullptr, not the yes button. The caller must therefore test the result before
// clicking it.
PictureButton* answerButton(int key, const Buttons& buttons, bool basic) {
    switch (key) {
    case Qt::Key_T:
        return basic ? buttons.yes : nullptr;
    case Qt::Key_N:
        return basic ? buttons.no : nullptr;
    case Qt::Key_A:
        return basic ? nullptr : buttons.a;
    case Qt::Key_B:
        return basic ? nullptr : buttons.b;
    case Qt::Key_C:
        return basic ? nullptr : buttons.c;
    default:
        return nullptr;
    }
}

void setKeyTips(const Buttons& buttons) {
    buttons.yes->setToolTip(QStringLiteral("Odpowiedź TAK (klawisz T)"));
    buttons.no->setToolTip(QStringLiteral("Odpowiedź NIE (klawisz N)"));
    buttons.a->setToolTip(QStringLiteral("Odpowiedź A (klawisz A)"));
    buttons.b->setToolTip(QStringLiteral("Odpowiedź B (klawisz B)"));
    buttons.c->setToolTip(QStringLiteral("Odpowiedź C (klawisz C)"));
}

bool keepFocusOnPage(QWidget* page) {
    QWidget* focused = QApplication::focusWidget();
    // A control that is still enabled and visible means an ordinary Tab, which is left to the
    // caller. isAncestorOf() is false for the page itself, so focus already on the page also
    // returns false.
    if (!focused || !page->isAncestorOf(focused) || (focused->isEnabled() && focused->isVisible()))
        return false;
    page->setFocus(Qt::OtherFocusReason);
    return true;
}

} // namespace answerkeys
