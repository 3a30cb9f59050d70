// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/widgets/pagebackground.h"

#include "platform/artwork.h"

#include <QPaintEvent>
#include <QPainter>
#include <QRegion>
#include <QVariant>

namespace pagebackground {

// The search starts at the parent, so a property on the widget itself is not considered. The
// nearest ancestor with a valid property wins.
Under under(const QWidget* widget) {
    for (const QWidget* host = widget->parentWidget(); host; host = host->parentWidget()) {
        const QVariant background = host->property("pageBackground");
        if (background.isValid())
            return {background.value<QPixmap>(), widget->mapTo(host, QPoint(0, 0))};
    }
    return {};
}

void paint(QPainter& p, const QWidget* widget, const QRegion& region) {
    const Under page = under(widget);
    // The source is the same part moved by the widget's place on the page: for a widget at (100,
    // 40), the part at (5, 5) is taken from (105, 45).
    for (const QRect& part : region) {
        if (page.background.isNull())
            p.fillRect(part, widget->palette().color(QPalette::Window));
        else
            p.drawPixmap(part, page.background,
                         artwork::pixelsOf(page.background, part.translated(page.at)));
    }
}

Panel::Panel(QWidget* parent) : QWidget(parent) {
    // The attribute promises that each paint covers its whole region; paint() keeps that promise
    // with the window colour when there is no background.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void Panel::paintEvent(QPaintEvent* event) {
    QPainter p(this);
    paint(p, this, event->region());
}

} // namespace pagebackground
