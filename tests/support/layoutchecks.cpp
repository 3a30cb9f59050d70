// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/layoutchecks.h"

#include <QAbstractButton>
#include <QLabel>
#include <QWidget>
#include <gtest/gtest.h>

namespace layout {

namespace {

// Checks arrangements of widgets by their geometry and reports what breaks the rules as GoogleTest
// failures. The checks that take names first resolve them through shown(), which drops hidden
// widgets and fails on missing ones. Containment is tested in the parent's own coordinates, while
// overlap is tested pairwise in window coordinates by expectApartAll(). The caption check measures
// the text with the widget's own font metrics instead.
QString nameOf(const QWidget* w) {
    return w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className())
                                     : w->objectName();
}

std::string text(const QRect& r) {
    return QStringLiteral("(%1,%2 %3x%4)")
        .arg(r.x())
        .arg(r.y())
        .arg(r.width())
        .arg(r.height())
        .toStdString();
}

QList<QWidget*> shown(QWidget* root, const QStringList& names) {
    QList<QWidget*> found;
    for (const QString& name : names) {
        // findChild() searches descendants only, so the root's own name is compared separately.
        QWidget* w = root->objectName() == name ? root : root->findChild<QWidget*>(name);
        EXPECT_NE(w, nullptr) << name.toStdString() << " is not there";
        if (w && (w == root || w->isVisibleTo(root)))
            found.append(w);
    }
    // An empty list would let the calling check pass without having looked at anything.
    EXPECT_FALSE(found.isEmpty()) << "none of " << names.join(", ").toStdString() << " is shown";
    return found;
}

// The widget's rectangle in the coordinates of the window.
QRect inWindow(const QWidget* w) {
    // Widgets with different parents have geometries in different coordinates, so they can be
    // compared only after mapping to a common window.
    return QRect(w->mapTo(w->window(), QPoint(0, 0)), w->size());
}

void expectApartAll(const QList<QWidget*>& widgets) {
    for (int i = 0; i < widgets.size(); ++i) {
        for (int j = i + 1; j < widgets.size(); ++j) {
            const QRect a = inWindow(widgets[i]), b = inWindow(widgets[j]);
            // Two rounded controls may share the line of pixels where they meet.
            const QRect common = a.intersected(b);
            // An overlap needs at least two pixels both ways. Widgets 100 wide at x = 0 and x = 99
            // share one column and pass; at x = 98 they share two and fail if their common height
            // also exceeds one.
            EXPECT_FALSE(common.width() > 1 && common.height() > 1)
                << nameOf(widgets[i]).toStdString() << ' ' << text(a) << " and "
                << nameOf(widgets[j]).toStdString() << ' ' << text(b) << " overlap";
        }
    }
}

} // namespace

void expectInside(QWidget* root, const QStringList& names) {
    for (QWidget* w : shown(root, names)) {
        const QWidget* parent = w->parentWidget();
        // A root without a parent ends the check here, before the pointer is used.
        ASSERT_NE(parent, nullptr) << nameOf(w).toStdString();
        EXPECT_TRUE(parent->rect().contains(w->geometry()))
            << nameOf(w).toStdString() << ' ' << text(w->geometry()) << " leaves "
            << nameOf(parent).toStdString() << ' ' << text(parent->rect());
    }
}

void expectApart(QWidget* root, const QStringList& names) {
    expectApartAll(shown(root, names));
}

void expectChildrenLaidOut(QWidget* parent) {
    QList<QWidget*> children;
    for (QWidget* child : parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        // A child that is a window has its geometry in screen coordinates, so it cannot be
        // compared with the parent's rectangle.
        if (child->isWindow() || !child->isVisibleTo(parent))
            continue;
        children.append(child);
        EXPECT_TRUE(parent->rect().contains(child->geometry()))
            << nameOf(child).toStdString() << ' ' << text(child->geometry()) << " leaves "
            << nameOf(parent).toStdString() << ' ' << text(parent->rect());
    }
    expectApartAll(children);
}

void expectTextFits(QWidget* widget) {
    QString caption;
    bool wraps = false;
    if (auto* label = qobject_cast<QLabel*>(widget)) {
        caption = label->text();
        wraps = label->wordWrap();
    } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
        caption = button->text();
        wraps = true;
    } else {
        ADD_FAILURE() << nameOf(widget).toStdString() << " shows no caption";
        return;
    }
    const QRect room = widget->contentsRect();
    // The height of 1 << 20 leaves the text free to grow downwards, so wrapping depends on the
    // width alone. A single word wider than the room cannot wrap between words and shows up as
    // excess width.
    const QRect needed = widget->fontMetrics().boundingRect(
        QRect(room.topLeft(), QSize(room.width(), 1 << 20)),
        Qt::AlignLeft | Qt::AlignTop | (wraps ? Qt::TextWordWrap : 0), caption);
    EXPECT_LE(needed.width(), room.width())
        << nameOf(widget).toStdString() << ": \"" << caption.toStdString() << "\" is too wide";
    EXPECT_LE(needed.height(), room.height())
        << nameOf(widget).toStdString() << ": \"" << caption.toStdString() << "\" is too tall";
}

} // namespace layout
