// SPDX-License-Identifier: GPL-3.0-or-later
#include "paint/referenceart.h"

#include <QPainter>
#include <QPainterPath>
#include <QtMath>

namespace referenceart {

namespace {

// The signs' own palette, local to this file: artwork::paint declares other colours called red,
// blue, green and ink, and changing one set leaves the other alone.
const QColor red(200, 16, 46);
const QColor yellow(255, 204, 0);
const QColor blue(0, 82, 165);
const QColor green(0, 122, 61);
const QColor ink(25, 25, 25);
const QColor white(250, 250, 250);

// The size is in pixels, not points, so the lettering keeps its proportion to the 96 x 96 canvas
// whatever the screen's resolution. The fraction is cut off, so `pixels` must be at least 1 to
// give a valid size.
QFont bold(qreal pixels) {
    QFont font;
    font.setFamilies({QStringLiteral("DejaVu Sans"), QStringLiteral("Tahoma")});
    font.setPixelSize(int(pixels));
    font.setBold(true);
    return font;
}

// Centres `s` both ways in `box`. The font and pen stay changed on the painter, so a caller that
// goes on to draw shapes sets its own pen first.
void text(QPainter& p, const QRectF& box, const QString& s, qreal px, const QColor& c) {
    p.setFont(bold(px));
    p.setPen(c);
    p.drawText(box, Qt::AlignCenter, s);
}

// Works from the unit vector `u` along the arrow and `n` across it, so it points any way; `from`
// and `to` must differ, as their distance divides. From (22, 70) to (22, 28) at width 6, u is (0,
// -1), the head is 13.2 long and its base runs from x 14.2 to 29.8 at y 41.2. Pen and brush stay
// changed.
void arrow(QPainter& p, QPointF from, QPointF to, qreal width, const QColor& c) {
    const QPointF d = to - from;
    const qreal len = std::hypot(d.x(), d.y());
    const QPointF u = d / len, n(-u.y(), u.x());
    const qreal head = width * 2.2;
    p.setPen(QPen(c, width, Qt::SolidLine, Qt::FlatCap));
    // The shaft stops 0.9 of a head short of the tip, a little inside the triangle: its flat end
    // is hidden and no gap shows at the head's base.
    p.drawLine(from, to - u * head * 0.9);
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    p.drawPolygon(QPolygonF{to, to - u * head + n * width * 1.3, to - u * head - n * width * 1.3});
}

// The thick pen with round joins is what rounds the sign's corners. Everything is in the
// coordinates of the 96 x 96 canvas, which lets plates() reuse it under a smaller scale.
void warningTriangle(QPainter& p) {
    p.setPen(QPen(red, 7, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(yellow);
    p.drawPolygon(QPolygonF{{48, 10}, {90, 84}, {6, 84}});
    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    p.drawPolygon(QPolygonF{{44, 34}, {52, 34}, {50, 62}, {46, 62}});
    p.drawEllipse(QPointF(48, 71), 4.5, 4.5);
}

// Drawn in units of a lorry 120 wide about the origin, then scaled to `w`. `c` is the middle of
// its length; the body rises 30 units above it and the wheels reach about 30 below. With w = 50
// the scale is 0.417 and the lorry spans 25 pixels to each side of `c`. The painter's state is
// restored at the end.
void lorrySide(QPainter& p, QPointF c, qreal w, const QColor& colour) {
    const qreal s = w / 120.0;
    p.save();
    p.translate(c);
    p.scale(s, s);
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawRect(QRectF(-60, -30, 80, 42));
    p.drawPolygon(QPolygonF{{24, 12}, {24, -22}, {46, -22}, {60, -4}, {60, 12}});
    p.drawRect(QRectF(-60, 12, 120, 5));
    p.setBrush(white);
    p.drawPolygon(QPolygonF{{30, -17}, {44, -17}, {53, -5}, {30, -5}});
    p.setBrush(colour);
    // The wheels have the body's colour, so only this white outline sets them apart from the
    // chassis. Its width scales with the lorry.
    p.setPen(QPen(white, 3));
    for (qreal x : {-42.0, -22.0, 40.0})
        p.drawEllipse(QPointF(x, 20), 10, 10);
    p.restore();
}

// A white disc of radius 33 over a red one of 42 leaves a red ring 9 wide. The lorry, 50 wide,
// fits within the white disc's 66.
void prohibition(QPainter& p) {
    p.setPen(QPen(QColor(90, 90, 90), 1));
    p.setBrush(red);
    p.drawEllipse(QPointF(48, 48), 42, 42);
    p.setBrush(white);
    p.drawEllipse(QPointF(48, 48), 33, 33);
    lorrySide(p, QPointF(48, 46), 50, ink);
}

void mandatory(QPainter& p) {
    p.setPen(QPen(white, 2));
    p.setBrush(blue);
    p.drawEllipse(QPointF(48, 48), 42, 42);
    QPainterPath bend;
    bend.moveTo(40, 80);
    bend.lineTo(40, 50);
    bend.quadTo(40, 38, 52, 38);
    // The bend is an open path: with a brush set, drawPath would also fill the area between its
    // ends.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(white, 10, Qt::SolidLine, Qt::FlatCap));
    p.drawPath(bend);
    p.setPen(Qt::NoPen);
    p.setBrush(white);
    p.drawPolygon(QPolygonF{{76, 38}, {54, 24}, {54, 52}});
}

// The blue square lies 3 pixels inside the white one, which leaves the white border. Its corner
// radius is smaller to follow the outer corner.
void information(QPainter& p) {
    p.setPen(QPen(QColor(90, 90, 90), 1));
    p.setBrush(white);
    p.drawRoundedRect(QRectF(8, 8, 80, 80), 8, 8);
    p.setPen(Qt::NoPen);
    p.setBrush(blue);
    p.drawRoundedRect(QRectF(11, 11, 74, 74), 6, 6);
    text(p, QRectF(11, 8, 74, 78), QStringLiteral("P"), 62, white);
}

void direction(QPainter& p) {
    p.setPen(QPen(white, 2));
    p.setBrush(green);
    p.drawRoundedRect(QRectF(4, 16, 88, 64), 6, 6);
    p.setBrush(Qt::NoBrush);
    arrow(p, QPointF(22, 70), QPointF(22, 28), 6, white);
    p.setPen(Qt::NoPen);
    p.setBrush(white);
    p.drawRect(QRectF(36, 30, 44, 7));
    p.drawRect(QRectF(36, 44, 34, 7));
    // The small red plate goes down before its number, since text() paints straight over what is
    // there.
    p.setBrush(red);
    p.drawRoundedRect(QRectF(36, 58, 22, 14), 2, 2);
    text(p, QRectF(36, 58, 22, 14), QStringLiteral("7"), 11, white);
}

// Dashed lines at x 35 and 61 divide the plate, 8 to 88, into three nearly equal lanes with arrows
// at 22, 48 and 74. The third arrow bends, which arrow() cannot draw, so it is made of a path and
// a triangle that overlaps the path's end by 2 pixels.
void supplementary(QPainter& p) {
    p.setPen(QPen(white, 2));
    p.setBrush(blue);
    p.drawRoundedRect(QRectF(8, 12, 80, 72), 6, 6);
    p.setPen(QPen(white, 2, Qt::DashLine));
    p.drawLine(QPointF(35, 20), QPointF(35, 76));
    p.drawLine(QPointF(61, 20), QPointF(61, 76));
    arrow(p, QPointF(22, 76), QPointF(22, 28), 5, white);
    arrow(p, QPointF(48, 76), QPointF(48, 28), 5, white);
    QPainterPath right;
    right.moveTo(74, 76);
    right.lineTo(74, 48);
    right.quadTo(74, 40, 80, 40);
    p.setPen(QPen(white, 5, Qt::SolidLine, Qt::FlatCap));
    p.drawPath(right);
    p.setPen(Qt::NoPen);
    p.setBrush(white);
    p.drawPolygon(QPolygonF{{86, 40}, {78, 33}, {78, 47}});
}

// The triangle is drawn at 60 %, its lower edge ending near y 52, above the plate that starts at
// 58. The transform is restored first because the plate is given in full-size coordinates.
void plates(QPainter& p) {
    p.save();
    p.translate(20, 0);
    p.scale(0.6, 0.6);
    warningTriangle(p);
    p.restore();
    p.setPen(QPen(ink, 2));
    p.setBrush(yellow);
    p.drawRect(QRectF(16, 58, 64, 28));
    text(p, QRectF(16, 58, 64, 28), QStringLiteral("150 m"), 15, ink);
}

void railwayCross(QPainter& p) {
    p.save();
    p.translate(48, 46);
    for (int k : {-1, 1}) {
        // Each bar turns from the same upright position. Without this inner save and its restore
        // the second rotation would add to the first, -35 + 35, and leave that bar level.
        p.save();
        p.rotate(35 * k);
        QRectF bar(-44, -7, 88, 14);
        p.setPen(QPen(red, 2));
        p.setBrush(white);
        p.drawRect(bar);
        p.setPen(Qt::NoPen);
        p.setBrush(red);
        // Red stripes start at -33, -11, 11 and 33, each 11 wide, so white and red alternate from
        // a white left end to a red right end at 44.
        for (int i = 0; i < 4; ++i)
            p.drawRect(QRectF(-44 + 11 + i * 22, -7, 11, 14));
        p.restore();
    }
    p.restore();
}

void roadMarkings(QPainter& p) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(92, 94, 98));
    p.drawPolygon(QPolygonF{{34, 8}, {62, 8}, {92, 88}, {4, 88}});
    p.setBrush(white);
    // Each dash is 2 wide at its top, while its foot widens from 3 for the first to 6 for the
    // last, which gives the perspective of the narrowing road.
    for (int i = 0; i < 4; ++i) {
        const qreal y = 14 + i * 14;
        p.drawPolygon(
            QPolygonF{{47, y}, {49, y}, {49.5 + i * 0.5, y + 8}, {46.5 - i * 0.5, y + 8}});
    }
    // The crossing's six bars, 8 wide with gaps of 5, run from x 12 to 85. The road spans 10 to 86
    // at their top edge, so they stay on it.
    for (int i = 0; i < 6; ++i) {
        const qreal x = 12 + i * 13;
        p.drawRect(QRectF(x, 72, 8, 12));
    }
}

// Lamp centres at y 20, 48 and 76 with radius 11 leave 6 pixels between the lamps and keep them
// inside the housing, which runs from 4 to 92.
void trafficLight(QPainter& p) {
    p.setPen(QPen(QColor(20, 20, 20), 2));
    p.setBrush(QColor(45, 45, 50));
    p.drawRoundedRect(QRectF(30, 4, 36, 88), 8, 8);
    const QColor lamps[] = {QColor(230, 30, 30), QColor(255, 190, 0), QColor(30, 200, 70)};
    for (int i = 0; i < 3; ++i) {
        p.setPen(Qt::NoPen);
        p.setBrush(lamps[i]);
        p.drawEllipse(QPointF(48, 20 + i * 28), 11, 11);
    }
}

// `roofShift` moves the left end of the roof and the left window's sloping edge to the right, so
// one outline gives several shapes. The window's right edge stays at x 52 and its upper left
// corner is at 34 + roofShift, so the shift must stay below 18; the callers pass 0 to 6. Outlines
// are a darker shade of `body`.
void carSide(QPainter& p, const QColor& body, qreal roofShift) {
    p.setPen(QPen(body.darker(160), 2));
    p.setBrush(body);
    QPainterPath shape;
    shape.moveTo(6, 66);
    shape.lineTo(6, 52);
    shape.quadTo(8, 44, 20, 42);
    shape.lineTo(30 + roofShift, 28);
    shape.quadTo(34 + roofShift, 24, 42 + roofShift, 24);
    shape.lineTo(68, 24);
    shape.quadTo(76, 24, 82, 34);
    shape.lineTo(88, 44);
    shape.quadTo(92, 48, 91, 58);
    shape.lineTo(90, 66);
    shape.closeSubpath();
    p.drawPath(shape);
    p.setBrush(QColor(190, 220, 240));
    p.setPen(QPen(body.darker(160), 1.5));
    p.drawPolygon(QPolygonF{{24 + roofShift, 42}, {34 + roofShift, 29}, {52, 29}, {52, 42}});
    p.drawPolygon(QPolygonF{{56, 29}, {67, 29}, {80, 42}, {56, 42}});
    p.setBrush(QColor(40, 40, 40));
    p.setPen(QPen(QColor(20, 20, 20), 1));
    // The wheels come after the body because they cover its lower edge at y 66; the lighter hubs
    // then go over them.
    for (qreal x : {24.0, 74.0})
        p.drawEllipse(QPointF(x, 66), 10, 10);
    p.setBrush(QColor(200, 200, 200));
    for (qreal x : {24.0, 74.0})
        p.drawEllipse(QPointF(x, 66), 4, 4);
}

void dashboard(QPainter& p) {
    p.setPen(QPen(QColor(20, 20, 20), 2));
    p.setBrush(QColor(35, 38, 45));
    p.drawEllipse(QPointF(48, 52), 40, 40);
    p.setPen(QPen(white, 2));
    for (int i = 0; i <= 8; ++i) {
        // Nine ticks sweep 260 degrees clockwise, from 220 at the lower left to -40 at the lower
        // right; the fifth, at 220 - 4 * 32.5 = 90, points straight up. The sine is subtracted
        // because y grows downwards.
        const qreal a = qDegreesToRadians(220.0 - i * 32.5);
        p.drawLine(QPointF(48 + 30 * std::cos(a), 52 - 30 * std::sin(a)),
                   QPointF(48 + 36 * std::cos(a), 52 - 36 * std::sin(a)));
    }
    p.setPen(QPen(QColor(255, 80, 40), 3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(48, 52), QPointF(70, 36));
    const QColor lamps[] = {QColor(230, 40, 40), QColor(255, 180, 0), QColor(40, 200, 80),
                            QColor(60, 120, 255)};
    for (int i = 0; i < 4; ++i) {
        p.setPen(Qt::NoPen);
        p.setBrush(lamps[i]);
        p.drawEllipse(QPointF(30 + i * 12, 74), 4, 4);
    }
}

void book(QPainter& p) {
    p.setPen(QPen(QColor(60, 20, 20), 2));
    p.setBrush(QColor(150, 30, 40));
    p.drawRoundedRect(QRectF(18, 8, 62, 80), 4, 4);
    p.setBrush(QColor(240, 235, 220));
    // The page edges reach the cover's right side but start 4 pixels in from its left, where the
    // spine is.
    p.drawRect(QRectF(22, 80, 58, 6));
    text(p, QRectF(18, 14, 62, 52), QStringLiteral("§"), 46, QColor(255, 215, 120));
    p.setPen(QPen(QColor(255, 215, 120), 2));
    p.drawLine(QPointF(30, 68), QPointF(68, 68));
}

void officer(QPainter& p) {
    const QColor coat(30, 50, 90);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(230, 190, 160));
    p.drawEllipse(QPointF(48, 22), 9, 9);
    p.setBrush(coat);
    p.drawRect(QRectF(39, 8, 18, 6));
    p.drawRoundedRect(QRectF(36, 32, 24, 34), 5, 5);
    p.drawRect(QRectF(38, 64, 8, 26));
    p.drawRect(QRectF(50, 64, 8, 26));
    p.setBrush(QColor(230, 255, 60));
    p.drawRect(QRectF(36, 42, 24, 6));
    // The arms are thick round-ended lines laid over the coat and its bright band. The raised one
    // ends at (66, 8), where the white stub takes over.
    p.setPen(QPen(coat, 7, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(58, 36), QPointF(66, 8));
    p.drawLine(QPointF(38, 36), QPointF(14, 44));
    p.setPen(QPen(white, 3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(66, 8), QPointF(67, 5));
}

void speedSign(QPainter& p) {
    p.setPen(QPen(QColor(90, 90, 90), 1));
    p.setBrush(red);
    p.drawEllipse(QPointF(48, 48), 42, 42);
    p.setBrush(white);
    p.drawEllipse(QPointF(48, 48), 33, 33);
    text(p, QRectF(14, 18, 68, 60), QStringLiteral("50"), 34, ink);
}

void ticket(QPainter& p) {
    p.setPen(QPen(QColor(90, 90, 90), 1.5));
    p.setBrush(white);
    QPainterPath paper;
    paper.moveTo(20, 6);
    paper.lineTo(76, 6);
    paper.lineTo(76, 84);
    // The torn lower edge: x goes from 72 to 24 in steps of 8 while y alternates between 90 and
    // 84. Seven points begin and end on a low one, so the closing line up to (20, 84) finishes the
    // last tooth.
    for (int i = 0; i < 7; ++i)
        paper.lineTo(72 - i * 8, i % 2 ? 84 : 90);
    paper.lineTo(20, 84);
    paper.closeSubpath();
    p.drawPath(paper);
    p.setPen(QPen(QColor(150, 160, 175), 3));
    for (int i = 0; i < 4; ++i)
        p.drawLine(QPointF(28, 18 + i * 10), QPointF(68 - (i % 2) * 14, 18 + i * 10));
    text(p, QRectF(20, 56, 56, 26), QStringLiteral("zł"), 22, red);
}

void points(QPainter& p) {
    p.setPen(QPen(QColor(120, 20, 20), 2));
    // The gradient's centre lies up and left of the disc's, which makes the disc look like a lit
    // ball. Parts of the disc more than 50 away from it keep the last colour.
    QRadialGradient g(QPointF(40, 36), 50);
    g.setColorAt(0, QColor(255, 120, 100));
    g.setColorAt(1, red);
    p.setBrush(g);
    p.drawEllipse(QPointF(48, 48), 40, 40);
    text(p, QRectF(8, 14, 80, 46), QStringLiteral("24"), 34, white);
    text(p, QRectF(8, 52, 80, 22), QStringLiteral("pkt"), 16, white);
}

} // namespace

// Each call paints on a new pixmap with a new painter, so the painters above may leave pen and
// brush as they like. The pixmap is cleared first, as its contents start undefined. A number
// outside 1 to 21 gives a fully transparent picture.
QPixmap buttonPicture(int number) {
    QPixmap pixmap(96, 96);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    switch (number) {
    case 1:
        warningTriangle(p);
        break;
    case 2:
        prohibition(p);
        break;
    case 3:
        mandatory(p);
        break;
    case 4:
        information(p);
        break;
    case 5:
        direction(p);
        break;
    case 6:
        supplementary(p);
        break;
    case 7:
        plates(p);
        break;
    case 8:
        railwayCross(p);
        break;
    case 9:
        roadMarkings(p);
        break;
    case 10:
        trafficLight(p);
        break;
    case 11:
        // Buttons 11 to 15 share one car and differ only in its colour and roof shift.
        carSide(p, QColor(200, 30, 40), 0);
        break;
    case 12:
        carSide(p, QColor(40, 90, 190), 4);
        break;
    case 13:
        carSide(p, QColor(230, 230, 235), 2);
        break;
    case 14:
        carSide(p, QColor(240, 190, 30), 6);
        break;
    case 15:
        carSide(p, QColor(40, 140, 70), 1);
        break;
    case 16:
        dashboard(p);
        break;
    case 17:
        book(p);
        break;
    case 18:
        officer(p);
        break;
    case 19:
        speedSign(p);
        break;
    case 20:
        ticket(p);
        break;
    case 21:
        points(p);
        break;
    default:
        break;
    }
    return pixmap;
}

} // namespace referenceart
