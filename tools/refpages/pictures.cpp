// SPDX-License-Identifier: GPL-3.0-or-later
// Pictures of the reference pages that are not road signs: traffic control by hand, dashboard
// lamps, the exam cars and their cockpit.
#include "pages.h"

#include "../gendata/draw.h"
#include "signart.h"

#include <QPainterPath>
#include <QtMath>

namespace art {

namespace {

// Gives the drawing functions a clear surface. A new QImage holds undefined pixels, so without the
// fill the areas left unpainted would show garbage. The premultiplied format is one that QPainter
// handles quickly, and its alpha lets the page show through around the figures.
QImage canvas(const QSize& size) {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

const QColor uniform(34, 52, 92);
const QColor vest(220, 250, 60);
const QColor skin(232, 192, 160);

// An officer seen from the front (facing = 0) or from the side (facing = 1); arms given as
// angles in degrees from hanging down (0) through horizontal (90) to straight up (180).
void officer(QPainter& p, bool side, double leftArm, double rightArm, bool disc = false) {
    // The figure has its own units: x = 0 is the middle of the body and y grows downwards, from 18
    // at the top of the cap to 244 at the soles. The caller sets the painter's origin and scale
    // before calling.
    p.setRenderHint(QPainter::Antialiasing);
    // Sets the torso, the vest bands and, in the front view, the shoulders, which land at 29 units
    // left and right of the middle.
    const double bodyW = side ? 30 : 50;
    // legs
    p.setPen(Qt::NoPen);
    // A darker shade of the uniform keeps the legs apart from the torso, which overlaps them by 8
    // units so that no gap shows.
    p.setBrush(uniform.darker(120));
    // From the side one leg hides the other, so a single rectangle stands for both.
    if (side) {
        p.drawRect(QRectF(-12, 150, 24, 90));
    } else {
        p.drawRect(QRectF(-24, 150, 20, 90));
        p.drawRect(QRectF(4, 150, 20, 90));
    }
    p.setBrush(QColor(20, 20, 20));
    // In the side view the shoes reach from -14 to 22, further to the right than to the left, so
    // the officer faces right. The head offset and the cap peak follow the same direction.
    p.drawRoundedRect(QRectF(side ? -14 : -28, 234, side ? 36 : 56, 10), 4, 4);
    // body
    p.setBrush(uniform);
    p.drawRoundedRect(QRectF(-bodyW / 2, 62, bodyW, 96), 10, 10);
    p.setBrush(vest);
    p.drawRect(QRectF(-bodyW / 2, 92, bodyW, 14));
    p.drawRect(QRectF(-bodyW / 2, 120, bodyW, 10));
    // head and cap
    p.setBrush(skin);
    p.drawEllipse(QPointF(side ? 4 : 0, 42), 17, 19);
    p.setBrush(uniform);
    p.drawRoundedRect(QRectF(-20, 18, 40, 14), 5, 5);
    p.drawRect(QRectF(side ? 0 : -22, 28, side ? 30 : 44, 5));
    p.setBrush(QColor(240, 240, 240));
    p.drawRect(QRectF(-20, 24, 40, 4));
    // arms
    const auto arm = [&](double shoulderX, double angle, bool holdsDisc) {
        const double a = qDegreesToRadians(angle);
        const double sign = shoulderX < 0 ? -1 : 1;
        const QPointF shoulder(shoulderX, 72);
        // With y pointing down, cosine gives the drop and sine the reach. From the right shoulder
        // at (29, 72), 0 degrees puts the hand at (29, 142), 90 degrees at (99, 72) and 180
        // degrees at (29, 2).
        const QPointF hand = shoulder + QPointF(sign * 70 * std::sin(a), 70 * std::cos(a));
        p.setPen(QPen(uniform, 16, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(shoulder, hand);
        // Flat caps end the reflective band exactly at 40 and 52 units along the arm; round caps
        // would add 8 units at both ends.
        p.setPen(QPen(vest, 16, Qt::SolidLine, Qt::FlatCap));
        // Unit vector along the arm. The divisor is the arm length used for the hand, so the two
        // must change together.
        const QPointF d = (hand - shoulder) / 70.0;
        p.drawLine(shoulder + d * 40, shoulder + d * 52);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(245, 245, 245));
        p.drawEllipse(hand, 8, 8);
        // The disc's centre lies 26 units beyond the hand on the arm's line. With a radius of 20
        // it overlaps the hand circle of radius 8, so it looks held, and it has to be painted
        // after it.
        if (holdsDisc) {
            p.setPen(QPen(QColor(90, 90, 90), 2));
            p.setBrush(signart::col::white);
            p.drawEllipse(hand + d * 26, 20, 20);
            p.setPen(Qt::NoPen);
            p.setBrush(signart::col::red);
            p.drawEllipse(hand + d * 26, 13, 13);
        }
    };
    // The side view shows a single arm and ignores leftArm. Its shoulder is at x = 2, a positive
    // value, so the arm swings forward, the way the officer faces. In the front view the disc can
    // only be in the arm on the picture's right.
    if (side) {
        arm(2, rightArm, disc);
    } else {
        arm(-bodyW / 2 - 4, leftArm, false);
        arm(bodyW / 2 + 4, rightArm, disc);
    }
}

// Draws the symbol for a lamp id around the origin, in the 110-unit square that dashboardLamp sets
// up. An id that matches no branch draws nothing. Pen and brush are left as the last shape set
// them.
void lampIcon(QPainter& p, const QString& id) {
    using namespace signart;
    const QColor red(220, 30, 30), amber(245, 160, 0), green(20, 170, 70), blue(30, 90, 220);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(Qt::NoBrush);
    // pen and fill exclude each other: pen clears the brush so that shapes are outlines, fill
    // clears the pen so that they have no border. A branch that changes from one kind to the other
    // has to call the matching helper again.
    const auto pen = [&](QColor c, double w = 6) {
        p.setPen(QPen(c, w, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
    };
    const auto fill = [&](QColor c) {
        p.setPen(Qt::NoPen);
        p.setBrush(c);
    };
    // Headlamp seen from the side, with its flat edge at x = -6, the bulge to the right and the
    // rays to the left. It is shared by the dipped, main and front fog lamps.
    const auto beam = [&](QColor c, bool high) {
        pen(c, 6);
        QPainterPath lamp;
        lamp.moveTo(-6, -28);
        lamp.cubicTo(26, -28, 26, 28, -6, 28);
        lamp.closeSubpath();
        fill(c);
        p.drawPath(lamp);
        // fill has just switched the pen off, so it must be set again or the rays would not
        // appear.
        pen(c, 6);
        // Three rays at y = -16, 0 and 16. High beam rays stay level; dipped ones end 12 units
        // lower, so the middle one runs from (-14, 0) to (-40, 12).
        for (int i = -1; i <= 1; ++i) {
            const double y = i * 16;
            p.drawLine(QPointF(-14, y), QPointF(-40, high ? y : y + 12));
        }
    };
    if (id == "olej") {
        fill(red);
        QPainterPath can;
        can.moveTo(-40, 0);
        can.lineTo(-20, -14);
        can.lineTo(24, -14);
        can.lineTo(40, -4);
        can.lineTo(24, 18);
        can.lineTo(-32, 18);
        can.closeSubpath();
        p.drawPath(can);
        // The drop falling from the spout, which ends at x = 40.
        p.drawEllipse(QPointF(44, 14), 5, 7);
    } else if (id == "akumulator") {
        fill(red);
        p.drawRect(QRectF(-38, -22, 76, 48));
        p.drawRect(QRectF(-30, -32, 12, 10));
        p.drawRect(QRectF(18, -32, 12, 10));
        // Minus on the left and plus on the right, in white on top of the red case, so they must
        // come after it.
        pen(Qt::white, 5);
        p.drawLine(QPointF(-30, 0), QPointF(-14, 0));
        p.drawLine(QPointF(14, 0), QPointF(30, 0));
        p.drawLine(QPointF(22, -8), QPointF(22, 8));
    } else if (id == "temperatura") {
        fill(red);
        p.drawRect(QRectF(-4, -40, 8, 46));
        p.drawEllipse(QPointF(0, 12), 11, 11);
        // Scale marks on the thermometer at y = -34, -22 and -10.
        for (int i = 0; i < 3; ++i)
            p.drawRect(QRectF(4, -34 + i * 12, 16, 4));
        pen(red, 5);
        // Two lines of liquid, 12 units apart. Each has four equal humps 20 units wide, running
        // from x = -40 to 40.
        for (int k = 0; k < 2; ++k) {
            QPainterPath wave;
            wave.moveTo(-40, 26 + k * 12);
            for (int i = 0; i < 4; ++i)
                wave.quadTo(-30 + i * 20, 18 + k * 12, -20 + i * 20, 26 + k * 12);
            p.drawPath(wave);
        }
    } else if (id == "hamulec") {
        pen(red, 6);
        p.drawEllipse(QPointF(0, 0), 24, 24);
        // Qt counts arc angles in sixteenths of a degree, anticlockwise from the right. This arc
        // covers 130 to 230 degrees, the left bracket; the next covers -50 to 50, the right one.
        p.drawArc(QRectF(-38, -36, 76, 72), 130 * 16, 100 * 16);
        p.drawArc(QRectF(-38, -36, 76, 72), -50 * 16, 100 * 16);
        signart::text(p, QRectF(-20, -22, 40, 44), QStringLiteral("!"), 30, red);
    } else if (id == "poduszka") {
        // A seated person on the left, made of head, trunk and thigh, with the large circle on the
        // right as the inflated bag.
        fill(red);
        p.drawEllipse(QPointF(-18, -28), 8, 8);
        p.drawRoundedRect(QRectF(-28, -18, 16, 36), 6, 6);
        p.drawRect(QRectF(-28, 14, 30, 10));
        p.drawEllipse(QPointF(20, -6), 18, 18);
    } else if (id == "pasy") {
        fill(red);
        p.drawEllipse(QPointF(0, -30), 9, 9);
        p.drawRoundedRect(QRectF(-14, -18, 28, 40), 8, 8);
        p.drawRect(QRectF(-14, 18, 36, 12));
        pen(Qt::white, 5);
        // The belt runs from shoulder to hip and is painted last, since the red figure would cover
        // it.
        p.drawLine(QPointF(-12, -14), QPointF(12, 16));
    } else if (id == "abs") {
        // The same ring and brackets as the brake lamp, slightly larger to make room for three
        // letters.
        pen(amber, 6);
        p.drawEllipse(QPointF(0, 0), 26, 26);
        p.drawArc(QRectF(-40, -38, 80, 76), 130 * 16, 100 * 16);
        p.drawArc(QRectF(-40, -38, 80, 76), -50 * 16, 100 * 16);
        signart::text(p, QRectF(-24, -14, 48, 28), QStringLiteral("ABS"), 16, amber);
    } else if (id == "silnik") {
        fill(amber);
        QPainterPath engine;
        engine.addRect(QRectF(-28, -16, 50, 34));
        engine.addRect(QRectF(-16, -26, 26, 10));
        engine.addRect(QRectF(22, -8, 12, 18));
        engine.addRect(QRectF(-40, -4, 12, 12));
        // The four rectangles touch edge to edge. Joining them into one outline keeps antialiasing
        // from leaving faint seams between them.
        p.drawPath(engine.simplified());
    } else if (id == "esp") {
        fill(amber);
        p.drawRoundedRect(QRectF(-24, -30, 48, 34), 8, 8);
        pen(amber, 5);
        // The factor k mirrors the start and end of the skid mark, giving one track on either side
        // of the car.
        for (int k : {-1, 1}) {
            QPainterPath skid;
            skid.moveTo(14 * k, 8);
            skid.cubicTo(28 * k, 18, 0, 26, 14 * k, 40);
            p.drawPath(skid);
        }
    } else if (id == "paliwo") {
        fill(amber);
        p.drawRoundedRect(QRectF(-26, -34, 36, 66), 4, 4);
        p.drawRect(QRectF(-32, 30, 48, 6));
        // The white window goes over the amber pump. After that the pen has to be set back to
        // amber for the hose.
        fill(Qt::white);
        p.drawRect(QRectF(-20, -28, 24, 18));
        pen(amber, 5);
        p.drawPolyline(QPolygonF{{10, -20}, {26, -10}, {26, 18}, {34, 18}, {34, -18}});
    } else if (id == "swiece") {
        pen(amber, 6);
        QPainterPath coil;
        coil.moveTo(-34, -20);
        // Four loops that end on the line y = -20 at x = -14, 3, 20 and 37. The control points at
        // -40 and 0 pull each curve first above and then below that line.
        for (int i = 0; i < 4; ++i)
            coil.cubicTo(-26 + i * 17, -40, -20 + i * 17, 0, -14 + i * 17, -20);
        p.drawPath(coil);
        p.drawLine(QPointF(-34, -20), QPointF(-34, 24));
        p.drawLine(QPointF(34, -20), QPointF(34, 24));
    } else if (id == "opony") {
        // Cross-section of a tyre. The path is left open at the top and the brush is off, so the
        // wall is a line and the exclamation mark stands in clear space.
        pen(amber, 6);
        QPainterPath tyre;
        tyre.moveTo(-30, -30);
        tyre.cubicTo(-46, -4, -40, 20, -28, 28);
        tyre.lineTo(28, 28);
        tyre.cubicTo(40, 20, 46, -4, 30, -30);
        p.drawPath(tyre);
        signart::text(p, QRectF(-20, -26, 40, 48), QStringLiteral("!"), 34, amber);
    } else if (id == "przeciwmgielne-tylne") {
        // Mirror image of beam, with the bulge to the left and level rays to the right, drawn here
        // because beam only faces one way. The wavy line crosses the rays and comes last.
        fill(amber);
        QPainterPath lamp;
        lamp.moveTo(6, -28);
        lamp.cubicTo(-26, -28, -26, 28, 6, 28);
        lamp.closeSubpath();
        p.drawPath(lamp);
        pen(amber, 6);
        for (int i = -1; i <= 1; ++i)
            p.drawLine(QPointF(14, i * 16), QPointF(40, i * 16));
        pen(amber, 4);
        QPainterPath wave;
        wave.moveTo(26, -30);
        wave.cubicTo(18, -10, 34, 10, 26, 30);
        p.drawPath(wave);
    } else if (id == "przeciwmgielne-przednie") {
        // Front fog light: the dipped beam symbol with a wavy line added across its rays, which
        // sets it apart from "mijania".
        beam(green, false);
        pen(green, 4);
        QPainterPath wave;
        wave.moveTo(-26, -30);
        wave.cubicTo(-34, -10, -18, 10, -26, 30);
        p.drawPath(wave);
    } else if (id == "mijania") {
        beam(green, false);
    } else if (id == "drogowe") {
        // Level rays and blue set the main beam apart from the green dipped beam.
        beam(blue, true);
    } else if (id == "kierunkowskazy") {
        fill(green);
        p.drawPolygon(QPolygonF{{-44, 0}, {-16, -22}, {-16, 22}});
        p.drawPolygon(QPolygonF{{44, 0}, {16, -22}, {16, 22}});
    } else if (id == "postojowe") {
        pen(green, 5);
        // Draws two lamps back to back, mirrored by k. The rays fan out a little, from 10 units
        // apart at the lamp to 12 at their ends.
        for (int k : {-1, 1}) {
            QPainterPath lamp;
            lamp.moveTo(k * 4, -16);
            lamp.cubicTo(k * 24, -16, k * 24, 16, k * 4, 16);
            lamp.closeSubpath();
            p.drawPath(lamp);
            for (int i = -1; i <= 1; ++i)
                p.drawLine(QPointF(k * 26, i * 10), QPointF(k * 40, i * 12));
        }
    } else if (id == "tempomat") {
        pen(green, 6);
        // Starts at -30 degrees and turns 240 degrees anticlockwise to 210, which leaves the
        // bottom of the dial open for the small triangle drawn below.
        p.drawArc(QRectF(-30, -30, 60, 60), -30 * 16, 240 * 16);
        p.drawLine(QPointF(0, 0), QPointF(18, -16));
        fill(green);
        p.drawPolygon(QPolygonF{{-8, 34}, {8, 34}, {0, 20}});
    } else if (id == "przyczepa") {
        fill(green);
        p.drawRect(QRectF(-30, -20, 44, 32));
        p.drawRect(QRectF(14, 4, 16, 4));
        p.drawEllipse(QPointF(-10, 18), 8, 8);
        // Arrow pointing right, away from the trailer, as a sign for its indicators.
        p.drawPolygon(QPolygonF{{46, 6}, {32, -8}, {32, 20}});
    }
}

} // namespace

// Renders a traffic officer for poses 0 to 4 on a 150 by 180 transparent image. Any other number
// gives an empty image of the same size, not an error.
QImage handSignal(int pose) {
    QImage image = canvas(QSize(150, 180));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // Moved before scaling, so the offset is in pixels: x = 0 lands in the middle. At 0.66 the
    // soles at y = 244 come out at about 177 of 180 pixels, and arms held out level reach about
    // 146 of 150. A larger figure would be cut off.
    p.translate(75, 16);
    p.scale(0.66, 0.66);
    switch (pose) {
    case 0: // side on: entry allowed
        // In the side view the first angle has no effect; the visible arm hangs 8 degrees forward.
        officer(p, true, 0, 8);
        break;
    case 1: // front or back: entry forbidden
        officer(p, false, 4, 4);
        break;
    case 2: // arm raised: the signal is about to change
        // The arm on the picture's right is almost straight up, while the other hangs 4 degrees
        // away from the body.
        officer(p, false, 4, 176);
        break;
    case 3: // arm held out across the road
        officer(p, false, 90, 90);
        break;
    case 4: // stop disc raised
        // 125 degrees is 35 degrees above level, so the disc is held up in front of the officer.
        officer(p, true, 0, 125, true);
        break;
    default:
        break;
    }
    return image;
}

// Draws one lamp as a square dark tile with its symbol. lampTable relies on the id being known to
// lampIcon; otherwise the tile stays blank.
QImage dashboardLamp(const QString& id, int size) {
    QImage image = canvas(QSize(size, size));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(28, 30, 36));
    // Painted before the coordinate change, so these are pixels: a margin of 1 and, for a 56 pixel
    // tile, corners of about 10.
    p.drawRoundedRect(QRectF(1, 1, size - 2, size - 2), size * 0.18, size * 0.18);
    // Moves the origin to the centre and makes 110 units span the tile, so the symbols are the
    // same at any size. The move comes first because it is given in pixels.
    p.translate(size / 2.0, size / 2.0);
    p.scale(size / 110.0, size / 110.0);
    lampIcon(p, id);
    return image;
}

// Draws an exam car from the side with its front to the left. Positions are fractions of the image
// size, so it can be drawn at other sizes. The parts are painted from back to front: shadow, body,
// windows, lamps, roof sign, wheels.
QImage carSide(const QColor& body, int style, const QSize& size) {
    QImage image = canvas(size);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const double w = size.width(), h = size.height();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 40));
    p.drawEllipse(QRectF(w * 0.06, h * 0.84, w * 0.88, h * 0.1));
    // body: a small five-door hatchback; style changes the roof line and nose
    const double roofRise = 0.02 * (style % 3);
    const double nose = 0.03 * (style % 2);
    QPainterPath shape;
    // Goes round from the lower front corner over the bonnet, windscreen and roof to the tail.
    // closeSubpath draws the straight bottom edge at 0.78 of the height.
    shape.moveTo(w * 0.05, h * 0.78);
    shape.lineTo(w * 0.05, h * 0.56);
    shape.quadTo(w * 0.06, h * 0.48, w * (0.12 + nose), h * 0.46);
    shape.lineTo(w * 0.30, h * 0.40);
    shape.quadTo(w * 0.40, h * (0.20 - roofRise), w * 0.52, h * (0.18 - roofRise));
    shape.lineTo(w * 0.78, h * (0.18 - roofRise));
    shape.quadTo(w * 0.90, h * 0.20, w * 0.93, h * 0.40);
    shape.lineTo(w * 0.95, h * 0.56);
    shape.quadTo(w * 0.96, h * 0.70, w * 0.94, h * 0.78);
    shape.closeSubpath();
    // The gradient spans roughly the height of the body, so the light shade falls on the roof and
    // the dark one near the sills.
    QLinearGradient paint(0, h * 0.15, 0, h * 0.8);
    paint.setColorAt(0, body.lighter(130));
    paint.setColorAt(0.5, body);
    paint.setColorAt(1, body.darker(130));
    p.setPen(QPen(body.darker(170), 2));
    p.setBrush(paint);
    p.drawPath(shape);
    // windows and doors
    p.setBrush(QColor(170, 205, 230));
    p.setPen(QPen(body.darker(170), 1.5));
    // The top edges of the windows move with roofRise while the lower edge stays put, so the roof
    // keeps its thickness in all styles. The gap from 0.60 to 0.63 is the door pillar, and the
    // door line runs down its middle.
    p.drawPolygon(QPolygonF{{w * 0.34, h * 0.41},
                            {w * 0.44, h * (0.24 - roofRise)},
                            {w * 0.60, h * (0.23 - roofRise)},
                            {w * 0.60, h * 0.41}});
    p.drawPolygon(QPolygonF{{w * 0.63, h * 0.41},
                            {w * 0.63, h * (0.23 - roofRise)},
                            {w * 0.80, h * (0.23 - roofRise)},
                            {w * 0.88, h * 0.41}});
    p.setPen(QPen(body.darker(170), 1.5));
    p.drawLine(QPointF(w * 0.615, h * 0.42), QPointF(w * 0.615, h * 0.74));
    p.drawLine(QPointF(w * 0.33, h * 0.44), QPointF(w * 0.33, h * 0.74));
    // lamps
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 250, 220));
    p.drawRoundedRect(QRectF(w * 0.055, h * 0.50, w * 0.06, h * 0.06), 3, 3);
    p.setBrush(QColor(200, 30, 30));
    p.drawRoundedRect(QRectF(w * 0.915, h * 0.42, w * 0.03, h * 0.1), 3, 3);
    // exam car roof sign "L"
    p.setBrush(QColor(30, 80, 200));
    // The lower edge of the sign is at 0.18 - roofRise, the same height as the flat part of the
    // roof, so it sits on the car in each style.
    p.drawRect(QRectF(w * 0.60, h * (0.08 - roofRise), w * 0.12, h * 0.10));
    draw::text(p, QRectF(w * 0.60, h * (0.08 - roofRise), w * 0.12, h * 0.10), QStringLiteral("L"),
               h * 0.085, Qt::white, true);
    // wheels
    for (double x : {0.22, 0.78}) {
        // Wheels come last to cover the lower edge of the body, on which they are centred. Both
        // radii are taken from the height, which keeps them round whatever the proportions of the
        // image.
        p.setBrush(QColor(30, 30, 30));
        p.drawEllipse(QPointF(w * x, h * 0.78), h * 0.13, h * 0.13);
        p.setBrush(QColor(190, 195, 200));
        p.drawEllipse(QPointF(w * x, h * 0.78), h * 0.07, h * 0.07);
    }
    return image;
}

