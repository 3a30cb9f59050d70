// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QPainterPath>
#include <QPointF>
#include <QPolygonF>
#include <QRectF>

class QPainter;

// Shared by the pictures of the small windows (windowart.cpp draws them; windowart_signs.cpp
// holds the sign, the lorry and these helpers).
namespace windowart::paint {

extern const QColor navy, signRed, signYellow, asphaltTop, asphaltBottom;

// The point at fractions x, y of r, and the part of r at fractions x, y of fractional size w, h.
QPointF at(const QRectF& r, qreal x, qreal y);
QRectF part(const QRectF& r, qreal x, qreal y, qreal w, qreal h);
// An equilateral triangle standing on its base, apex up.
QPolygonF triangle(QPointF apex, qreal side);
// A triangle scaled by `factor` about its centre.
QPolygonF shrunk(const QPolygonF& polygon, qreal factor);
// A lorry seen from its left side, facing right, filling r (about 2 : 1.1). In silhouette form it
// is a black pictogram whose window and wheel hubs show the colour `gap`, as on a road sign.
void drawLorry(QPainter& p, const QRectF& r, bool silhouette, const QColor& gap = Qt::white);
// A convex polygon grown by `reach` all round, its corners rounded.
QPainterPath grown(const QPolygonF& polygon, qreal reach);
// A warning sign: yellow triangle in a red rim with rounded corners, a lorry pictogram inside.
void drawWarningSign(QPainter& p, QPointF apex, qreal side);

} // namespace windowart::paint
