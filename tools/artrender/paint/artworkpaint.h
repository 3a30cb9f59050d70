// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QLinearGradient>
#include <QPainterPath>
#include <QPixmap>

#include <functional>
#include <initializer_list>

class QPainter;

// The palette and painting helpers shared by the program's pictures (artwork.cpp defines them,
// artwork_icons.cpp draws the menu icons and the vehicles with them).
namespace artwork::paint {

extern const QColor navy, ink, blue, deepBlue, green, deepGreen, red, deepRed, amber, steel, rubber,
    glassTop, glassBottom;

QColor alpha(QColor color, int a);
QLinearGradient vertical(qreal top, qreal bottom, const QColor& from, const QColor& to);
QPainterPath rounded(const QRectF& rect, qreal radius);
QPainterPath ellipse(const QPointF& center, qreal rx, qreal ry);
// A closed polygon whose corners are rounded off by up to `radius`.
QPainterPath roundedPolygon(std::initializer_list<QPointF> corners, qreal radius);
// Fills a shape and draws its outline (none when the outline is transparent).
void shape(QPainter& p, const QPainterPath& path, const QBrush& fill, const QColor& outline = ink,
           qreal width = 1.0);
// A white sheen over the upper part of a shape.
void gloss(QPainter& p, const QPainterPath& path, int strength = 110, qreal reach = 0.55);
// A soft shadow of a shape, cast `offset` device pixels away.
void shadow(QPainter& p, const QPainterPath& path, QPointF offset = {0, 1.5}, int radius = 2,
            int strength = 80);
// A soft oval shadow on the ground under a vehicle.
void groundShadow(QPainter& p, const QPointF& center, qreal rx, qreal ry);
// A transparent picture of the given size painted by `draw`, antialiased, in the pixels of the
// ratio set below (the size in device-independent pixels, as `draw` paints it).
QPixmap picture(const QSize& size, const std::function<void(QPainter&)>& draw);
// Device pixels to each of a picture's (1 unless set; 2 draws the pictures for twice the scale).
void setPictureRatio(int ratio);

} // namespace artwork::paint
