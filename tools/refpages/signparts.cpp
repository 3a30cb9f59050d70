// SPDX-License-Identifier: GPL-3.0-or-later
// Shapes shared by the sign pictures.
#include "signart.h"

#include "../gendata/draw.h"

#include <QPainterPath>
#include <QtMath>

namespace signart {

namespace {
// Draws the backgrounds, arrows and pictograms that signs are composed from, straight onto the
// caller's painter, with y growing downwards. The background shapes (triangle, ring, disc and
// squares) are centred on the origin and leave the painter with no pen and their own last fill, so
// a caller has to choose its brush after them. The arrows, bars and vehicles save and restore the
// painter, so the caller's pen and brush survive them. Most vehicles have coordinates on a fixed
// design grid, which is moved to c and scaled to suit w.
const QColor kRim(90, 90, 90);
}

// The yellow face is the red outline shrunk to 70 % about its centroid, which keeps the red band
// equally wide on all three sides. The round-joined pen of 14 rounds the corners and adds 7 units
// outside the listed points.
void triangle(QPainter& p, bool inverted) {
    const QPolygonF outer = inverted ? QPolygonF{{-115, -99}, {115, -99}, {0, 100}}
                                     : QPolygonF{{0, -100}, {-115, 99}, {115, 99}};
    p.setPen(QPen(col::red, 14, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(col::red);
    p.drawPolygon(outer);
    // The centroid is the mean of the three corner heights: (-100 + 99 + 99) / 3 = 32.67, with the
    // sign flipped for the inverted form. Scaling about y = 0 would push the face off centre. Here
    // the apex moves to 32.67 - 132.67 * 0.7 = -60.2 and the base to 79.1. If the outer points
    // change, this value must follow.
    const double cy = inverted ? -32.67 : 32.67;
    QPolygonF inner;
    for (const QPointF& pt : outer)
        inner << QPointF(pt.x() * 0.7, cy + (pt.y() - cy) * 0.7);
    p.setPen(QPen(col::yellow, 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(col::yellow);
    p.drawPolygon(inner);
    p.setPen(Qt::NoPen);
}

// The red band is what stays visible between radius 100 and the inner disc of radius 79.
// Pictograms have to fit inside that 79, and the signs pass the same number to redBar.
void ring(QPainter& p, QColor inside) {
    p.setPen(QPen(kRim, 1.5));
    p.setBrush(col::red);
    p.drawEllipse(QPointF(0, 0), 100, 100);
    p.setPen(Qt::NoPen);
    p.setBrush(inside);
    p.drawEllipse(QPointF(0, 0), 79, 79);
}

// The white disc shows as a border 5 units wide around the blue one.
void blueDisc(QPainter& p) {
    p.setPen(QPen(kRim, 1.5));
    p.setBrush(col::white);
    p.drawEllipse(QPointF(0, 0), 100, 100);
    p.setPen(Qt::NoPen);
    p.setBrush(col::blue);
    p.drawEllipse(QPointF(0, 0), 95, 95);
}

void blueSquare(QPainter& p) {
    p.setPen(QPen(kRim, 1.5));
    p.setBrush(col::white);
    p.drawRoundedRect(QRectF(-100, -100, 200, 200), 12, 12);
    p.setPen(Qt::NoPen);
    p.setBrush(col::blue);
    p.drawRoundedRect(QRectF(-94, -94, 188, 188), 8, 8);
}

// The pen of 6 straddles its path, so a rectangle reaching 97 puts the outer edge of the rim at
// exactly 100.
void whiteSquare(QPainter& p) {
    p.setPen(QPen(col::black, 6));
    p.setBrush(col::white);
    p.drawRoundedRect(QRectF(-97, -97, 194, 194), 10, 10);
    p.setPen(Qt::NoPen);
}

// The seven strokes are drawn longer than needed and trimmed by the clip. The clip has to be
// undone by restore, or it would cut whatever is drawn next.
void endLines(QPainter& p, double r) {
    p.save();
    QPainterPath disc;
    disc.addEllipse(QPointF(0, 0), r, r);
    p.setClipPath(disc);
    p.setPen(QPen(col::black, 4));
    for (int i = -3; i <= 3; ++i) {
        // Moving both ends by (o, o) shifts a line at right angles to its own direction, so
        // neighbours lie 14 * 1.41 = 19.8 units apart. At i = 3 the line passes about 59 units
        // from the centre.
        const double o = i * 14.0;
        p.drawLine(QPointF(-r + o, r + o), QPointF(r + o, -r + o));
    }
    p.restore();
}

// The bar rises from lower left to upper right. With r = 79 its ends lie at 63.2 on both axes, 89
// units from the centre, so they finish inside the red band of ring and merge with it.
void redBar(QPainter& p, double r) {
    p.save();
    p.setPen(QPen(col::red, 18, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(QPointF(-r * 0.8, r * 0.8), QPointF(r * 0.8, -r * 0.8));
    p.restore();
}

void text(QPainter& p, const QRectF& box, const QString& s, double px, QColor c, bool bold) {
    draw::text(p, box, s, px, c, bold);
}

void arrow(QPainter& p, QPointF from, QPointF to, double width, QColor c, double head) {
    const QPointF d = to - from;
    const double len = std::hypot(d.x(), d.y());
    const QPointF u = d / len, n(-u.y(), u.x());
    const QPointF base = to - u * width * head;
    p.save();
    p.setPen(QPen(c, width, Qt::SolidLine, Qt::FlatCap));
    // The shaft runs one unit into the head so that no antialiased seam shows between the two.
    p.drawLine(from, base + u);
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    p.drawPolygon(QPolygonF{to, base + n * width * 1.25, base - n * width * 1.25});
    p.restore();
}

// Unlike in arrow, `end` is the middle of the head's base and the tip lies 2.2 widths beyond it,
// so the caller must leave room: width 20 adds 44 units. Only the direction of `dir` counts, as it
// is normalised, but it must not be zero.
void bentArrow(QPainter& p, const QPainterPath& shaft, QPointF end, QPointF dir, double width,
               QColor c) {
    const double len = std::hypot(dir.x(), dir.y());
    const QPointF u = dir / len, n(-u.y(), u.x());
    const QPointF tip = end + u * width * 2.2;
    p.save();
    p.setPen(QPen(c, width, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(shaft);
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    p.drawPolygon(QPolygonF{tip, end + n * width * 1.25, end - n * width * 1.25});
    p.restore();
}

void carFront(QPainter& p, QPointF c, double w, QColor colour) {
    const double s = w / 50.0;
    p.save();
    p.translate(c);
    p.scale(s, s);
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawPolygon(QPolygonF{{-17, -14}, {17, -14}, {21, -2}, {-21, -2}});
    p.drawRoundedRect(QRectF(-25, -4, 50, 20), 4, 4);
    p.drawRect(QRectF(-22, 14, 9, 10));
    p.drawRect(QRectF(13, 14, 9, 10));
    // Windscreen and headlamps are painted in white over the body, not cut out, so they look like
    // holes only on a white background.
    p.setBrush(col::white);
    p.drawPolygon(QPolygonF{{-14, -11}, {14, -11}, {17, -3}, {-17, -3}});
    p.drawEllipse(QPointF(-16, 5), 4.5, 4.5);
    p.drawEllipse(QPointF(16, 5), 4.5, 4.5);
    p.restore();
}

void lorry(QPainter& p, QPointF c, double w, QColor colour) {
    const double s = w / 120.0;
    p.save();
    p.translate(c);
    p.scale(s, s);
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawRect(QRectF(-60, -30, 80, 42));
    p.drawPolygon(QPolygonF{{24, 12}, {24, -22}, {46, -22}, {60, -4}, {60, 12}});
    p.drawRect(QRectF(-60, 12, 120, 5));
    p.setBrush(col::white);
    p.drawPolygon(QPolygonF{{30, -17}, {44, -17}, {53, -5}, {30, -5}});
    p.setBrush(colour);
    // The white outline separates the wheels from the body, which has the same colour.
    p.setPen(QPen(col::white, 3));
    for (double x : {-42.0, -22.0, 40.0})
        p.drawEllipse(QPointF(x, 20), 10, 10);
    p.restore();
}

void bus(QPainter& p, QPointF c, double w, QColor colour) {
    const double s = w / 120.0;
    p.save();
    p.translate(c);
    p.scale(s, s);
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawRoundedRect(QRectF(-60, -30, 120, 46), 6, 6);
    p.setBrush(col::white);
    for (int i = 0; i < 5; ++i)
        p.drawRect(QRectF(-52 + i * 20, -22, 14, 14));
    p.drawRect(QRectF(48, -22, 8, 22));
    p.setBrush(colour);
    p.setPen(QPen(col::white, 3));
    for (double x : {-36.0, 36.0})
        p.drawEllipse(QPointF(x, 18), 10, 10);
    p.restore();
}

void bicycle(QPainter& p, QPointF c, double w, QColor colour) {
    const double s = w / 100.0;
    p.save();
    p.translate(c);
    p.scale(s, s);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(colour, 6));
    p.drawEllipse(QPointF(-28, 14), 20, 20);
    p.drawEllipse(QPointF(30, 14), 20, 20);
    // The frame needs round joins and caps, since its tubes meet at sharp angles.
    p.setPen(QPen(colour, 6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPolyline(QPolygonF{{-28, 14}, {-6, -14}, {22, -14}, {2, 14}, {-28, 14}});
    p.drawPolyline(QPolygonF{{2, 14}, {-10, -24}});
    p.drawLine(QPointF(-18, -24), QPointF(-2, -24));
    p.drawPolyline(QPolygonF{{30, 14}, {18, -26}, {26, -30}});
    p.restore();
}

void motorcycle(QPainter& p, QPointF c, double w, QColor colour) {
    const double s = w / 100.0;
    p.save();
    p.translate(c);
    p.scale(s, s);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(colour, 7));
    p.drawEllipse(QPointF(-30, 16), 17, 17);
    p.drawEllipse(QPointF(32, 16), 17, 17);
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawPolygon(QPolygonF{{-30, 14}, {-12, -6}, {14, -10}, {22, 4}, {4, 14}});
    p.drawEllipse(QPointF(-4, -30), 9, 9);
    p.drawPolygon(QPolygonF{{-10, -22}, {4, -22}, {12, -6}, {-8, -4}});
    p.setPen(QPen(colour, 6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(32, 16), QPointF(20, -18));
    p.restore();
}

void tractor(QPainter& p, QPointF c, double w, QColor colour) {
    const double s = w / 100.0;
    p.save();
    p.translate(c);
    p.scale(s, s);
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawRect(QRectF(-20, -4, 56, 20));
    p.drawRect(QRectF(-30, -38, 6, 40));
    p.drawRect(QRectF(-30, -38, 30, 6));
    p.drawRect(QRectF(-6, -38, 6, 40));
    p.drawRect(QRectF(20, -16, 5, 14));
    p.setPen(QPen(col::white, 3));
    p.drawEllipse(QPointF(-22, 18), 22, 22);
    p.drawEllipse(QPointF(32, 26), 13, 13);
    p.restore();
}

void tram(QPainter& p, QPointF c, double w, QColor colour) {
    // The grid is 80 wide but the body only 60, so w = 64 gives a scale of 0.8 and a body 48 units
    // wide.
    const double s = w / 80.0;
    p.save();
    p.translate(c);
    p.scale(s, s);
    p.setPen(QPen(colour, 4));
    p.drawLine(QPointF(0, -50), QPointF(0, -38));
    p.drawLine(QPointF(-14, -50), QPointF(14, -50));
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawRoundedRect(QRectF(-30, -38, 60, 70), 8, 8);
    // Windows and lamps take the yellow of the warning triangle, so they read as openings there.
    p.setBrush(col::yellow);
    p.drawRect(QRectF(-22, -28, 44, 24));
    p.drawEllipse(QPointF(-16, 18), 5, 5);
    p.drawEllipse(QPointF(16, 18), 5, 5);
    p.setBrush(colour);
    p.drawRect(QRectF(-24, 32, 10, 8));
    p.drawRect(QRectF(14, 32, 10, 8));
    p.restore();
}

// The anchor is the point given as the feet, not the centre as in the vehicles, and h is a height.
void walker(QPainter& p, QPointF feet, double h, QColor colour) {
    draw::pedestrian(p, feet, h, colour);
}

// Everything is computed from w without scaling the painter, including the border: w = 34 gives a
// plate 23.8 high with a line about 2 thick.
void orangePlate(QPainter& p, QPointF c, double w) {
    p.save();
    p.setPen(QPen(col::black, w * 0.06));
    p.setBrush(col::orange);
    p.drawRect(QRectF(c.x() - w / 2, c.y() - w * 0.35, w, w * 0.7));
    p.drawLine(QPointF(c.x() - w / 2, c.y()), QPointF(c.x() + w / 2, c.y()));
    p.restore();
}

} // namespace signart
