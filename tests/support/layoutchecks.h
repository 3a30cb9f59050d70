// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>

class QWidget;

// What a learner needs of an arrangement of controls, in place of their exact rectangles: each
// shown control lies inside its parent, no two shown together cover each other, and a caption
// can be read in full. Each check reports through GoogleTest and names the controls it met.
namespace layout {

// A control counts as shown when it would be with `root` shown.
// Every one of `names` found under `root` that is shown lies inside its parent.
void expectInside(QWidget* root, const QStringList& names);
// No two of the shown ones among `names` (found under `root`) overlap (beyond the one line of
// pixels two rounded controls may share where they meet).
void expectApart(QWidget* root, const QStringList& names);
// Every direct child of `parent` that is shown lies inside it, and no two of them overlap.
void expectChildrenLaidOut(QWidget* parent);
// The text of a label or button, laid out in the widget's font (wrapped where it may wrap),
// fits the widget.
void expectTextFits(QWidget* widget);

} // namespace layout
