// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPixmap>
#include <QPoint>
#include <QWidget>

class QPainter;
class QRegion;

// The page host keeps the picture of its pages' background in its "pageBackground" property (a
// QPixmap of its whole area). A widget that stands on a page, with nothing drawn between it
// and that background, can paint the background itself under its rounded corners and empty
// room, and so paint all of itself (Qt::WA_OpaquePaintEvent): when it changes, nothing beneath
// it is repainted, and the toolkit paints it among the widgets that paint themselves wholly, in
// the order they changed, before the see-through ones.
namespace pagebackground {

struct Under {
    QPixmap background; // null when no ancestor keeps one
    QPoint at;          // where the widget lies on it
};
Under under(const QWidget* widget);

// Paints the page's background under `widget` over `region` (the widget's coordinates), or the
// palette's window colour where there is none.
void paint(QPainter& p, const QWidget* widget, const QRegion& region);

// A plain panel of widgets on a page that paints the page's background under them.
class Panel : public QWidget {
public:
    explicit Panel(QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace pagebackground
