// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QAbstractItemView;
class QWidget;

// What assistive technology (screen readers, the desktop's accessibility bus) learns of the
// widgets that paint themselves: their roles, names, states and values. Qt asks the factory
// installed here for each of them; the widgets of the toolkit keep Qt's own interfaces.
namespace accessibility {

// Installs the factory once; the application object calls it.
void install();

// A widget painted as a part of another one's text (the clock's colon and seconds, which the
// minutes label names in full): shown on the screen, but no object of its own to a screen
// reader, which reads it as invisible.
void hideFromScreenReaders(QWidget* widget);

// A small window that tells a result and goes by itself (the verdict after an answer): a
// notification, which a screen reader reads out when it appears although it never takes the
// focus.
void showAsNotification(QWidget* window);

// A list whose current item (the one the keyboard would move from) exists only while the list
// has the focus: otherwise its item would be a second focused object to a screen reader, beside
// the real focus. The selection is kept; when the list gets the focus back, its selected item is
// the current one again.
void currentItemOnlyWithFocus(QAbstractItemView* view);

// Tells listeners that a widget's value changed (the answer time, the learning progress).
void valueChanged(QWidget* widget);
// Tells listeners that a widget's name or description changed.
void nameChanged(QWidget* widget);
void descriptionChanged(QWidget* widget);
// Tells listeners that a check box's checked state changed.
void checkedChanged(QWidget* widget);

} // namespace accessibility