// Draws the dashboard with numbered badges that the table in carBody explains. Later parts cover
// earlier ones, so the order of the blocks matters.
QImage cockpit(const QSize& size) {
    QImage image = canvas(size);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const double w = size.width(), h = size.height();
    // dashboard
    QLinearGradient dash(0, 0, 0, h);
    dash.setColorAt(0, QColor(70, 74, 82));
    dash.setColorAt(1, QColor(40, 42, 48));
    p.setPen(Qt::NoPen);
    p.setBrush(dash);
    p.drawRoundedRect(QRectF(0, h * 0.1, w, h * 0.8), 18, 18);
    // steering wheel
    const QPointF wheel(w * 0.28, h * 0.62);
    p.setPen(QPen(QColor(20, 20, 22), h * 0.05));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(wheel, h * 0.3, h * 0.3);
    // The spokes end at 0.29 of the height, inside the rim's stroke, which covers 0.275 to 0.325,
    // so no gap shows.
    p.drawLine(wheel + QPointF(-h * 0.29, 0), wheel + QPointF(h * 0.29, 0));
    p.drawLine(wheel, wheel + QPointF(0, h * 0.29));
    // instrument cluster
    p.setPen(QPen(QColor(200, 200, 210), 2));
    p.setBrush(QColor(15, 15, 18));
    // Painted after the wheel, because its lower part overlaps the top of the rim and has to stay
    // readable.
    p.drawRoundedRect(QRectF(w * 0.14, h * 0.16, w * 0.28, h * 0.22), 10, 10);
    for (double x : {0.21, 0.35}) {
        p.drawEllipse(QPointF(w * x, h * 0.27), h * 0.08, h * 0.08);
        // Both needle offsets are taken from the height, so the needles point up to the right at
        // 45 degrees in any image size.
        p.drawLine(QPointF(w * x, h * 0.27), QPointF(w * x + h * 0.05, h * 0.22));
    }
    // centre console
    p.setBrush(QColor(25, 25, 28));
    p.drawRoundedRect(QRectF(w * 0.52, h * 0.2, w * 0.16, h * 0.2), 6, 6);
    p.setBrush(QColor(220, 40, 40));
    p.setPen(Qt::NoPen);
    // The red triangle is the hazard light switch that badge 5 points out.
    p.drawPolygon(QPolygonF{{w * 0.6, h * 0.46}, {w * 0.575, h * 0.52}, {w * 0.625, h * 0.52}});
    p.setBrush(QColor(60, 62, 70));
    for (int i = 0; i < 3; ++i)
        p.drawEllipse(QPointF(w * (0.55 + i * 0.05), h * 0.62), h * 0.035, h * 0.035);
    // stalks
    p.setPen(QPen(QColor(25, 25, 28), h * 0.03, Qt::SolidLine, Qt::RoundCap));
    // The stalks start inside the wheel and end about 0.39 of the height from its centre, beyond
    // the rim, so their tips can be seen.
    p.drawLine(wheel + QPointF(-h * 0.12, -h * 0.1), wheel + QPointF(-h * 0.36, -h * 0.16));
    p.drawLine(wheel + QPointF(h * 0.12, -h * 0.1), wheel + QPointF(h * 0.36, -h * 0.16));
    // gear lever and hand brake
    p.setPen(QPen(QColor(25, 25, 28), h * 0.025));
    p.drawLine(QPointF(w * 0.6, h * 0.9), QPointF(w * 0.6, h * 0.75));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(20, 20, 22));
    p.drawEllipse(QPointF(w * 0.6, h * 0.74), h * 0.04, h * 0.04);
    // callout numbers
    const struct {
        double x, y;
        const char* n;
    } callouts[] = {{0.28, 0.08, "1"}, {0.10, 0.44, "2"}, {0.46, 0.44, "3"}, {0.6, 0.12, "4"},
                    {0.6, 0.56, "5"},  {0.68, 0.74, "6"}, {0.28, 0.62, "7"}};
    // Done after all the parts so that nothing hides a badge.
    for (const auto& c : callouts) {
        const QPointF at(w * c.x, h * c.y);
        p.setPen(QPen(Qt::white, 2));
        p.setBrush(QColor(220, 120, 0));
        p.drawEllipse(at, h * 0.045, h * 0.045);
        // A fixed box of 40 by 40 pixels around the badge centre, larger than the badge, so the
        // digit has room.
        draw::text(p, QRectF(at.x() - 20, at.y() - 20, 40, 40), QString::fromLatin1(c.n), h * 0.05,
                   Qt::white, true);
    }
    return image;
}

// Draws a speed limit sign for any number, with the origin in the centre and 210 units across the
// image. The ring goes first so that the digits end up on top.
QImage speedSign(int limit, int size) {
    QImage image = canvas(QSize(size, size));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.translate(size / 2.0, size / 2.0);
    p.scale(size / 210.0, size / 210.0);
    signart::ring(p);
    // Three digits need a smaller size to fit the 156-unit box: 50 is set at 96 and 120 at 76.
    signart::text(p, QRectF(-78, -55, 156, 110), QString::number(limit), limit >= 100 ? 76 : 96,
                  signart::col::black);
    return image;
}

} // namespace art
