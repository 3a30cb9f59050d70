// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QApplication>
#include <QTest>
#include <QWidget>

// The keyboard as a learner uses it, for the tests: keys go to the widget with the focus.
namespace keyboard {

// A key to the focus widget, as the keyboard gives it; what it started (a window's activation)
// then happens.
inline void press(Qt::Key key) {
    QTest::keyClick(QApplication::focusWidget(), key);
    QCoreApplication::processEvents();
}

// Presses Tab until `target` has the focus; false when it never does.
inline bool tabTo(QWidget* target) {
    for (int i = 0; i < 300 && QApplication::focusWidget() != target; ++i)
        press(Qt::Key_Tab);
    return QApplication::focusWidget() == target;
}

// Shows the window and makes it the active one, as the window system does for a window the
// learner brings up; false when it does not become active.
inline bool activate(QWidget* window) {
    window->show();
    window->activateWindow();
    QApplication::setActiveWindow(window);
    return QTest::qWaitForWindowActive(window);
}

} // namespace keyboard
