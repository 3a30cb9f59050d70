// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/widgets/hoverlabel.h"

#include "platform/look.h"

#include <QPainter>

HoverLabel::HoverLabel(const QString& name, const QString& text, QWidget* parent)
    : QLabel(text, parent) {
    setObjectName(name);
    setFont(look::serif(18));
    setAlignment(Qt::AlignCenter);
    setWordWrap(true);
    setMargin(10);
}

// The inner block ends this painter before QLabel opens its own, as a widget can have one active
// painter at a time. The background must come first, or it would cover the text.
void HoverLabel::paintEvent(QPaintEvent* event) {
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(look::skyBlue.darker(130), 1));
        p.setBrush(QColor(255, 255, 255, 210));
        p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 10, 10);
    }
    QLabel::paintEvent(event);
}
