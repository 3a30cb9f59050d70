// SPDX-License-Identifier: GPL-3.0-or-later
// Road signs in their real shapes and colours, drawn in a local 200-unit box.
#include "draw.h"

#include <QPainterPath>
#include <QtMath>
#include <functional>
#include <map>

namespace draw {
namespace {

// Grey of the thin 1.5-unit outline that ring(), the blue grounds and the entries painting their
// own disc, octagon or diamond share. It separates the edge of a sign from whatever lies behind
// it.
const QColor kBorder(90, 90, 90);

// Warning triangle, red edge on yellow; inverted for "give way".
void triangle(QPainter& p, bool inverted) {
    // The three corners average to y = 32.67 upright, (-100 + 99 + 99) / 3, and to -32.67
    // inverted; that is where cy below comes from. If a corner moves, cy must be worked out again,
    // or the yellow face sits off centre and the red border becomes uneven.
    const QPolygonF outer = inverted ? QPolygonF{{-115, -99}, {115, -99}, {0, 100}}
                                     : QPolygonF{{0, -100}, {-115, 99}, {115, 99}};
    // The pen has the colour of the fill, so its 14 units with round joins add 7 units outside the
    // polygon and round off the corners. The painted triangle is therefore 244 units wide, not
    // 230.
    p.setPen(QPen(col::red, 14, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(col::red);
    p.drawPolygon(outer);
    const double cy = inverted ? -32.67 : 32.67;
    QPolygonF inner;
    // Shrinks each corner to 70 % of its distance from the centroid, which keeps the red border
    // equally wide on all three sides. The upright apex at y = -100 moves to 32.67 + (-132.67) *
    // 0.7 = -60.2. The x coordinate needs no centre because the centroid lies on x = 0.
    for (const QPointF& pt : outer)
        inner << QPointF(pt.x() * 0.7, cy + (pt.y() - cy) * 0.7);
    // Again a pen in the fill colour, here to round the yellow corners. Pen and brush stay yellow
    // on return, so an entry has to set its own colours before it draws on the triangle.
    p.setPen(QPen(col::yellow, 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(col::yellow);
    p.drawPolygon(inner);
}

// Prohibition: red ring on white (or on blue for the stopping/parking signs).
void ring(QPainter& p, QColor inside = col::white) {
    // The red band is not stroked: a full red disc of radius 100 is painted first and a disc of
    // radius 79 covers its middle, leaving a band 21 units wide. The cover is opaque, so a
    // pictogram must come after this call. The bars drawn across the sign clip to the same 79, so
    // the two radii have to change together.
    p.setPen(QPen(kBorder, 1.5));
    p.setBrush(col::red);
    p.drawEllipse(QPointF(0, 0), 100, 100);
    p.setPen(Qt::NoPen);
    p.setBrush(inside);
    p.drawEllipse(QPointF(0, 0), 79, 79);
}

// Circle around the origin used as a clip: radius 79 matches the inner edge of ring(), and radius
// 94 stays just inside the grey edge of endDisc().
QPainterPath discPath(double r) {
    QPainterPath path;
    path.addEllipse(QPointF(0, 0), r, r);
    return path;
}

// Ground of the mandatory signs. The white rim is what remains of a white disc of radius 100 once
// a blue disc of radius 95 lies over it, so it is 5 units wide. The brush is left blue, and white
// symbols need their own.
void blueDisc(QPainter& p) {
    p.setPen(QPen(kBorder, 1.5));
    p.setBrush(col::white);
    p.drawEllipse(QPointF(0, 0), 100, 100);
    p.setPen(Qt::NoPen);
    p.setBrush(col::blue);
    p.drawEllipse(QPointF(0, 0), 95, 95);
}

// Same layering as blueDisc(): the blue square is inset by 6 units on each side, which leaves a
// white rim. The corner radius drops from 12 to 8 so that the rim keeps a similar width around the
// corners.
void blueSquare(QPainter& p) {
    p.setPen(QPen(kBorder, 1.5));
    p.setBrush(col::white);
    p.drawRoundedRect(QRectF(-100, -100, 200, 200), 12, 12);
    p.setPen(Qt::NoPen);
    p.setBrush(col::blue);
    p.drawRoundedRect(QRectF(-94, -94, 188, 188), 8, 8);
}

// The shape is laid out 50 units wide, so s = w / 50 makes w the real width of the body. c is the
// origin of the layout and not the middle of the shape: it reaches from 14 units above c to 24
// below, before scaling. The painter state is saved and restored, so the caller keeps its own pen,
// brush and transform.
void carFront(QPainter& p, QPointF c, double w, QColor colr) {
    const double s = w / 50.0;
    p.save();
    p.translate(c);
    p.scale(s, s);
    p.setPen(Qt::NoPen);
    p.setBrush(colr);
    p.drawPolygon(QPolygonF{{-17, -14}, {17, -14}, {21, -2}, {-21, -2}});
    p.drawRoundedRect(QRectF(-25, -4, 50, 20), 4, 4);
    p.drawRect(QRectF(-22, 14, 9, 10));
    p.drawRect(QRectF(13, 14, 9, 10));
    // The windscreen and the lamps are painted over the body in plain white rather than cut out of
    // it, so they have to follow the body shapes.
    p.setBrush(col::white);
    p.drawPolygon(QPolygonF{{-14, -11}, {14, -11}, {17, -3}, {-17, -3}});
    p.drawEllipse(QPointF(-16, 5), 4.5, 4.5);
    p.drawEllipse(QPointF(16, 5), 4.5, 4.5);
    p.restore();
}

// Uses the same 50-unit width as carFront(), so equal w gives equal body widths side by side. The
// cab is taller, reaching from 34 units above c to 28 below, and for that reason the two need
// different centres to stand at about the same level.
void truckFront(QPainter& p, QPointF c, double w, QColor colr) {
    const double s = w / 50.0;
    p.save();
    p.translate(c);
    p.scale(s, s);
    p.setPen(Qt::NoPen);
    p.setBrush(colr);
    p.drawRoundedRect(QRectF(-25, -34, 50, 52), 4, 4);
    p.drawRect(QRectF(-23, 18, 10, 10));
    p.drawRect(QRectF(13, 18, 10, 10));
    p.setBrush(col::white);
    p.drawRect(QRectF(-19, -28, 38, 18));
    p.drawRect(QRectF(-19, 4, 8, 6));
    p.drawRect(QRectF(11, 4, 8, 6));
    p.restore();
}

// Lorry seen from the side, facing right, laid out 120 units wide from x = -60 to 60.
// truckSideIcon() places its plates by these same coordinates, so moving the box or the cab here
// means moving the plates there.
void truckSilhouette(QPainter& p, QPointF c, double w, QColor colr) {
    const double s = w / 120.0;
    p.save();
    p.translate(c);
    p.scale(s, s);
    p.setPen(Qt::NoPen);
    p.setBrush(colr);
    p.drawRect(QRectF(-60, -30, 80, 42));                                         // box
    p.drawPolygon(QPolygonF{{24, 12}, {24, -22}, {46, -22}, {60, -4}, {60, 12}}); // cab
    p.drawRect(QRectF(-60, 12, 120, 5));
    p.setBrush(col::white);
    p.drawPolygon(QPolygonF{{30, -17}, {44, -17}, {53, -5}, {30, -5}});
    // The wheels get a 3-unit white outline, which separates them from the chassis of the same
    // colour. Without it the upper half of each wheel would merge into the body.
    p.setBrush(colr);
    p.setPen(QPen(col::white, 3));
    for (double x : {-42.0, -22.0, 40.0})
        p.drawEllipse(QPointF(x, 20), 10, 10);
    p.restore();
}

// Passes 1.4 as the last argument of pedestrian(), where most of the other figures leave it out,
// so that children are not just smaller copies of the adult figure.
void childFigure(QPainter& p, QPointF feet, double h) {
    pedestrian(p, feet, h, col::black, 1.4);
}

// Draws a filled triangle whose point lies exactly on tip and whose base lies len behind it. dir
// may have any length except zero, since it is divided by its own length. For the turn-right sign,
// tip (68, -22), dir (1, 0), len 48 and halfWidth 32 give a base centre at (20, -22) and corners
// at (20, 10) and (20, -54). Pen and brush are not restored.
void arrowHead(QPainter& p, QPointF tip, QPointF dir, double len, double halfWidth, QColor c) {
    const double l = std::hypot(dir.x(), dir.y());
    const QPointF u = dir / l, n(-u.y(), u.x());
    const QPointF base = tip - u * len;
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    p.drawPolygon(QPolygonF{tip, base + n * halfWidth, base - n * halfWidth});
}

// Draws three arrows around the origin, so a caller that wants them elsewhere translates the
// painter first. The arcs start at 108, 228 and 348 degrees and cover 70 degrees each, which
// leaves 50 degrees between them for the heads. Qt counts positive angles counter-clockwise, so
// the arrows run that way.
void roundaboutArrows(QPainter& p, double r, double width, QColor c) {
    for (int k = 0; k < 3; ++k) {
        const double start = 90 + k * 120 + 18;
        const double span = 70;
        QPainterPath arc;
        arc.arcMoveTo(QRectF(-r, -r, 2 * r, 2 * r), start);
        arc.arcTo(QRectF(-r, -r, 2 * r, 2 * r), start, span);
        p.setPen(QPen(c, width, Qt::SolidLine, Qt::FlatCap));
        p.setBrush(Qt::NoBrush);
        p.drawPath(arc);
        const double e = qDegreesToRadians(start + span);
        // Qt angles go counter-clockwise while y grows downwards, hence the minus before the sine.
        // The tangent is the derivative of this point by the angle; with a different sign in
        // either line the head would point away from the arc.
        const QPointF end(r * std::cos(e), -r * std::sin(e));
        const QPointF tangent(-std::sin(e), -std::cos(e));
        // The tip lies 1.5 widths past the end of the arc and the head is 2.2 widths long, so its
        // base reaches 0.7 widths back over the arc. That overlap hides the joint between the
        // curved stroke and the straight-sided head. With width 16 the tip is 24 units ahead and
        // the base 11.2 behind.
        arrowHead(p, end + tangent * (width * 1.5), tangent, width * 2.2, width * 1.1, c);
    }
}

// ---- pictograms, drawn in the sign's 200-unit box ----------------------------------

void mirrorX(QPainter& p) {
    // Flips everything drawn afterwards about the line x = 0. It does not save the painter, so the
    // caller wraps it in save() and restore(). Text must stay outside the flipped part, or its
    // letters come out reversed.
    p.scale(-1, 1);
}

// Red diagonal bar of a prohibition, from upper left to lower right, kept inside the ring.
void prohibitionBar(QPainter& p) {
    // The line ends at (62, 62), about 87.7 units from the centre, so it runs past the inner edge
    // of the ring at 79 and the clip trims it there. Its red then meets the red band without a
    // gap. save() and restore() also bring back the clip that was in force before.
    p.save();
    p.setClipPath(discPath(79));
    p.setPen(QPen(col::red, 16, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(QPointF(-62, -62), QPointF(62, 62));
    p.restore();
}

// Thin black diagonal lines of an "end of" sign, kept inside a clip path.
void endLines(QPainter& p, const QPainterPath& clip, QColor c = col::black) {
    p.save();
    p.setClipPath(clip);
    p.setPen(QPen(c, 4, Qt::SolidLine, Qt::FlatCap));
    // Seven parallel lines, each moved by (o, -o), which is at right angles to their direction. A
    // step of 13 in both x and y puts them 13 * 1.414 = 18.4 units apart, so the band reaches
    // about 55 units to either side of the centre.
    for (int i = -3; i <= 3; ++i) {
        const double o = i * 13.0;
        // The ends lie well outside the signs on purpose of the clip: each line is cut by the clip
        // path and so follows the outline of a disc or a diamond alike.
        p.drawLine(QPointF(-110 + o, -110 - o), QPointF(110 + o, 110 - o));
    }
    p.restore();
}

// White disc with a thin grey edge, the ground of the "end of" signs.
void endDisc(QPainter& p) {
    // The pen is centred on the circle, so radius 98 with a 4-unit pen covers 96 to 100 and the
    // sign ends at the same radius as ring(). Lines clipped to radius 94 stop 2 units short of
    // this edge.
    p.setPen(QPen(QColor(60, 60, 60), 4));
    p.setBrush(col::white);
    p.drawEllipse(QPointF(0, 0), 98, 98);
}

// Drawn with strokes and no fill, so the ground shows through the wheels and the frame. This lets
// one shape serve in black on yellow or white and in white on blue. The layout is nominally 100
// units wide; with the wheel strokes it spans 105, so the result is slightly wider than w.
void bicycle(QPainter& p, QPointF c, double w, QColor colr) {
    const double s = w / 100.0;
    p.save();
    p.translate(c);
    p.scale(s, s);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(colr, 7));
    p.drawEllipse(QPointF(-30, 14), 19, 19);
    p.drawEllipse(QPointF(30, 14), 19, 19);
    p.setPen(QPen(colr, 6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // r and f are the wheel centres, so moving a wheel means moving the matching point as well.
    // The first polyline closes the rear triangle of the frame, and the second reuses seat and b
    // to add the front one.
    const QPointF r(-30, 14), f(30, 14), b(-4, 14), seat(-12, -16), head(20, -16);
    p.drawPolyline(QPolygonF{r, b, seat, r});
    p.drawPolyline(QPolygonF{seat, head, b});
    p.drawLine(head, f);
    p.drawLine(head, QPointF(16, -28));
    p.drawLine(QPointF(10, -28), QPointF(24, -28));
    p.drawLine(QPointF(-20, -20), QPointF(-4, -20));
    p.restore();
}

// Car facing right, laid out from x = -50 to 50, so w is the length of the body. The windows are
// white areas painted over it. Used alone for whole signs and, much smaller, as part of the
// residential zone.
void carSideIcon(QPainter& p, QPointF c, double w, QColor colr) {
    const double s = w / 100.0;
    p.save();
    p.translate(c);
    p.scale(s, s);
    p.setPen(Qt::NoPen);
    p.setBrush(colr);
    QPainterPath body;
    body.moveTo(-50, 12);
    body.lineTo(-50, -6);
    body.lineTo(-34, -10);
    body.lineTo(-20, -28);
    body.lineTo(18, -28);
    body.lineTo(32, -10);
    body.lineTo(50, -6);
    body.lineTo(50, 12);
    body.closeSubpath();
    p.drawPath(body);
    p.setBrush(col::white);
    p.drawPolygon(QPolygonF{{-16, -23}, {-2, -23}, {-2, -11}, {-27, -11}});
    p.drawPolygon(QPolygonF{{3, -23}, {16, -23}, {25, -11}, {3, -11}});
    // Each wheel is a white disc of radius 13 under a coloured one of radius 10. The 3 units left
    // over form a gap that sets the wheel off from the body, whose lower edge runs through its
    // centre.
    for (double x : {-30.0, 30.0}) {
        p.setBrush(col::white);
        p.drawEllipse(QPointF(x, 12), 13, 13);
        p.setBrush(colr);
        p.drawEllipse(QPointF(x, 12), 10, 10);
    }
    p.restore();
}

// Combines stroked wheels, a filled machine and a stroked rider in one colour. The wheels stay
// open because the brush is switched on only after they are drawn; setting it earlier would fill
// them in.
void motorcycleIcon(QPainter& p, QPointF c, double w, QColor colr) {
    const double s = w / 100.0;
    p.save();
    p.translate(c);
    p.scale(s, s);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(colr, 7));
    p.drawEllipse(QPointF(-32, 16), 16, 16);
    p.drawEllipse(QPointF(32, 16), 16, 16);
    p.setPen(Qt::NoPen);
    p.setBrush(colr);
    p.drawPolygon(QPolygonF{{-30, 8}, {-18, -8}, {14, -8}, {22, 4}, {6, 14}, {-16, 14}});
    p.setPen(QPen(colr, 7, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawLine(QPointF(32, 16), QPointF(20, -14));
    p.drawPolyline(QPolygonF{{-8, -8}, {-12, -30}, {6, -40}, {18, -24}});
    // The brush is still the one set for the body, because drawLine() and drawPolyline() ignore
    // it. Only the pen has to go, so that the head is a plain disc of radius 9 without a wide
    // outline.
    p.setPen(Qt::NoPen);
    p.drawEllipse(QPointF(-6, -44), 9, 9);
    p.restore();
}

// The shape is made from overlapping rectangles and discs on a 100-unit layout. The wheels come
// last because they cover parts of the cab and the bonnet.
void tractorIcon(QPainter& p, QPointF c, double w, QColor colr) {
    const double s = w / 100.0;
    p.save();
    p.translate(c);
    p.scale(s, s);
    p.setPen(Qt::NoPen);
    p.setBrush(colr);
    p.drawRect(QRectF(-34, -40, 30, 36)); // cab
    p.drawRect(QRectF(-6, -14, 46, 20));  // bonnet
    p.drawRect(QRectF(26, -30, 5, 18));   // exhaust
    p.setBrush(col::white);
    p.drawRect(QRectF(-28, -34, 18, 18));
    // Each pair holds the horizontal position and the radius of one wheel, and the white hub is 35
    // % of that radius: 8.4 units for the large wheel and 4.55 for the small one.
    for (auto [x, r] : {std::pair{-24.0, 24.0}, {32.0, 13.0}}) {
        p.setBrush(colr);
        p.drawEllipse(QPointF(x, 22 - (24 - r)), r, r);
        p.setBrush(col::white);
        p.drawEllipse(QPointF(x, 22 - (24 - r)), r * 0.35, r * 0.35);
    }
    p.restore();
}

// Laid out 120 units wide like truckSilhouette(), so equal w gives a bus and a lorry of equal
// length.
void busSideIcon(QPainter& p, QPointF c, double w, QColor colr) {
    const double s = w / 120.0;
    p.save();
    p.translate(c);
    p.scale(s, s);
    p.setPen(Qt::NoPen);
    p.setBrush(colr);
    p.drawRoundedRect(QRectF(-60, -30, 120, 42), 6, 6);
    p.setBrush(col::white);
    // The windows are 15 units wide at a step of 20, which leaves 5 units of body between them.
    // The last one ends at x = 43, just before the taller panel at 48 that stands at the front of
    // the body.
    for (int i = 0; i < 5; ++i)
        p.drawRect(QRectF(-52 + i * 20, -24, 15, 14));
    p.drawRect(QRectF(48, -24, 8, 22));
    for (double x : {-36.0, 38.0}) {
        p.setBrush(col::white);
        p.drawEllipse(QPointF(x, 14), 12, 12);
        p.setBrush(colr);
        p.drawEllipse(QPointF(x, 14), 9, 9);
    }
    p.restore();
}

// Takes no colour and paints in black. The body is filled, while legs, tail and horn are thick
// round-capped strokes that start inside the filled parts, so no seam shows where they join.
void cow(QPainter& p, QPointF c, double w) {
    const double s = w / 100.0;
    p.save();
    p.translate(c);
    p.scale(s, s);
    p.setPen(Qt::NoPen);
    p.setBrush(col::black);
    p.drawRoundedRect(QRectF(-36, -14, 62, 30), 8, 8);                           // body
    p.drawPolygon(QPolygonF{{22, -12}, {44, -22}, {52, -12}, {46, 4}, {28, 2}}); // head
    p.setPen(QPen(col::black, 6, Qt::SolidLine, Qt::RoundCap));
    for (double x : {-30.0, -20.0, 14.0, 22.0})
        p.drawLine(QPointF(x, 12), QPointF(x, 34));
    p.drawLine(QPointF(-36, -8), QPointF(-44, 14)); // tail
    p.setPen(QPen(col::black, 4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(44, -20), QPointF(48, -30));
    p.restore();
}

// Leaping animal facing right. Body, neck and head form a single polygon, and the legs and antlers
// are open polylines. Their first points lie inside or on the edge of that polygon, so a change to
// the body has to keep the legs attached.
void deer(QPainter& p, QPointF c, double w) {
    const double s = w / 100.0;
    p.save();
    p.translate(c);
    p.scale(s, s);
    p.setPen(Qt::NoPen);
    p.setBrush(col::black);
    p.drawPolygon(QPolygonF{
        {-34, -6}, {12, -12}, {26, -30}, {36, -32}, {40, -24}, {28, -16}, {20, 6}, {-30, 8}});
    p.setPen(QPen(col::black, 5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPolyline(QPolygonF{{-28, 4}, {-42, 18}, {-50, 30}});
    p.drawPolyline(QPolygonF{{-20, 6}, {-24, 22}, {-36, 34}});
    p.drawPolyline(QPolygonF{{12, 4}, {30, 14}, {44, 8}});
    p.drawPolyline(QPolygonF{{16, 2}, {30, 24}, {42, 24}});
    // A thinner pen than for the legs keeps the antler branches apart; they are just a few units
    // from each other in this layout.
    p.setPen(QPen(col::black, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPolyline(QPolygonF{{30, -32}, {24, -48}, {16, -56}});
    p.drawLine(QPointF(25, -46), QPointF(34, -54));
    p.drawLine(QPointF(20, -52), QPointF(20, -60));
    p.restore();
}

// Engine facing left, built from overlapping black blocks on a 100-unit layout. It has no colour
// argument since it is drawn on the yellow triangle.
void locomotive(QPainter& p, QPointF c, double w) {
    const double s = w / 100.0;
    p.save();
    p.translate(c);
    p.scale(s, s);
    p.setPen(Qt::NoPen);
    p.setBrush(col::black);
    p.drawRect(QRectF(-40, -16, 56, 26)); // boiler
    p.drawRect(QRectF(16, -34, 26, 44));  // cab
    p.drawRect(QRectF(-34, -34, 10, 20)); // chimney
    p.drawPolygon(QPolygonF{{-48, 10}, {-40, -2}, {-40, 10}});
    // The cab window takes the yellow of the warning triangle, which makes it look like an
    // opening. On a ground of another colour it would show up as a yellow patch.
    p.setBrush(col::yellow);
    p.drawRect(QRectF(22, -28, 14, 12));
    p.setBrush(col::black);
    for (double x : {-30.0, -12.0, 6.0, 28.0})
        p.drawEllipse(QPointF(x, 18), 9, 9);
    p.restore();
}

// Symmetrical about c from side to side, but not from top to bottom: it reaches 46 units up to the
// bar above the roof and 36 down. The windscreen and lamps are painted yellow to match the ground
// of the warning triangle.
void tramFront(QPainter& p, QPointF c, double w) {
    const double s = w / 100.0;
    p.save();
    p.translate(c);
    p.scale(s, s);
    p.setPen(Qt::NoPen);
    p.setBrush(col::black);
    p.drawRoundedRect(QRectF(-28, -30, 56, 66), 8, 8);
    p.setBrush(col::yellow);
    p.drawRect(QRectF(-21, -22, 42, 24));
    p.drawEllipse(QPointF(-15, 22), 5, 5);
    p.drawEllipse(QPointF(15, 22), 5, 5);
    p.setPen(QPen(col::black, 4));
    p.setBrush(Qt::NoBrush);
    p.drawPolyline(QPolygonF{{-14, -30}, {0, -46}, {14, -30}});
    p.drawLine(QPointF(-16, -46), QPointF(16, -46));
    p.restore();
}

// Stooping figure made of round-capped strokes 9 units wide, which give the limbs their thickness;
// the thinner pen is for the shovel. The figure leans to the right, so its parts are not centred
// on c.
void worker(QPainter& p, QPointF c, double w) {
    const double s = w / 100.0;
    p.save();
    p.translate(c);
    p.scale(s, s);
    p.setPen(QPen(col::black, 9, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPolyline(QPolygonF{{-24, 40}, {-14, 14}, {-6, 40}}); // legs
    p.drawLine(QPointF(-14, 14), QPointF(4, -14));             // back
    p.drawPolyline(QPolygonF{{2, -10}, {16, 6}, {26, 10}});    // arms
    p.setPen(QPen(col::black, 4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(0, -20), QPointF(34, 26)); // shovel handle
    p.setPen(Qt::NoPen);
    p.setBrush(col::black);
    p.drawEllipse(QPointF(12, -22), 8, 8);                            // head
    p.drawPolygon(QPolygonF{{28, 24}, {40, 20}, {44, 32}, {32, 36}}); // blade
    // drawChord() takes angles in sixteenths of a degree, so 180 * 16 is half a turn. Starting
    // from 0 this fills the upper half of the ellipse and leaves a flat base at y = 42.
    p.drawChord(QRectF(26, 30, 44, 24), 0, 180 * 16);                 // heap
    p.restore();
}

// Draws three full lines through c, 60 degrees apart, which make six arms. r is the length of an
// arm, and the pen width grows with it, so no scaling of the painter is needed.
void snowflake(QPainter& p, QPointF c, double r) {
    p.save();
    p.setPen(QPen(col::black, r * 0.14, Qt::SolidLine, Qt::RoundCap));
    for (int k = 0; k < 3; ++k) {
        const double a = qDegreesToRadians(90.0 + k * 60);
        const QPointF d(std::cos(a), std::sin(a));
        p.drawLine(c - d * r, c + d * r);
        // sgn selects the two opposite ends of one line. A pair of barbs starts at 60 % of the arm
        // and goes 0.3 r outwards and 0.3 r sideways, which is 45 degrees. For r = 38 they start
        // 22.8 units from the centre and reach 34.2 along the arm.
        for (int sgn : {-1, 1}) {
            const QPointF tip = c + d * (r * 0.6 * sgn);
            const QPointF n(-d.y(), d.x());
            p.drawLine(tip, tip + (d * sgn * 0.3 + n * 0.3) * r);
            p.drawLine(tip, tip + (d * sgn * 0.3 - n * 0.3) * r);
        }
    }
    p.restore();
}

// Strokes just the shaft of an arrow, in the colour c, which is white unless given. The flat cap
// makes it stop exactly at the end of the path, and the caller adds the head with arrowHead() so
// that it covers this end.
void whiteArrow(QPainter& p, const QPainterPath& shaft, double width, QColor c = col::white) {
    p.save();
    p.setPen(QPen(c, width, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(shaft);
    p.restore();
}

// A thick arrow along straight segments ending in a head at the last point.
void polyArrow(QPainter& p, std::initializer_list<QPointF> pts, double width, QColor c) {
    // At least two points are needed, and the last two must differ, because they give the
    // direction of the head. The last segment also has to be longer than the head, or the
    // shortened shaft would turn back past the point before.
    std::vector<QPointF> v(pts);
    const QPointF tip = v.back(), prev = v[v.size() - 2];
    const QPointF dir = tip - prev;
    const double len = std::hypot(dir.x(), dir.y());
    const QPointF u = dir / len;
    const double head = width * 2.0;
    // Pulls the shaft back so that its square end does not stick out beside the narrow tip. It
    // stops one unit inside the head, which avoids a hairline gap. For the straight-on sign, width
    // 26 gives a head of 52 units: with the tip at y = -70 the head starts at -18 and the shaft
    // ends at -19.
    v.back() = tip - u * (head - 1);
    QPainterPath path;
    path.moveTo(v[0]);
    for (size_t i = 1; i < v.size(); ++i)
        path.lineTo(v[i]);
    whiteArrow(p, path, width, c);
    // dir can be passed as it is, since arrowHead() reduces it to unit length itself. The head is
    // 2.5 shaft widths across.
    arrowHead(p, tip, dir, head, width * 1.25, c);
}

// Vehicle plate of dangerous goods: orange rectangle with a black edge.
void orangePlate(QPainter& p, QRectF r) {
    // Saves the painter state because the plates are laid over a finished pictogram, and the entry
    // may go on drawing with its own pen.
    p.save();
    p.setPen(QPen(col::black, 2));
    p.setBrush(col::orange);
    p.drawRect(r);
    p.restore();
}

// The plates are drawn after truckSilhouette() has restored the painter, so its 120-unit
// coordinates must be scaled and moved by hand. One plate covers the lower part of the cab; the
// other sticks out 6 units behind the box, which starts at x = -60. With w = 120 and c = (0, -4)
// the first begins at (28, -4) and the second at (-66, -6). Their 2-unit edge does not scale with
// w.
void truckSideIcon(QPainter& p, QPointF c, double w, QColor colr, bool plate) {
    truckSilhouette(p, c, w, colr);
    if (plate) {
        const double s = w / 120.0;
        orangePlate(p, QRectF(c.x() + 28 * s, c.y() + 0 * s, 22 * s, 10 * s));
        orangePlate(p, QRectF(c.x() - 66 * s, c.y() - 2 * s, 10 * s, 14 * s));
    }
}

// White rectangle sign with a dark edge (towns, zones).
void whitePanel(QPainter& p, QRectF r) {
    // Half of the 4-unit edge falls outside r, so the painted panel is 4 units wider and higher
    // than the rectangle passed in.
    p.setPen(QPen(QColor(40, 40, 40), 4));
    p.setBrush(col::white);
    p.drawRoundedRect(r, 8, 8);
}

// blueSquare() for any rectangle: passing (-100, -100, 200, 200) gives the same picture. The blue
// area is inset by 6 units, so contents should stay at least that far from the edges of r.
void bluePanel(QPainter& p, QRectF r) {
    p.setPen(QPen(kBorder, 1.5));
    p.setBrush(col::white);
    p.drawRoundedRect(r, 12, 12);
    p.setPen(Qt::NoPen);
    p.setBrush(col::blue);
    p.drawRoundedRect(r.adjusted(6, 6, -6, -6), 8, 8);
}

// Fills r with a town outline standing on its bottom edge. The outline is given in fractions of r,
// so it stretches with the rectangle.
void skyline(QPainter& p, QRectF r) {
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(col::black);
    const double x = r.left(), y = r.bottom(), w = r.width(), h = r.height();
    QPolygonF poly{{x, y}};
    // Pairs of distance from the left edge and height above the bottom edge, both from 0 to 1,
    // listed from left to right. Two pairs with the same first value make a vertical wall. In the
    // built-up area sign, {.34, 1.0} becomes x = -116 + 0.34 * 232 = -37.12 and y = 56 - 112 =
    // -56.
    const double shape[][2] = {{0, .45},   {.12, .45}, {.12, .75}, {.22, .75}, {.22, .55},
                               {.34, .55}, {.34, 1.0}, {.42, 1.0}, {.42, .62}, {.56, .62},
                               {.56, .85}, {.62, .92}, {.68, .85}, {.68, .5},  {.8, .5},
                               {.8, .7},   {.9, .7},   {.9, .4},   {1.0, .4}};
    for (const auto& pt : shape)
        poly << QPointF(x + pt[0] * w, y - pt[1] * h);
    // Brings the outline back down to the baseline. drawPolygon() then closes it along the bottom
    // to the first point.
    poly << QPointF(x + w, y);
    p.drawPolygon(poly);
    p.restore();
}

// Cross of a level crossing, white arms with red edges.
void andrewCross(QPainter& p, QPointF c, double len, double width) {
    // Each arm is drawn level in its own rotated frame and finished before the next, so the second
    // arm lies on top of the first at the crossing.
    for (double a : {35.0, -35.0}) {
        p.save();
        p.translate(c);
        p.rotate(a);
        p.setPen(QPen(col::red, width * 0.16));
        p.setBrush(col::white);
        p.drawRect(QRectF(-len / 2, -width / 2, len, width));
        p.setPen(Qt::NoPen);
        p.setBrush(col::red);
        // Splits the arm into seven equal bands and paints the second, fourth and sixth red, which
        // leaves both ends white. For len = 230 a band is 32.86 units long, and the middle red one
        // covers -16.4 to 16.4.
        for (int i = -2; i <= 2; i += 2)
            p.drawRect(QRectF(i * len / 7 - len / 14, -width / 2, len / 7, width));
        p.restore();
    }
}

using SignFn = std::function<void(QPainter&)>;

// Maps each sign id to the function that paints it, and serves signIds(), hasSign() and sign()
// alike, so adding an entry is enough to make a sign known to all three. An entry first paints a
// ground and then its symbols, with the origin at the centre and y downwards. The ground helpers
// leave their own pen and brush behind, so entries set theirs afterwards. They may also leave the
// painter changed at the end, because sign() restores it.
const std::map<QString, SignFn>& catalogue() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. Keys must be unique: if one is repeated, a single entry survives and no error is
    // raised. Their case matters, and std::map keeps them sorted whatever their order here.
    static const std::map<QString, SignFn> signs = {
        // --- warning signs --------------------------------------------------------------
        {"a1",
         [](QPainter& p) { // dangerous bend to the right
             triangle(p, false);
             QPainterPath path;
             // The control point lies straight above the end of the line, so the road runs into
             // the bend without a kink before it swings to the right.
             path.moveTo(-16, 72);
             path.lineTo(-16, 28);
             path.quadTo(-16, -2, 16, -18);
             p.setPen(QPen(col::black, 15, Qt::SolidLine, Qt::FlatCap));
             p.setBrush(Qt::NoBrush);
             p.drawPath(path);
         }},
        {"a7", [](QPainter& p) { triangle(p, true); }},
        {"a9",
         [](QPainter& p) { // level crossing with barriers
             triangle(p, false);
             p.setPen(QPen(col::black, 7, Qt::SolidLine, Qt::FlatCap));
             p.drawLine(QPointF(-46, 26), QPointF(46, 26));
             p.drawLine(QPointF(-46, 52), QPointF(46, 52));
             for (double x : {-42.0, -21.0, 0.0, 21.0, 42.0})
                 p.drawLine(QPointF(x, 14), QPointF(x, 66));
         }},
        {"a16",
         [](QPainter& p) { // pedestrian crossing
             triangle(p, false);
             p.setPen(Qt::NoPen);
             p.setBrush(col::black);
             for (int i = 0; i < 5; ++i) {
                 // Five slanted stripes at a step of 22. The first starts at -52 and the last ends
                 // at 36 + 16 = 52, so the row is centred. The figure stands at y = 55, above
                 // their top edge at 60.
                 const double x = -52 + i * 22;
                 p.drawPolygon(QPolygonF{{x, 70}, {x + 12, 70}, {x + 16, 60}, {x + 4, 60}});
             }
             pedestrian(p, QPointF(0, 55), 92, col::black);
         }},
        {"a17",
         [](QPainter& p) { // children
             triangle(p, false);
             childFigure(p, QPointF(-18, 68), 78);
             childFigure(p, QPointF(22, 68), 60);
         }},
        {"a22",
         [](QPainter& p) { // dangerous descent
             triangle(p, false);
             p.setPen(Qt::NoPen);
             p.setBrush(col::black);
             // The high side is on the left, so the slope falls in reading direction. The
             // steep-ascent sign uses this wedge mirrored but writes out the points, because
             // mirrorX() would reverse the text too.
             p.drawPolygon(QPolygonF{{-42, 22}, {-42, 70}, {62, 70}});
             text(p, QRectF(-10, 4, 60, 36), QStringLiteral("10%"), 24, col::black, true);
         }},
        {"a30",
         [](QPainter& p) { // other danger
             triangle(p, false);
             p.setPen(Qt::NoPen);
             p.setBrush(col::black);
             p.drawPolygon(QPolygonF{{-10, -24}, {10, -24}, {6, 42}, {-6, 42}});
             p.drawEllipse(QPointF(0, 60), 10, 10);
         }},
        // --- prohibition signs ----------------------------------------------------------
        {"b1", [](QPainter& p) { ring(p); }},
        {"b2",
         [](QPainter& p) { // no entry
             // Paints its own disc because the red area is full here; ring() would cover the
             // middle.
             p.setPen(QPen(kBorder, 1.5));
             p.setBrush(col::red);
             p.drawEllipse(QPointF(0, 0), 100, 100);
             p.setPen(Qt::NoPen);
             p.setBrush(col::white);
             p.drawRect(QRectF(-70, -16, 140, 32));
         }},
        {"b5",
         [](QPainter& p) { // no lorries
             ring(p);
             truckSilhouette(p, QPointF(0, -4), 120, col::black);
         }},
        {"b16",
         [](QPainter& p) { // height limit
             ring(p);
             p.setPen(Qt::NoPen);
             p.setBrush(col::black);
             p.drawPolygon(QPolygonF{{-16, -66}, {16, -66}, {0, -40}});
             p.drawPolygon(QPolygonF{{-16, 66}, {16, 66}, {0, 40}});
             text(p, QRectF(-75, -30, 150, 60), QStringLiteral("3,5 m"), 40, col::black, true);
         }},
        {"b18",
         [](QPainter& p) { // actual mass limit
             ring(p);
             text(p, QRectF(-75, -40, 150, 80), QStringLiteral("10 t"), 60, col::black, true);
         }},
        {"b20",
         [](QPainter& p) { // STOP
             QPolygonF oct, inner;
             for (int i = 0; i < 8; ++i) {
                 // Starting at 22.5 degrees puts flat sides at the top, bottom, left and right.
                 // With the corners at radius 100, those sides lie 100 * cos(22.5) = 92.4 units
                 // from the centre. The red octagon with radius 92 has its sides at 85, which
                 // leaves a white rim about 7.4 units wide.
                 const double a = qDegreesToRadians(22.5 + 45 * i);
                 oct << QPointF(100 * std::cos(a), 100 * std::sin(a));
                 inner << QPointF(92 * std::cos(a), 92 * std::sin(a));
             }
             p.setPen(QPen(kBorder, 1.5));
             p.setBrush(col::white);
             p.drawPolygon(oct);
             p.setPen(Qt::NoPen);
             p.setBrush(col::red);
             p.drawPolygon(inner);
             text(p, QRectF(-90, -40, 180, 80), QStringLiteral("STOP"), 58, col::white, true);
         }},
        {"b25",
         [](QPainter& p) { // no overtaking
             ring(p);
             // The overtaking vehicle is on the left and in red, the overtaken one on the right in
             // black. At 50 units wide and 60 apart they leave 10 units between them.
             carFront(p, QPointF(-30, 4), 50, col::red);
             carFront(p, QPointF(30, 4), 50, col::black);
         }},
        {"b26",
         [](QPainter& p) { // no overtaking by lorries
             ring(p);
             truckFront(p, QPointF(-30, 4), 48, col::red);
             carFront(p, QPointF(30, 8), 50, col::black);
         }},
        {"b33",
         [](QPainter& p) { // speed limit
             ring(p);
             // The number belongs to the drawing and cannot be set through sign(); another limit
             // needs its own entry. The same goes for the figures on the other signs with text.
             text(p, QRectF(-75, -55, 150, 110), QStringLiteral("50"), 96, col::black, true);
         }},
        {"b35",
         [](QPainter& p) { // no parking
             ring(p, col::blue);
             p.setPen(QPen(col::red, 20, Qt::SolidLine, Qt::FlatCap));
             // The bar ends about 99 units from the centre, so without the clip it would run
             // across the red band to the grey outline. Clipping is switched off directly
             // afterwards instead of being restored, which also leaves the pen changed.
             p.setClipPath(discPath(79));
             p.drawLine(QPointF(-70, -70), QPointF(70, 70));
             p.setClipping(false);
         }},
        {"b36",
         [](QPainter& p) { // no stopping
             ring(p, col::blue);
             p.setPen(QPen(col::red, 20, Qt::SolidLine, Qt::FlatCap));
             p.setClipPath(discPath(79));
             p.drawLine(QPointF(-70, -70), QPointF(70, 70));
             p.drawLine(QPointF(70, -70), QPointF(-70, 70));
             p.setClipping(false);
         }},
        // --- mandatory signs ------------------------------------------------------------
        {"c2",
         [](QPainter& p) { // turn right ahead
             blueDisc(p);
             QPainterPath path;
             path.moveTo(-22, 70);
             path.lineTo(-22, 8);
             path.quadTo(-22, -22, 8, -22);
             path.lineTo(22, -22);
             p.setPen(QPen(col::white, 24, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
             p.setBrush(Qt::NoBrush);
             p.drawPath(path);
             // The head starts at x = 68 - 48 = 20, two units before the end of the curved shaft
             // at 22, so the two overlap and no gap shows.
             arrowHead(p, QPointF(68, -22), QPointF(1, 0), 48, 32, col::white);
         }},
        {"c12",
         [](QPainter& p) { // roundabout
             blueDisc(p);
             roundaboutArrows(p, 50, 16, col::white);
         }},
        // --- information signs ----------------------------------------------------------
        {"d1",
         [](QPainter& p) { // priority road
             // A square standing on its corner. The yellow one has the same centre and 68 % of the
             // size, so the white border is equally wide on all four sides.
             const QPolygonF outer{{0, -100}, {100, 0}, {0, 100}, {-100, 0}};
             p.setPen(QPen(kBorder, 1.5));
             p.setBrush(col::white);
             p.drawPolygon(outer);
             p.setPen(Qt::NoPen);
             p.setBrush(col::yellow);
             p.drawPolygon(QPolygonF{{0, -68}, {68, 0}, {0, 68}, {-68, 0}});
         }},
        {"d3",
         [](QPainter& p) { // one-way road
             blueSquare(p);
             p.setPen(Qt::NoPen);
             p.setBrush(col::white);
             p.drawRect(QRectF(-15, -14, 30, 88));
             // The base of the head at y = -12 reaches 2 units over the top of the shaft at -14,
             // so that they join without a line between them.
             p.drawPolygon(QPolygonF{{0, -76}, {-44, -12}, {44, -12}});
         }},
        {"d6",
         [](QPainter& p) { // pedestrian crossing
             blueSquare(p);
             p.setPen(Qt::NoPen);
             p.setBrush(col::white);
             // The white triangle is the ground for the black symbols, so it has to be painted
             // before the stripes and the figure.
             p.drawPolygon(QPolygonF{{0, -80}, {-80, 68}, {80, 68}});
             p.setBrush(col::black);
             for (int i = 0; i < 5; ++i) {
                 const double x = -50 + i * 21;
                 p.drawRect(QRectF(x, 46, 13, 14));
             }
             pedestrian(p, QPointF(0, 42), 86, col::black);
         }},
        {"d18",
         [](QPainter& p) { // parking
             blueSquare(p);
             text(p, QRectF(-90, -90, 180, 180), QStringLiteral("P"), 150, col::white, true);
         }},
        // --- further warning signs ---------------------------------------------------------
        {"a2",
         [](QPainter& p) { // dangerous bend to the left
             triangle(p, false);
             p.save();
             // Same path as the bend to the right, flipped, so a change to one curve has to be
             // made in both. The triangle is symmetrical and is drawn before the flip.
             mirrorX(p);
             QPainterPath path;
             path.moveTo(-16, 72);
             path.lineTo(-16, 28);
             path.quadTo(-16, -2, 16, -18);
             p.setPen(QPen(col::black, 15, Qt::SolidLine, Qt::FlatCap));
             p.setBrush(Qt::NoBrush);
             p.drawPath(path);
             p.restore();
         }},
        {"a3",
         [](QPainter& p) { // double bend, first to the right
             triangle(p, false);
             QPainterPath path;
             path.moveTo(-14, 74);
             path.lineTo(-14, 50);
             // The two curves meet at (22, 14) with control points straight above and below it, so
             // the road passes smoothly from the first bend into the second.
             path.cubicTo(-14, 30, 22, 36, 22, 14);
             path.cubicTo(22, -6, -14, 0, -14, -22);
             path.lineTo(-14, -30);
             p.setPen(QPen(col::black, 13, Qt::SolidLine, Qt::FlatCap));
             p.setBrush(Qt::NoBrush);
             p.drawPath(path);
         }},
        {"a4",
         [](QPainter& p) { // double bend, first to the left
             triangle(p, false);
             p.save();
             mirrorX(p);
             QPainterPath path;
             path.moveTo(-14, 74);
             path.lineTo(-14, 50);
             path.cubicTo(-14, 30, 22, 36, 22, 14);
             path.cubicTo(22, -6, -14, 0, -14, -22);
             path.lineTo(-14, -30);
             p.setPen(QPen(col::black, 13, Qt::SolidLine, Qt::FlatCap));
             p.setBrush(Qt::NoBrush);
             p.drawPath(path);
             p.restore();
         }},
        {"a5",
         [](QPainter& p) { // crossroads
             triangle(p, false);
             p.setPen(Qt::NoPen);
             p.setBrush(col::black);
             p.drawRect(QRectF(-9, -22, 18, 94));
             p.drawRect(QRectF(-46, 16, 92, 18));
         }},
        {"a6a",
         [](QPainter& p) { // side roads on both sides
             triangle(p, false);
             p.setPen(Qt::NoPen);
             p.setBrush(col::black);
             p.drawRect(QRectF(-11, -22, 22, 94));
             p.drawRect(QRectF(-46, 20, 92, 9));
         }},
        {"a6b",
         [](QPainter& p) { // side road on the right
             triangle(p, false);
             p.setPen(Qt::NoPen);
             p.setBrush(col::black);
             p.drawRect(QRectF(-11, -22, 22, 94));
             p.drawRect(QRectF(0, 20, 46, 9));
         }},
        {"a6c",
         [](QPainter& p) { // side road on the left
             triangle(p, false);
             p.setPen(Qt::NoPen);
             p.setBrush(col::black);
             p.drawRect(QRectF(-11, -22, 22, 94));
             p.drawRect(QRectF(-46, 20, 46, 9));
         }},
        {"a8",
         [](QPainter& p) { // roundabout ahead
             triangle(p, false);
             p.save();
             // Moves the centre of the arrows from the origin to the middle of the triangle's
             // yellow face, which lies near y = 32.67 and not at 0.
             p.translate(0, 30);
             roundaboutArrows(p, 26, 8, col::black);
             p.restore();
         }},
        {"a10",
         [](QPainter& p) { // level crossing without barriers
             triangle(p, false);
             locomotive(p, QPointF(0, 40), 96);
         }},
        {"a11",
         [](QPainter& p) { // uneven road
             triangle(p, false);
             QPainterPath path;
             path.moveTo(-56, 60);
             path.lineTo(-40, 60);
             // Each quadTo() rises only half way to its control point: from y = 60 towards 20 the
             // top of the bump is at y = 40.
             path.quadTo(-26, 20, -12, 60);
             path.quadTo(2, 20, 16, 60);
             path.lineTo(56, 60);
             p.setPen(QPen(col::black, 10, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
             p.setBrush(Qt::NoBrush);
             p.drawPath(path);
         }},
        {"a11a",
         [](QPainter& p) { // speed hump
             triangle(p, false);
             p.setPen(Qt::NoPen);
             p.setBrush(col::black);
             p.drawRect(QRectF(-58, 56, 116, 10));
             p.drawChord(QRectF(-28, 30, 56, 52), 0, 180 * 16);
         }},
        {"a12a",
         [](QPainter& p) { // road narrows on both sides
             triangle(p, false);
             p.setPen(QPen(col::black, 10, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
             p.setBrush(Qt::NoBrush);
             // The lines mark both edges of the road: the gap is 68 units at the bottom and 28 at
             // the top, measured between the centres of the strokes.
             p.drawPolyline(QPolygonF{{-34, 74}, {-34, 46}, {-14, 22}, {-14, -14}});
             p.drawPolyline(QPolygonF{{34, 74}, {34, 46}, {14, 22}, {14, -14}});
         }},
        {"a12b",
         [](QPainter& p) { // road narrows on the right
             triangle(p, false);
             p.setPen(QPen(col::black, 10, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
             p.setBrush(Qt::NoBrush);
             p.drawLine(QPointF(-24, 74), QPointF(-24, -14));
             p.drawPolyline(QPolygonF{{34, 74}, {34, 46}, {6, 22}, {6, -14}});
         }},
        {"a12c",
         [](QPainter& p) { // road narrows on the left
             triangle(p, false);
             p.setPen(QPen(col::black, 10, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
             p.setBrush(Qt::NoBrush);
             p.drawLine(QPointF(24, 74), QPointF(24, -14));
             p.drawPolyline(QPolygonF{{-34, 74}, {-34, 46}, {-6, 22}, {-6, -14}});
         }},
        {"a14",
         [](QPainter& p) { // road works
             triangle(p, false);
             worker(p, QPointF(-6, 28), 92);
         }},
        {"a15",
         [](QPainter& p) { // slippery road
             triangle(p, false);
             carSideIcon(p, QPointF(0, 8), 84, col::black);
             p.setPen(QPen(col::black, 5, Qt::SolidLine, Qt::RoundCap));
             p.setBrush(Qt::NoBrush);
             // One winding skid mark under each side of the car. The control points lie to
             // opposite sides of x, which gives the S shape.
             for (double x : {-16.0, 16.0}) {
                 QPainterPath s;
                 s.moveTo(x - 10, 34);
                 s.cubicTo(x + 14, 44, x - 26, 56, x + 4, 70);
                 p.drawPath(s);
             }
         }},
        {"a18a",
         [](QPainter& p) { // farm animals
             triangle(p, false);
             cow(p, QPointF(-4, 36), 96);
         }},
        {"a18b",
         [](QPainter& p) { // wild animals
             triangle(p, false);
             deer(p, QPointF(0, 40), 100);
         }},
        {"a19",
         [](QPainter& p) { // side wind
             triangle(p, false);
             p.setPen(QPen(col::black, 6, Qt::SolidLine, Qt::FlatCap));
             p.drawLine(QPointF(-40, -6), QPointF(-40, 72));
             p.setPen(Qt::NoPen);
             p.setBrush(col::red);
             // Windsock narrowing from 32 units at the pole to 16 at its free end. The white band
             // is placed on the same sloping edges: at x = -14 the upper edge is at -4 + 26 * 8 /
             // 76 = -1.3.
             p.drawPolygon(QPolygonF{{-40, -4}, {36, 4}, {36, 20}, {-40, 28}});
             p.setBrush(col::white);
             p.drawPolygon(QPolygonF{{-14, -1.3}, {10, 1.3}, {10, 22.7}, {-14, 25.3}});
         }},
        {"a20",
         [](QPainter& p) { // two-way traffic
             triangle(p, false);
             // The order of the points sets the direction: the left arrow runs down towards the
             // viewer and the right one runs up.
             polyArrow(p, {{-16, -18}, {-16, 70}}, 10, col::black);
             polyArrow(p, {{16, 70}, {16, -18}}, 10, col::black);
         }},
        {"a21",
         [](QPainter& p) { // tram
             triangle(p, false);
             tramFront(p, QPointF(0, 32), 84);
         }},
        {"a23",
         [](QPainter& p) { // steep ascent
             triangle(p, false);
             p.setPen(Qt::NoPen);
             p.setBrush(col::black);
             p.drawPolygon(QPolygonF{{-62, 70}, {42, 22}, {42, 70}});
             text(p, QRectF(-54, 4, 60, 36), QStringLiteral("10%"), 24, col::black, true);
         }},
        {"a24",
         [](QPainter& p) { // cyclists
             triangle(p, false);
             bicycle(p, QPointF(0, 40), 96, col::black);
         }},
        {"a29",
         [](QPainter& p) { // traffic signals
             triangle(p, false);
             p.setPen(Qt::NoPen);
             p.setBrush(col::black);
             p.drawRoundedRect(QRectF(-16, -20, 32, 92), 6, 6);
             const QColor lamps[3] = {col::red, col::yellow, QColor(30, 160, 70)};
             for (int i = 0; i < 3; ++i) {
                 p.setBrush(lamps[i]);
                 // The lamps sit at y = -4, 25 and 54, red at the top, inside the housing that
                 // reaches from -20 to 72.
                 p.drawEllipse(QPointF(0, -4 + i * 29), 11, 11);
             }
         }},
        {"a32",
         [](QPainter& p) { // ice on the road
             triangle(p, false);
             snowflake(p, QPointF(0, 30), 38);
         }},
        // --- further prohibition signs -------------------------------------------------------
        {"b3",
         [](QPainter& p) { // no motor vehicles except single-track motorcycles
             ring(p);
             carSideIcon(p, QPointF(0, 4), 116, col::black);
         }},
        {"b3a",
         [](QPainter& p) { // no buses
             ring(p);
             busSideIcon(p, QPointF(0, 2), 124, col::black);
         }},
        {"b4",
         [](QPainter& p) { // no motorcycles
             ring(p);
             motorcycleIcon(p, QPointF(0, 6), 110, col::black);
         }},
        {"b6",
         [](QPainter& p) { // no farm tractors
             ring(p);
             tractorIcon(p, QPointF(-4, 4), 110, col::black);
         }},
        {"b7",
         [](QPainter& p) { // no motor vehicles with a trailer
             ring(p);
             carSideIcon(p, QPointF(24, 0), 70, col::black);
             p.setPen(Qt::NoPen);
             p.setBrush(col::black);
             // The trailer is a plain block with one wheel, joined by a short bar that overlaps it
             // by 2 units and reaches to the car, whose rear is at 24 - 35 = -11.
             p.drawRect(QRectF(-62, -14, 44, 22));
             p.drawRect(QRectF(-20, 2, 12, 4));
             p.drawEllipse(QPointF(-40, 12), 8, 8);
         }},
        {"b9",
         [](QPainter& p) { // no bicycles
             ring(p);
             bicycle(p, QPointF(0, 4), 120, col::black);
         }},
        {"b13a",
         [](QPainter& p) { // no vehicles with dangerous goods
             ring(p);
             truckSideIcon(p, QPointF(0, -4), 120, col::black, true);
         }},
        {"b15",
         [](QPainter& p) { // width limit
             ring(p);
             p.setPen(Qt::NoPen);
             p.setBrush(col::black);
             p.drawPolygon(QPolygonF{{-70, 0}, {-50, -14}, {-50, 14}});
             p.drawPolygon(QPolygonF{{70, 0}, {50, -14}, {50, 14}});
             text(p, QRectF(-50, -30, 100, 60), QStringLiteral("2,5 m"), 32, col::black, true);
         }},
        {"b17",
         [](QPainter& p) { // length limit
             ring(p);
             truckSilhouette(p, QPointF(0, -22), 104, col::black);
             p.setPen(QPen(col::black, 4));
             p.drawLine(QPointF(-58, 24), QPointF(58, 24));
             p.setPen(Qt::NoPen);
             p.setBrush(col::black);
             p.drawPolygon(QPolygonF{{-62, 24}, {-48, 16}, {-48, 32}});
             p.drawPolygon(QPolygonF{{62, 24}, {48, 16}, {48, 32}});
             text(p, QRectF(-50, 30, 100, 36), QStringLiteral("12 m"), 28, col::black, true);
         }},
        {"b19",
         [](QPainter& p) { // axle load limit
             ring(p);
             p.setPen(Qt::NoPen);
             p.setBrush(col::black);
             p.drawRect(QRectF(-46, -44, 20, 40));
             p.drawRect(QRectF(26, -44, 20, 40));
             p.drawRect(QRectF(-26, -28, 52, 8));
             text(p, QRectF(-60, 0, 120, 56), QStringLiteral("8 t"), 44, col::black, true);
         }},
        {"b21",
         [](QPainter& p) { // no left turn
             ring(p);
             // Drawn before prohibitionBar(), so that the red bar crosses over the arrow and not
             // under it. The other turn signs and the horn sign keep the same order.
             polyArrow(p, {{14, 58}, {14, -12}, {-44, -12}}, 18, col::black);
             prohibitionBar(p);
         }},
        {"b22",
         [](QPainter& p) { // no right turn
             ring(p);
             polyArrow(p, {{-14, 58}, {-14, -12}, {44, -12}}, 18, col::black);
             prohibitionBar(p);
         }},
        {"b23",
         [](QPainter& p) { // no U-turn
             ring(p);
             QPainterPath path;
             path.moveTo(22, 56);
             path.lineTo(22, -10);
             // The arc starts at its right-hand point, (22, -10), exactly where the line ends, and
             // goes over the top to (-30, -10). Moving the line or the rectangle alone would add a
             // connecting segment.
             path.arcTo(QRectF(-30, -36, 52, 52), 0, 180);
             path.lineTo(-30, 24);
             whiteArrow(p, path, 16, col::black);
             // The head is 32 units long with its tip at y = 52, so it starts at 20 and covers the
             // last 4 units of the shaft, which ends at 24.
             arrowHead(p, QPointF(-30, 52), QPointF(0, 1), 32, 20, col::black);
             prohibitionBar(p);
         }},
        {"b27",
         [](QPainter& p) { // end of no overtaking
             endDisc(p);
             // The symbols repeat the no-overtaking sign in grey, and the black lines must be
             // drawn after them to lie on top.
             carFront(p, QPointF(-30, 4), 50, QColor(150, 150, 150));
             carFront(p, QPointF(30, 4), 50, QColor(150, 150, 150));
             endLines(p, discPath(94));
         }},
        {"b28",
         [](QPainter& p) { // end of no overtaking by lorries
             endDisc(p);
             truckFront(p, QPointF(-30, 4), 48, QColor(150, 150, 150));
             carFront(p, QPointF(30, 8), 50, QColor(150, 150, 150));
             endLines(p, discPath(94));
         }},
        {"b29",
         [](QPainter& p) { // no sounding of horns
             ring(p);
             p.setPen(Qt::NoPen);
             p.setBrush(col::black);
             p.drawPolygon(
                 QPolygonF{{-56, -10}, {-20, -10}, {40, -44}, {40, 44}, {-20, 10}, {-56, 10}});
             p.drawEllipse(QPointF(-58, 0), 8, 16);
             prohibitionBar(p);
         }},
        {"b31",
         [](QPainter& p) { // priority for oncoming traffic
             ring(p);
             polyArrow(p, {{-24, -60}, {-24, 60}}, 16, col::black);
             polyArrow(p, {{24, 60}, {24, -60}}, 16, col::red);
         }},
        {"b34",
         [](QPainter& p) { // end of speed limit
             endDisc(p);
             text(p, QRectF(-75, -55, 150, 110), QStringLiteral("50"), 96, QColor(150, 150, 150),
                  true);
             endLines(p, discPath(94));
         }},
        {"b37",
         [](QPainter& p) { // no parking on odd days
             ring(p, col::blue);
             p.setPen(QPen(col::red, 20, Qt::SolidLine, Qt::FlatCap));
             p.setClipPath(discPath(79));
             p.drawLine(QPointF(-70, -70), QPointF(70, 70));
             // Clipping has to be off before the text, otherwise the stroke would be cut to the
             // disc used for the bar. The numeral comes last and is placed in the lower left,
             // beside the bar.
             p.setClipping(false);
             text(p, QRectF(-64, -2, 60, 60), QStringLiteral("I"), 44, col::white, true);
         }},
        {"b38",
         [](QPainter& p) { // no parking on even days
             ring(p, col::blue);
             p.setPen(QPen(col::red, 20, Qt::SolidLine, Qt::FlatCap));
             p.setClipPath(discPath(79));
             p.drawLine(QPointF(-70, -70), QPointF(70, 70));
             p.setClipping(false);
             text(p, QRectF(-70, -2, 70, 60), QStringLiteral("II"), 44, col::white, true);
         }},
        {"b41",
         [](QPainter& p) { // no pedestrians
             ring(p);
             pedestrian(p, QPointF(0, 58), 118, col::black);
         }},
        {"b42",
         [](QPainter& p) { // end of prohibitions
             endDisc(p);
             endLines(p, discPath(94));
         }},
        {"b43",
         [](QPainter& p) { // speed limit zone
             whitePanel(p, QRectF(-96, -100, 192, 200));
             p.save();
             p.translate(0, -18);
             // Reuses the speed-limit drawing at 68 %. Around y = -18 the ring then reaches from
             // -86 to 50, which leaves the space from 50 down for the word. restore() must come
             // before that word, or it would be shrunk and moved as well.
             p.scale(0.68, 0.68);
             ring(p);
             text(p, QRectF(-75, -55, 150, 110), QStringLiteral("30"), 96, col::black, true);
             p.restore();
             text(p, QRectF(-90, 50, 180, 44), QStringLiteral("STREFA"), 34, col::black, true);
         }},
        // --- further mandatory signs -----------------------------------------------------------
        {"c1",
         [](QPainter& p) { // turn right before the sign
             blueDisc(p);
             polyArrow(p, {{-60, 0}, {66, 0}}, 26, col::white);
         }},
        {"c3",
         [](QPainter& p) { // turn left before the sign
             blueDisc(p);
             polyArrow(p, {{60, 0}, {-66, 0}}, 26, col::white);
         }},
        {"c4",
         [](QPainter& p) { // turn left ahead
             blueDisc(p);
             p.save();
             // Same drawing as turning right ahead, flipped as a whole including the head, so the
             // arrow is given with its right-hand coordinates.
             mirrorX(p);
             QPainterPath path;
             path.moveTo(-22, 70);
             path.lineTo(-22, 8);
             path.quadTo(-22, -22, 8, -22);
             path.lineTo(22, -22);
             p.setPen(QPen(col::white, 24, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
             p.setBrush(Qt::NoBrush);
             p.drawPath(path);
             arrowHead(p, QPointF(68, -22), QPointF(1, 0), 48, 32, col::white);
             p.restore();
         }},
        {"c5",
         [](QPainter& p) { // straight on
             blueDisc(p);
             polyArrow(p, {{0, 72}, {0, -70}}, 26, col::white);
         }},
        {"c6",
         [](QPainter& p) { // straight on or right
             blueDisc(p);
             polyArrow(p, {{-16, 72}, {-16, -70}}, 22, col::white);
             // The branch starts at (-16, 30) on the shaft of the first arrow, not at its side.
             // Both have the same width and colour, so they merge into one forked arrow.
             polyArrow(p, {{-16, 30}, {-16, 6}, {68, 6}}, 22, col::white);
         }},
        {"c7",
         [](QPainter& p) { // straight on or left
             blueDisc(p);
             polyArrow(p, {{16, 72}, {16, -70}}, 22, col::white);
             polyArrow(p, {{16, 30}, {16, 6}, {-68, 6}}, 22, col::white);
         }},
        {"c8",
         [](QPainter& p) { // right or left
             blueDisc(p);
             polyArrow(p, {{0, 72}, {0, -4}, {68, -4}}, 22, col::white);
             // Starts a little below the fork, inside the stem that the first arrow has already
             // drawn, so the corner to the left is filled like the one to the right.
             polyArrow(p, {{0, 10}, {0, -4}, {-68, -4}}, 22, col::white);
         }},
        {"c9",
         [](QPainter& p) { // keep right of the sign
             blueDisc(p);
             polyArrow(p, {{-46, -46}, {48, 48}}, 26, col::white);
         }},
        {"c10",
         [](QPainter& p) { // keep left of the sign
             blueDisc(p);
             polyArrow(p, {{46, -46}, {-48, 48}}, 26, col::white);
         }},
        {"c13",
         [](QPainter& p) { // cycle track
             blueDisc(p);
             bicycle(p, QPointF(0, 6), 130, col::white);
         }},
        {"c14",
         [](QPainter& p) { // minimum speed
             blueDisc(p);
             text(p, QRectF(-75, -55, 150, 110), QStringLiteral("30"), 90, col::white, true);
         }},
        {"c16",
         [](QPainter& p) { // footpath
             blueDisc(p);
             pedestrian(p, QPointF(0, 62), 128, col::white);
         }},
        {"c17",
         [](QPainter& p) { // route for vehicles with dangerous goods
             blueDisc(p);
             truckSideIcon(p, QPointF(0, -4), 124, col::white, true);
         }},
        {"c18",
         [](QPainter& p) { // snow chains compulsory
             blueDisc(p);
             p.setPen(Qt::NoPen);
             p.setBrush(col::white);
             p.drawRoundedRect(QRectF(-34, -64, 68, 128), 20, 20);
             p.setPen(QPen(col::blue, 6));
             for (int i = 0; i < 5; ++i) {
                 // Each pair of lines makes a flat cross 12 units high, and the step is 25. The
                 // last cross spans y = 50 to 62 and just fits in the white tyre shape, which ends
                 // at 64.
                 const double y = -50 + i * 25;
                 p.drawLine(QPointF(-34, y), QPointF(34, y + 12));
                 p.drawLine(QPointF(-34, y + 12), QPointF(34, y));
             }
         }},
        // --- further information signs -----------------------------------------------------------
        {"d2",
         [](QPainter& p) { // end of priority road
             const QPolygonF outer{{0, -100}, {100, 0}, {0, 100}, {-100, 0}};
             p.setPen(QPen(kBorder, 1.5));
             p.setBrush(col::white);
             p.drawPolygon(outer);
             p.setPen(Qt::NoPen);
             p.setBrush(col::yellow);
             p.drawPolygon(QPolygonF{{0, -68}, {68, 0}, {0, 68}, {-68, 0}});
             QPainterPath clip;
             // A diamond clip in place of a disc, 4 units inside the outer corners, so that the
             // lines follow the shape of this sign and stop short of its border.
             clip.addPolygon(QPolygonF{{0, -96}, {96, 0}, {0, 96}, {-96, 0}});
             endLines(p, clip);
         }},
        {"d4a",
         [](QPainter& p) { // dead end
             blueSquare(p);
             p.setPen(Qt::NoPen);
             p.setBrush(col::white);
             p.drawRect(QRectF(-18, -40, 36, 116));
             p.setBrush(col::red);
             p.drawRect(QRectF(-52, -66, 104, 28));
         }},
        {"d5",
         [](QPainter& p) { // priority over oncoming traffic
             blueSquare(p);
             polyArrow(p, {{30, 70}, {30, -70}}, 20, col::white);
             polyArrow(p, {{-30, -56}, {-30, 62}}, 12, col::red);
         }},
        {"d6a",
         [](QPainter& p) { // cycle crossing
             blueSquare(p);
             bicycle(p, QPointF(0, -8), 140, col::white);
             p.setPen(Qt::NoPen);
             p.setBrush(col::white);
             for (int i = 0; i < 6; ++i) {
                 // Two rows of squares, shifted against each other by 13 units, half the step of
                 // 26. Since the squares are 14 units wide they meet at the corners with a slight
                 // overlap and form a checkered strip.
                 p.drawRect(QRectF(-72 + i * 26, 56, 14, 14));
                 p.drawRect(QRectF(-59 + i * 26, 42, 14, 14));
             }
         }},
        {"d6b",
         [](QPainter& p) { // pedestrian and cycle crossing
             blueSquare(p);
             p.setPen(Qt::NoPen);
             p.setBrush(col::white);
             p.drawPolygon(QPolygonF{{-40, -80}, {-86, 60}, {6, 60}});
             p.setBrush(col::black);
             for (int i = 0; i < 3; ++i)
                 p.drawRect(QRectF(-62 + i * 20, 42, 12, 12));
             pedestrian(p, QPointF(-40, 38), 74, col::black);
             bicycle(p, QPointF(48, 6), 80, col::white);
         }},
        {"d7",
         [](QPainter& p) { // expressway
             blueSquare(p);
             carFront(p, QPointF(0, -14), 112, col::white);
             p.setPen(Qt::NoPen);
             p.setBrush(col::white);
             p.drawRect(QRectF(-76, 42, 152, 12));
         }},
        {"d8",
         [](QPainter& p) { // end of expressway
             blueSquare(p);
             carFront(p, QPointF(0, -14), 112, col::white);
             p.setPen(Qt::NoPen);
             p.setBrush(col::white);
             p.drawRect(QRectF(-76, 42, 152, 12));
             p.setPen(QPen(col::red, 14, Qt::SolidLine, Qt::FlatCap));
             // The end signs repeat the drawing of the sign they cancel and add this red line
             // last, so that it lies over everything. A change to the original symbol has to be
             // made in both entries.
             p.drawLine(QPointF(-80, 80), QPointF(80, -80));
         }},
        {"d9",
         [](QPainter& p) { // motorway
             blueSquare(p);
             p.setPen(Qt::NoPen);
             p.setBrush(col::white);
             // The two carriageways narrow towards the top and end at y = -10, under the bridge
             // that starts at -14. The bridge therefore hides their upper ends.
             p.drawPolygon(QPolygonF{{-70, 80}, {-40, 80}, {-8, -10}, {-16, -10}});
             p.drawPolygon(QPolygonF{{70, 80}, {40, 80}, {8, -10}, {16, -10}});
             QPainterPath bridge;
             bridge.moveTo(-80, -14);
             bridge.lineTo(80, -14);
             bridge.lineTo(80, -38);
             bridge.quadTo(0, -64, -80, -38);
             bridge.closeSubpath();
             p.drawPath(bridge);
             p.setBrush(col::blue);
             // Paints half an ellipse in the blue of the ground to form the opening of the bridge.
             // It reaches from y = -20 to 0, so it also covers the tops of the carriageways, and
             // must come after both.
             p.drawChord(QRectF(-44, -20, 88, 40), 0, 180 * 16);
         }},
        {"d10",
         [](QPainter& p) { // end of motorway
             blueSquare(p);
             p.setPen(Qt::NoPen);
             p.setBrush(col::white);
             p.drawPolygon(QPolygonF{{-70, 80}, {-40, 80}, {-8, -10}, {-16, -10}});
             p.drawPolygon(QPolygonF{{70, 80}, {40, 80}, {8, -10}, {16, -10}});
             QPainterPath bridge;
             bridge.moveTo(-80, -14);
             bridge.lineTo(80, -14);
             bridge.lineTo(80, -38);
             bridge.quadTo(0, -64, -80, -38);
             bridge.closeSubpath();
             p.drawPath(bridge);
             p.setBrush(col::blue);
             p.drawChord(QRectF(-44, -20, 88, 40), 0, 180 * 16);
             p.setPen(QPen(col::red, 14, Qt::SolidLine, Qt::FlatCap));
             p.drawLine(QPointF(-80, 80), QPointF(80, -80));
         }},
        {"d19",
         [](QPainter& p) { // taxi rank
             blueSquare(p);
             text(p, QRectF(-90, -50, 180, 100), QStringLiteral("TAXI"), 62, col::white, true);
         }},
        {"d23",
         [](QPainter& p) { // filling station
             // A portrait panel 160 units wide; the white area holds the black pump, whose display
             // is painted white on top.
             bluePanel(p, QRectF(-80, -100, 160, 200));
             p.setPen(Qt::NoPen);
             p.setBrush(col::white);
             p.drawRect(QRectF(-56, -74, 112, 112));
             p.setBrush(col::black);
             p.drawRoundedRect(QRectF(-36, -60, 44, 86), 4, 4);
             p.setBrush(col::white);
             p.drawRect(QRectF(-28, -52, 28, 20));
             p.setPen(QPen(col::black, 5));
             p.setBrush(Qt::NoBrush);
             p.drawPolyline(QPolygonF{{8, -40}, {26, -36}, {26, 16}, {36, 16}, {36, -24}});
         }},
        {"d40",
         [](QPainter& p) { // residential zone
             // A landscape panel 260 units wide, so this sign goes beyond the 200-unit box on both
             // sides.
             bluePanel(p, QRectF(-130, -100, 260, 200));
             p.setPen(Qt::NoPen);
             p.setBrush(col::white);
             p.drawPolygon(
                 QPolygonF{{-110, 20}, {-110, -40}, {-80, -70}, {-50, -40}, {-50, 20}}); // house
             pedestrian(p, QPointF(-10, 40), 88, col::white);
             pedestrian(p, QPointF(34, 40), 56, col::white, 1.2);
             // The ball and the strip below are drawn without setting pen and brush again, so they
             // depend on the state that pedestrian() leaves behind. carSideIcon() restores the
             // painter and does not affect the strip.
             p.drawEllipse(QPointF(58, 30), 8, 8); // ball
             // At w = 70 the scale is 0.7, so the wheels end at y = 58 + 22 * 0.7 = 73.4, just
             // above the ground strip at 74.
             carSideIcon(p, QPointF(76, 58), 70, col::white);
             p.drawRect(QRectF(-116, 74, 232, 6));
         }},
        {"d41",
         [](QPainter& p) { // end of residential zone
             bluePanel(p, QRectF(-130, -100, 260, 200));
             p.setPen(Qt::NoPen);
             p.setBrush(col::white);
             p.drawPolygon(QPolygonF{{-110, 20}, {-110, -40}, {-80, -70}, {-50, -40}, {-50, 20}});
             pedestrian(p, QPointF(-10, 40), 88, col::white);
             pedestrian(p, QPointF(34, 40), 56, col::white, 1.2);
             p.drawEllipse(QPointF(58, 30), 8, 8);
             carSideIcon(p, QPointF(76, 58), 70, col::white);
             p.drawRect(QRectF(-116, 74, 232, 6));
             p.setPen(QPen(col::red, 14, Qt::SolidLine, Qt::FlatCap));
             p.drawLine(QPointF(-120, 90), QPointF(120, -90));
         }},
        {"d42",
         [](QPainter& p) { // built-up area
             whitePanel(p, QRectF(-140, -80, 280, 160));
             // Leaves a margin of 24 units inside the panel on all sides.
             skyline(p, QRectF(-116, -56, 232, 112));
         }},
        {"d43",
         [](QPainter& p) { // end of built-up area
             whitePanel(p, QRectF(-140, -80, 280, 160));
             skyline(p, QRectF(-116, -56, 232, 112));
             p.setPen(QPen(col::red, 14, Qt::SolidLine, Qt::FlatCap));
             // Runs from the lower left to the upper right and stops 10 units before the edges of
             // the panel, so the dark border stays whole.
             p.drawLine(QPointF(-130, 70), QPointF(130, -70));
         }},
        {"d51",
         [](QPainter& p) { // automatic speed check
             blueSquare(p);
             p.setPen(Qt::NoPen);
             p.setBrush(col::white);
             p.drawRoundedRect(QRectF(-58, -36, 100, 70), 8, 8);
             p.drawRect(QRectF(-30, -50, 36, 16));
             p.drawPolygon(QPolygonF{{42, -20}, {70, -34}, {70, 24}, {42, 10}});
             p.setBrush(col::blue);
             // A blue disc and a smaller white one leave a ring for the lens. The blue matches the
             // ground, which makes it look cut out of the white housing.
             p.drawEllipse(QPointF(-8, 0), 22, 22);
             p.setBrush(col::white);
             p.drawEllipse(QPointF(-8, 0), 12, 12);
         }},
        // --- level crossing crosses
        // ----------------------------------------------------------------
        {"g3",
         [](QPainter& p) { // St Andrew's cross, single track
             // The crosses have no ground of their own; whatever was painted there before stays
             // visible between the arms.
             andrewCross(p, QPointF(0, -6), 230, 34);
         }},
        {"g4",
         [](QPainter& p) { // St Andrew's cross, several tracks
             andrewCross(p, QPointF(0, -30), 200, 30);
             p.save();
             // The clip begins at y = 62, the centre of the second cross, so just its two lower
             // arms appear, like a roof under the full cross. The clip is wide enough not to cut
             // them at the sides.
             p.setClipRect(QRectF(-200, 62, 400, 200));
             andrewCross(p, QPointF(0, 62), 150, 26);
             p.restore();
         }},
    };
    return signs;
}

} // namespace

QStringList signIds() {
    // The ids come in the sorted order of the map, which compares them as text: "a10" stands
    // before "a2". The order of the entries in catalogue() has no influence.
    QStringList ids;
    for (const auto& entry : catalogue())
        ids << entry.first;
    return ids;
}

// Lets a caller tell an unknown id from a known one, which sign() does not report. It needs an
// exact match, including upper and lower case.
bool hasSign(const QString& id) {
    return catalogue().count(id) > 0;
}

// Paints the sign with its centre at c. size is the length that 200 units of the drawing take up,
// not the full width of each sign: at size 100 the 280-unit panel of a built-up area is 140 wide
// without its edge. An unknown id draws nothing and leaves the painter untouched.
void sign(QPainter& p, const QString& id, QPointF c, double size) {
    const auto it = catalogue().find(id);
    if (it == catalogue().end())
        return;
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // The move comes before the scaling, so c is read in the caller's coordinates. In the other
    // order c would be scaled too, and the sign would shift whenever its size changed. Pen widths
    // shrink with the drawing: at size 50 a 20-unit bar is 5 units wide.
    p.translate(c);
    p.scale(size / 200.0, size / 200.0);
    it->second(p);
    // Undoes the transform, the antialiasing hint and any pen, brush or clipping change the entry
    // made. Several entries rely on this, as they switch clipping off or leave colours set.
    p.restore();
}

} // namespace draw
