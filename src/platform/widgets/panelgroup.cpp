// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/widgets/panelgroup.h"

#include "platform/artwork.h"
#include "platform/widgets/pagebackground.h"

#include <QPaintEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionGroupBox>

PanelGroup::PanelGroup(const QString& title, QWidget* parent) : QGroupBox(title, parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
}

// Asks the style for the contents rectangle of a group box with this title, frame and label, then
// steps up 3 rows: contents starting at row 20 give 17. The result follows the style, font and
// title, so it has to be asked for again when they change.
int PanelGroup::frameLineTop() const {
    QStyleOptionGroupBox option;
    option.initFrom(this);
    option.text = title();
    option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    option.lineWidth = 1;
    return style()
               ->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxContents, this)
               .top() -
           3;
}

// Only the exposed parts are copied, so a repaint of one child costs a copy of its area and not of
// the whole group.
void PanelGroup::paintEvent(QPaintEvent* event) {
    const QPixmap shown = look();
    QPainter p(this);
    // The picture holds device pixels: each part's source is the part scaled by the ratio.
    const qreal ratio = shown.devicePixelRatio();
    for (const QRect& part : event->region())
        p.drawPixmap(part, shown,
                     QRectF(QPointF(part.topLeft()) * ratio, QSizeF(part.size()) * ratio));
}

// Returns the kept picture while the key still matches, and otherwise draws a new one. A new
// background pixmap, palette, size or place on the page changes the key, so no setter has to drop
// the picture by hand.
QPixmap PanelGroup::look() {
    const pagebackground::Under page = pagebackground::under(this);
    const QPixmap& background = page.background;
    const QPoint at = page.at;
    // The title comes last because each arg() replaces the lowest marker left in the string: a
    // title holding "%1" would otherwise take in a later value.
    const QString key = QStringLiteral("%1 %2 %3 %4 %5 %6 %7 %8 %9")
                            .arg(width())
                            .arg(height())
                            .arg(at.x())
                            .arg(at.y())
                            .arg(background.cacheKey())
                            .arg(palette().cacheKey())
                            .arg(font().key())
                            .arg(isEnabled())
                            .arg(title());
    if (key == lookKey_ && !look_.isNull())
        return look_;

    const qreal ratio = devicePixelRatioF();
    QPixmap drawn(size() * ratio);
    drawn.setDevicePixelRatio(ratio);
    {
        QPainter p(&drawn);
        if (background.isNull())
            p.fillRect(rect(), palette().color(QPalette::Window));
        else
            p.drawPixmap(rect(), background, artwork::pixelsOf(background, QRect(at, size())));
        // The frame and the title, as the group box itself draws them.
        QStyleOptionGroupBox option;
        initStyleOption(&option);
        // A painter on a pixmap does not start with the widget's font, so it is set here for the
        // title.
        p.setFont(font());
        style()->drawComplexControl(QStyle::CC_GroupBox, &option, &p, this);
    }
    look_ = drawn;
    lookKey_ = key;
    return look_;
}
