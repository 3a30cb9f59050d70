// SPDX-License-Identifier: GPL-3.0-or-later
// Road markings (P), drawn on a piece of asphalt, and light signals (S).
#include "signart.h"

#include <QPainterPath>
#include <QtMath>

namespace signart {

namespace {

// Fills a map with drawings of road markings and light signals, where an entry pairs a canvas size
// with a function that paints it later. Coordinates are centred, so the painter's origin must lie
// at the middle of the canvas. The P entries go through marking(), which lays the asphalt and then
// runs the given drawing; most S entries go through signalHead(), which paints the housing and
// calls back for each lamp. Pen and brush are shared state: dashes() and solid() fill with
// whatever is set, so the order of setting and drawing matters.
const QSizeF tile{240, 200};
const QColor paint(245, 245, 240);

// The drawing is captured by value, so the returned Art can outlive the lambda passed in. It
// starts with no pen and the paint brush set, hence plain rectangles and polygons need no set-up
// of their own.
Art marking(std::function<void(QPainter&)> inside) {
    return {tile, [inside](QPainter& p) {
                p.setPen(Qt::NoPen);
                p.setBrush(col::asphalt);
                p.drawRoundedRect(QRectF(-120, -100, 240, 200), 10, 10);
                p.setBrush(paint);
                inside(p);
            }};
}

// Starts at the top edge, y -100, and cuts the last dash at 100 so that it stays on the tile. With
// 30 and 50 the dashes start at -100, -20 and 60; with 60 and 20 they start at the same places,
// but the third is cut to 40. The sum of dash and gap must be positive, or the loop never ends.
void dashes(QPainter& p, double x, double dash, double gap, double width = 8) {
    for (double y = -100; y < 100; y += dash + gap)
        p.drawRect(QRectF(x - width / 2, y, width, std::min(dash, 100 - y)));
}

void solid(QPainter& p, double x, double width = 8) {
    p.drawRect(QRectF(x - width / 2, -100, width, 200));
}

void markingArrow(QPainter& p, int kind) {
    // kind: 0 straight, 1 left, 2 right, 3 straight or right
    p.setBrush(paint);
    p.drawRect(QRectF(-7, -10, 14, 96));
    if (kind == 0 || kind == 3)
        p.drawPolygon(QPolygonF{{0, -92}, {-22, -10}, {22, -10}});
    if (kind == 1 || kind == 2 || kind == 3) {
        // Mirrors the turn about the y axis; kind 3 takes the right-hand side and keeps the
        // straight head drawn above.
        const double s = kind == 1 ? -1 : 1;
        QPainterPath turn;
        turn.moveTo(0, 40);
        // The control point is level with the end point, so the curve arrives horizontally and its
        // flat end stands parallel to the base of the arrowhead.
        turn.quadTo(0, 0, 36 * s, 0);
        // The turn is stroked as wide as the shaft, 14. The brush must be off meanwhile, or the
        // area inside the curve would be filled too; pen and brush are then put back for the head.
        p.setPen(QPen(paint, 14, Qt::SolidLine, Qt::FlatCap));
        p.setBrush(Qt::NoBrush);
        p.drawPath(turn);
        p.setPen(Qt::NoPen);
        p.setBrush(paint);
        // The base of the head is at 34 and the curve ends at 36, so they overlap by 2 and no seam
        // shows.
        p.drawPolygon(QPolygonF{{76 * s, 0}, {34 * s, -22}, {34 * s, 22}});
        if (kind != 3)
            p.drawRect(QRectF(-7, -4, 14, 10));
    }
}

// Lamps are 80 apart in a housing with 20 to spare: three give a height of 260 and lamp tops at
// -116, -36 and 44. The canvas is 20 wider and 10 higher, which leaves room for the outline.
Art signalHead(int lamps, std::function<void(QPainter&, int, QRectF)> lamp, double width = 90) {
    const double height = lamps * 80 + 20;
    return {{width + 20, height + 10}, [=](QPainter& p) {
                p.setPen(QPen(QColor(10, 10, 10), 3));
                p.setBrush(QColor(40, 42, 48));
                p.drawRoundedRect(QRectF(-width / 2, -height / 2, width, height), 14, 14);
                for (int i = 0; i < lamps; ++i) {
                    const QRectF box(-32, -height / 2 + 14 + i * 80, 64, 64);
                    p.setPen(Qt::NoPen);
                    p.setBrush(QColor(70, 70, 76));
                    // An unlit grey disc comes first, so a callback that paints nothing for its
                    // index leaves that lamp dark, as the third one in S-1.
                    p.drawEllipse(box);
                    lamp(p, i, box);
                }
            }};
}

void lit(QPainter& p, const QRectF& box, QColor c) {
    // The radius is half the box width, so the bright centre fades to the plain colour exactly at
    // the rim of a square box.
    QRadialGradient glow(box.center(), box.width() / 2);
    glow.setColorAt(0, c.lighter(150));
    glow.setColorAt(1, c);
    p.setBrush(glow);
    p.drawEllipse(box);
}

const QColor signalRed(235, 30, 30);
const QColor signalYellow(255, 185, 0);
const QColor signalGreen(20, 205, 90);

} // namespace

// Nothing is painted here, only stored. Assignment through the key replaces an entry already in
// the map under the same name.
void addMarkingsAndSignals(std::map<QString, Art>& into) {
    into["P-1"] = marking([](QPainter& p) { dashes(p, 0, 30, 50); });
    into["P-2"] = marking([](QPainter& p) { solid(p, 0); });
    into["P-3"] = marking([](QPainter& p) {
        solid(p, -8);
        dashes(p, 8, 30, 50);
    });
    into["P-4"] = marking([](QPainter& p) {
        solid(p, -9);
        solid(p, 9);
    });
    into["P-5"] = marking([](QPainter& p) {
        dashes(p, -9, 30, 50);
        dashes(p, 9, 30, 50);
    });
    into["P-6"] = marking([](QPainter& p) { dashes(p, 0, 60, 20); });
    into["P-7a"] = marking([](QPainter& p) {
        dashes(p, 80, 40, 30, 16);
        // The brush changes only after the line is drawn, because dashes() fills with the current
        // one.
        p.setBrush(QColor(118, 166, 84));
        p.drawRect(QRectF(100, -100, 20, 200));
    });
    into["P-7b"] = marking([](QPainter& p) {
        solid(p, 80, 16);
        p.setBrush(QColor(118, 166, 84));
        p.drawRect(QRectF(100, -100, 20, 200));
    });
    into["P-8a"] = marking([](QPainter& p) { markingArrow(p, 0); });
    into["P-8b"] = marking([](QPainter& p) { markingArrow(p, 1); });
    into["P-8f"] = marking([](QPainter& p) { markingArrow(p, 3); });
    into["P-9a"] = marking([](QPainter& p) {
        // The slanted shaft and its head are two overlapping polygons, pointing up and left
        // towards this dashed line.
        dashes(p, -40, 30, 50);
        p.drawPolygon(QPolygonF{{30, 70}, {-20, -60}, {-4, -66}, {46, 64}});
        p.drawPolygon(QPolygonF{{-30, -80}, {-40, -30}, {6, -52}});
    });
    into["P-10"] = marking([](QPainter& p) {
        for (int i = 0; i < 6; ++i)
            p.drawRect(QRectF(-110 + i * 38, -70, 22, 140));
    });
    into["P-11"] = marking([](QPainter& p) {
        for (int i = 0; i < 10; ++i) {
            p.drawRect(QRectF(-110 + i * 23, -46, 12, 12));
            p.drawRect(QRectF(-110 + i * 23, 34, 12, 12));
        }
    });
    into["P-12"] = marking([](QPainter& p) {
        p.drawRect(QRectF(-110, 10, 220, 22));
        text(p, QRectF(-80, -90, 160, 80), QStringLiteral("STOP"), 50, paint);
    });
    into["P-13"] = marking([](QPainter& p) {
        for (int i = 0; i < 8; ++i) {
            // Eight triangles, 20 wide and 28 apart, run from -108 to 108 and so sit centred on
            // the tile.
            const double x = -108 + i * 28;
            p.drawPolygon(QPolygonF{{x, 0}, {x + 20, 0}, {x + 10, 30}});
        }
    });
    into["P-14"] = marking([](QPainter& p) {
        for (int i = 0; i < 9; ++i)
            p.drawRect(QRectF(-110 + i * 25, 0, 14, 20));
    });
    into["P-15"] = marking([](QPainter& p) {
        p.drawPolygon(QPolygonF{{-50, -60}, {50, -60}, {0, 80}});
        // The triangle is hollowed by painting a smaller one in the colour of the asphalt over it,
        // so this must come second.
        p.setBrush(col::asphalt);
        p.drawPolygon(QPolygonF{{-28, -44}, {28, -44}, {0, 38}});
    });
    into["P-17"] = marking([](QPainter& p) {
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(col::yellow, 6));
        QPolygonF zigzag;
        // Nine points make eight strokes from -100 to 100; even points lie at 70 and odd ones at
        // 40, so both ends are low.
        for (int i = 0; i <= 8; ++i)
            zigzag << QPointF(-100 + i * 25, i % 2 ? 40 : 70);
        p.drawPolyline(zigzag);
        p.drawLine(QPointF(-110, 80), QPointF(110, 80));
        text(p, QRectF(-80, -60, 160, 60), QStringLiteral("BUS"), 44, col::yellow);
    });
    into["P-18"] = marking([](QPainter& p) {
        p.drawRect(QRectF(-110, 60, 220, 6));
        for (int i = 0; i < 4; ++i)
            p.drawRect(QRectF(-100 + i * 66, -80, 6, 140));
    });
    into["P-20"] = marking([](QPainter& p) {
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(paint, 6));
        const QRectF box(-90, -70, 180, 140);
        p.drawRect(box);
        p.drawLine(box.topLeft(), box.bottomRight());
        p.drawLine(box.topRight(), box.bottomLeft());
    });
    into["P-21"] = marking([](QPainter& p) {
        QPainterPath area;
        area.moveTo(-70, 90);
        area.lineTo(0, -90);
        area.lineTo(70, 90);
        area.closeSubpath();
        p.save();
        // The hatching lines run across the whole tile and are trimmed to the triangle by the
        // clip. The restore must come before the outline, since the clip would cut away the outer
        // half of its stroke; it also brings back the old pen, so the pen is set again.
        p.setClipPath(area);
        p.setPen(QPen(paint, 8));
        for (int i = -10; i <= 10; ++i)
            p.drawLine(QPointF(-120, i * 22.0), QPointF(120, i * 22.0 - 120));
        p.restore();
        p.setPen(QPen(paint, 6));
        p.setBrush(Qt::NoBrush);
        p.drawPath(area);
    });
    into["P-22"] = marking([](QPainter& p) {
        text(p, QRectF(-110, -60, 220, 120), QStringLiteral("BUS"), 80, paint);
    });
    into["P-23"] = marking([](QPainter& p) { bicycle(p, QPointF(0, 0), 150, paint); });
    into["P-24"] = marking([](QPainter& p) {
        p.setBrush(col::blue);
        p.drawRect(QRectF(-100, -90, 200, 180));
        p.setPen(QPen(paint, 9, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QPointF(-6, 30), 34, 34);
        p.drawPolyline(QPolygonF{{0, -30}, {0, 14}, {34, 14}, {44, 52}});
        p.drawLine(QPointF(0, -8), QPointF(30, -8));
        // The head is a filled disc, so the stroke settings used for the figure and the wheel are
        // reversed first.
        p.setPen(Qt::NoPen);
        p.setBrush(paint);
        p.drawEllipse(QPointF(0, -50), 12, 12);
    });
    into["P-25"] = marking([](QPainter& p) {
        p.setBrush(paint);
        for (int i = 0; i < 5; ++i) {
            const double x = -100 + i * 44;
            // Each shape leans 44 to the right on its way down; the fifth starts at -100 + 4 * 44
            // = 76 and ends at 120, the edge of the tile.
            p.drawPolygon(QPolygonF{{x, -30}, {x + 22, -30}, {x + 44, 30}, {x + 22, 30}});
        }
    });

    // ---- S ----
    into["S-1"] = signalHead(3, [](QPainter& p, int i, QRectF box) {
        if (i == 0)
            lit(p, box, signalRed);
        if (i == 1)
            lit(p, box, signalYellow);
    });
    // Repeats the three-lamp layout of signalHead() moved 55 to the left, to make room for the box
    // with the arrow. A change to the lamp spacing or housing there has to be made here as well.
    into["S-2"] = {{210, 270}, [](QPainter& p) {
                       p.setPen(QPen(QColor(10, 10, 10), 3));
                       p.setBrush(QColor(40, 42, 48));
                       p.drawRoundedRect(QRectF(-100, -130, 90, 260), 14, 14);
                       const QColor colours[] = {signalRed, QColor(70, 70, 76), QColor(70, 70, 76)};
                       for (int i = 0; i < 3; ++i) {
                           p.setPen(Qt::NoPen);
                           if (i == 0)
                               lit(p, QRectF(-87, -116 + i * 80, 64, 64), colours[i]);
                           else {
                               p.setBrush(colours[i]);
                               p.drawEllipse(QRectF(-87, -116 + i * 80, 64, 64));
                           }
                       }
                       p.setPen(QPen(QColor(10, 10, 10), 3));
                       p.setBrush(QColor(40, 42, 48));
                       // The small box and its disc share the centre (45, 69), and the arrow is
                       // drawn along that height.
                       p.drawRoundedRect(QRectF(0, 24, 90, 90), 14, 14);
                       p.setPen(Qt::NoPen);
                       p.setBrush(QColor(10, 10, 10));
                       p.drawEllipse(QRectF(13, 37, 64, 64));
                       arrow(p, QPointF(24, 69), QPointF(68, 69), 9, signalGreen);
                   }};
    into["S-3"] = signalHead(3, [](QPainter& p, int i, QRectF box) {
        p.setBrush(QColor(15, 15, 15));
        // Covers the grey disc from signalHead() with a nearly black one, so that the arrow stands
        // out against it.
        p.drawEllipse(box);
        const QColor c = i == 0 ? signalRed : i == 1 ? QColor(110, 90, 40) : QColor(40, 80, 50);
        const QPointF m = box.center();
        if (i == 2)
            arrow(p, m + QPointF(-20, 0), m + QPointF(22, 0), 9, signalGreen);
        else
            arrow(p, m + QPointF(-20, 0), m + QPointF(22, 0), 9, c);
    });
    // Has a housing of its own because cross and arrow stand side by side, centred on x -55 and
    // 55, whereas signalHead() stacks its lamps.
    into["S-4"] = {{220, 120}, [](QPainter& p) {
                       p.setPen(QPen(QColor(10, 10, 10), 3));
                       p.setBrush(QColor(40, 42, 48));
                       p.drawRoundedRect(QRectF(-105, -55, 210, 110), 14, 14);
                       p.setPen(QPen(signalRed, 10, Qt::SolidLine, Qt::RoundCap));
                       p.drawLine(QPointF(-80, -30), QPointF(-30, 30));
                       p.drawLine(QPointF(-30, -30), QPointF(-80, 30));
                       arrow(p, QPointF(55, -34), QPointF(55, 38), 11, signalGreen);
                   }};
    into["S-5"] = signalHead(2, [](QPainter& p, int i, QRectF box) {
        p.setBrush(QColor(15, 15, 15));
        p.drawEllipse(box);
        if (i == 0)
            walker(p, box.center() + QPointF(0, 26), 52, signalRed);
        else
            walker(p, box.center() + QPointF(0, 26), 52, QColor(40, 80, 50));
    });
    into["S-6"] = signalHead(2, [](QPainter& p, int i, QRectF box) {
        p.setBrush(QColor(15, 15, 15));
        p.drawEllipse(box);
        // The lower lamp is the bright one here and the upper a dull red, the reverse of S-5.
        bicycle(p, box.center(), 48, i == 1 ? signalGreen : QColor(110, 30, 30));
    });
}

} // namespace signart
