// SPDX-License-Identifier: GPL-3.0-or-later
#include "paint/artwork.h"

#include "paint/artworkpaint.h"
#include "platform/look.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPainterPathStroker>
#include <QRadialGradient>
#include <QtMath>

#include <cmath>
#include <functional>
#include <initializer_list>

// The pictures of the left menu's buttons and the vehicles of the category buttons. Vehicles face
// right and stand on the ground at y = 78 of their 96 x 96 frame.
namespace artwork {

using namespace paint;

namespace {

// ---- Pieces shared by several pictures ----------------------------------------------------

// A straight bar with round ends, as an outline to fill.
QPainterPath rod(const QPointF& from, const QPointF& to, qreal width) {
    // Returning the outline instead of drawing the line lets callers unite the bar with other
    // paths and give it an edge of its own, as the motorcycle's exhaust needs. The round caps add
    // half the width beyond each end, so a bar 3.5 wide reaches 1.75 past both points.
    QPainterPath line;
    line.moveTo(from);
    line.lineTo(to);
    QPainterPathStroker stroker;
    stroker.setWidth(width);
    stroker.setCapStyle(Qt::RoundCap);
    return stroker.createStroke(line);
}

// A road wheel: tyre, a steel rim and a hub.
void wheel(QPainter& p, const QPointF& c, qreal r, const QColor& rim = steel) {
    // The gradient starts up and to the left of the centre so that light seems to fall from there,
    // and the rim below follows suit. All parts are fractions of r: 9.5 gives a rim of about 5.2
    // and a hub of about 1.5.
    QRadialGradient tyre(c - QPointF(r * 0.3, r * 0.3), r * 1.3);
    tyre.setColorAt(0, QColor(78, 84, 100));
    tyre.setColorAt(1, rubber);
    shape(p, ellipse(c, r, r), tyre, alpha(navy, 220));
    QRadialGradient metal(c - QPointF(r * 0.2, r * 0.25), r * 0.6);
    metal.setColorAt(0, Qt::white);
    metal.setColorAt(1, rim.darker(125));
    shape(p, ellipse(c, r * 0.55, r * 0.55), metal, alpha(navy, 150), 0.8);
    p.fillPath(ellipse(c, r * 0.16, r * 0.16), alpha(navy, 170));
}

// Dark arches cut into a body above its wheels.
void arches(QPainter& p, const QPainterPath& body, std::initializer_list<QPointF> centers,
            qreal r) {
    // The clip keeps the dark circles from showing below the body. It has to end before the caller
    // paints the wheels, or their lower parts would be cut off. Callers pass a radius 2 larger
    // than the wheel's, which leaves a dark gap around the tyre.
    p.save();
    p.setClipPath(body);
    for (const QPointF& c : centers)
        p.fillPath(ellipse(c, r, r), QColor(26, 32, 48));
    p.restore();
}

// Dividing the shorter side by 2.5 keeps the corner radius below half of it, so the ends stay
// slightly flat: a lamp of 3 x 4.5 gets corners of 1.2.
void lamp(QPainter& p, const QRectF& rect, const QColor& color) {
    shape(p, rounded(rect, std::min(rect.width(), rect.height()) / 2.5), color, alpha(navy, 140),
          0.7);
}

// A driving licence card in an 80 x 52 frame, photo, lines and a "C" badge.
void licenceCard(QPainter& p, bool captions) {
    const QPainterPath card = rounded(QRectF(0, 0, 80, 52), 5);
    shadow(p, card, {0, 2}, 2, 70);
    shape(p, card, vertical(0, 52, QColor(252, 253, 255), QColor(206, 226, 247)));
    // The header band is a plain rectangle, so without the clip its square corners would stick out
    // of the card's rounded ones.
    p.save();
    p.setClipPath(card);
    p.fillRect(QRectF(0, 0, 80, 12), vertical(0, 12, blue, deepBlue));
    p.restore();
    p.fillPath(rounded(QRectF(4, 2.5, 11, 7), 1.2), navy);
    // The category icon draws the card at half scale, where lettering of sizes 5 and 6 would be
    // too small to read, so it passes false and gets a pale bar in place of the title.
    if (captions) {
        p.setPen(Qt::white);
        p.setFont(look::sans(5, true));
        p.drawText(QRectF(4, 2.5, 11, 7), Qt::AlignCenter, QStringLiteral("PL"));
        p.setFont(look::sans(6, true));
        p.drawText(QRectF(18, 0, 60, 12), Qt::AlignVCenter | Qt::AlignLeft,
                   QStringLiteral("PRAWO JAZDY"));
    } else {
        p.fillPath(rounded(QRectF(19, 5, 40, 2.4), 1.2), alpha(Qt::white, 200));
    }
    const QPainterPath photo = rounded(QRectF(6, 16, 21, 29), 2.5);
    shape(p, photo, vertical(16, 45, glassTop, look::skyBlue), alpha(navy, 120), 0.8);
    // The shoulders are an ellipse centred on the photo's lower edge at y = 45. The clip hides its
    // lower half, leaving a rounded bust that begins at y = 36.
    p.save();
    p.setClipPath(photo);
    p.fillPath(ellipse({16.5, 26}, 5.2, 5.8), QColor(80, 106, 150));
    p.fillPath(ellipse({16.5, 45}, 10.5, 9), QColor(80, 106, 150));
    p.restore();
    // Rows start at y = 18, 24.5, 31 and 37.5 with widths 38, 26, 38 and 26. The last row must be
    // a short one: it ends at x = 58, just before the badge at 60, where a long one would run to
    // 70.
    for (int i = 0; i < 4; ++i)
        p.fillPath(rounded(QRectF(32, 18 + i * 6.5, i % 2 ? 26 : 38, 3), 1.5),
                   QColor(150, 170, 202));
    const QPainterPath badge = rounded(QRectF(60, 36, 15, 12), 2.5);
    shape(p, badge, vertical(36, 48, look::lightYellow, amber), alpha(navy, 150), 0.8);
    // Text is drawn with the current pen, which is still white from the captions or whatever the
    // caller left, so the badge letter needs its own colour.
    p.setPen(navy);
    p.setFont(look::sans(10, true));
    p.drawText(QRectF(60, 36, 15, 12), Qt::AlignCenter, QStringLiteral("C"));
}
// ---- Vehicles (96 x 96, facing right, ground at y = 78) -----------------------------------

void lorry(QPainter& p) {
    groundShadow(p, {49, 78}, 46, 5);
    // The chassis goes first because the box and the cab then cover its upper part. The box ends
    // at y = 63, so a strip 5 high remains visible beneath it.
    p.fillPath(rounded(QRectF(7, 60, 80, 8), 2), QColor(52, 58, 74));
    const QPainterPath box = rounded(QRectF(4, 14, 60, 49), 3);
    shape(p, box, vertical(14, 63, Qt::white, QColor(208, 220, 236)));
    gloss(p, box, 80, 0.3);
    p.setPen(QPen(alpha(navy, 38), 1));
    for (qreal x : {19.5, 34.5, 49.5})
        p.drawLine(QPointF(x, 17), QPointF(x, 42));
    // The coloured bands span the box's full width from x = 4 to 64, and the clip trims the top
    // and bottom ones to its rounded corners.
    p.save();
    p.setClipPath(box);
    QLinearGradient stripe(4, 0, 64, 0);
    stripe.setColorAt(0, look::lightYellow);
    stripe.setColorAt(1, amber);
    p.fillRect(QRectF(4, 44, 60, 7), stripe);
    p.fillRect(QRectF(4, 52, 60, 2), look::skyBlue);
    p.fillRect(QRectF(4, 14, 60, 2.5), QColor(176, 192, 214));
    p.fillRect(QRectF(4, 58, 60, 5), QColor(150, 164, 186));
    p.restore();
    // The bands have covered the inner half of the box's outline. It is stroked again here, after
    // the clip is gone, so that the line shows at its full width.
    p.strokePath(box, QPen(ink, 1));

    // The deflector reaches down to y = 30 while the cab's roof lies at 28. Painting the cab
    // afterwards hides the overlap and leaves no gap between them.
    QPainterPath deflector;
    deflector.moveTo(65, 15);
    deflector.cubicTo(73, 15, 79, 20, 82, 30);
    deflector.lineTo(65, 30);
    deflector.closeSubpath();
    shape(p, deflector, vertical(15, 30, blue, deepBlue));
    const QPainterPath cab = roundedPolygon({{65, 28}, {82, 28}, {91, 46}, {92, 67}, {65, 67}}, 3);
    shape(p, cab, vertical(28, 67, QColor(96, 154, 226), deepBlue));
    gloss(p, cab, 90, 0.45);
    const QPainterPath window = roundedPolygon({{72, 32}, {81.5, 32}, {87.5, 45}, {72, 45}}, 2);
    shape(p, window, vertical(32, 45, glassTop, glassBottom), alpha(navy, 190), 0.9);
    p.strokePath(roundedPolygon({{69, 30.5}, {82.5, 30.5}, {89, 45.5}, {89, 62}, {69, 62}}, 2),
                 QPen(alpha(navy, 100), 0.9));
    p.fillPath(rounded(QRectF(73, 49, 5, 1.8), 0.9), alpha(navy, 150));
    p.fillPath(rounded(QRectF(7.5, 62, 3, 10), 1), QColor(40, 44, 56));
    lamp(p, QRectF(3, 54, 3, 4.5), red);
    shape(p, rounded(QRectF(90.5, 33, 2.6, 9), 1.2), QColor(52, 58, 74), alpha(navy, 200), 0.6);
    lamp(p, QRectF(88, 55, 4, 4), look::lightYellow);
    p.fillPath(rounded(QRectF(85, 62, 8, 6), 2), QColor(64, 70, 86));

    // The chassis is part of the clip shape too. With only the box and the cab, the arches would
    // stop at the box's lower edge and leave chassis showing around the rear wheels.
    const QPainterPath body = box.united(cab).united(rounded(QRectF(7, 60, 80, 8), 2));
    arches(p, body, {{22, 68}, {41, 68}, {79, 68}}, 11.5);
    shape(p, rounded(QRectF(54, 59, 11, 7), 2.5),
          vertical(59, 66, Qt::white, QColor(140, 150, 168)), alpha(navy, 190), 0.8);
    // These positions have to match the centres given to arches. The rear pair stand 19 apart,
    // twice the radius of 9.5, so their tyres just touch while their wider arches merge into one
    // opening.
    for (qreal x : {22.0, 41.0, 79.0})
        wheel(p, {x, 68}, 9.5);
}

// This is drawn both in its own 96 x 96 frame and at half size inside the vehicles icon, so it
// must keep to its own coordinates and leave the painter's transform as it finds it.
void car(QPainter& p) {
    groundShadow(p, {49, 77}, 44, 5);
    // The last curve ends on the starting point (8, 61), which closes the outline without
    // closeSubpath. If one of the two points moves, the other has to move with it.
    QPainterPath body;
    body.moveTo(8, 61);
    body.lineTo(8, 52);
    body.quadTo(8, 47, 14, 46);
    body.lineTo(24, 45);
    body.cubicTo(30, 37, 34, 31, 42, 30);
    body.lineTo(56, 30);
    body.cubicTo(62, 30, 66, 35, 72, 43);
    body.cubicTo(80, 44, 87, 46, 89, 50);
    body.lineTo(90, 59);
    body.quadTo(90, 65, 85, 65);
    body.lineTo(12, 65);
    body.quadTo(8, 65, 8, 61);
    shape(p, body, vertical(30, 65, QColor(110, 170, 236), deepBlue));
    gloss(p, body, 80, 0.5);
    p.fillPath(rounded(QRectF(9, 58, 80, 4), 2), alpha(navy, 50));

    // Both side windows are one pane, divided by the pillar painted over it. The pillar spans x =
    // 47.2 to 49.6, and the door seam at 48.4 continues its middle line downwards.
    QPainterPath glass;
    glass.moveTo(28.5, 45);
    glass.cubicTo(33, 38, 36, 34, 43, 33.5);
    glass.lineTo(55, 33.5);
    glass.cubicTo(60, 34, 63, 38, 67.5, 44.5);
    glass.closeSubpath();
    shape(p, glass, vertical(33, 45, glassTop, glassBottom), alpha(navy, 190), 0.9);
    p.fillRect(QRectF(47.2, 33, 2.4, 12.5), QColor(36, 70, 130));
    p.setPen(QPen(alpha(navy, 100), 0.9));
    p.drawLine(QPointF(48.4, 46), QPointF(48.4, 62));
    p.drawLine(QPointF(68, 46), QPointF(68.5, 60));
    p.drawLine(QPointF(29, 46), QPointF(28.5, 56));
    p.fillPath(rounded(QRectF(38, 48.5, 5, 1.8), 0.9), alpha(navy, 150));
    p.fillPath(rounded(QRectF(57, 48.5, 5, 1.8), 0.9), alpha(navy, 150));
    shape(p, rounded(QRectF(66, 41, 4, 3), 1), QColor(36, 70, 130), alpha(navy, 180), 0.6);
    lamp(p, QRectF(85, 50.5, 5, 4), look::lightYellow);
    lamp(p, QRectF(7.5, 49.5, 3, 4), red);

    // The arches come after the seams and the sill band because they trim them: the seams run down
    // to y = 56 and 60, but the arches begin at 53.5. Wheels follow last, to sit inside the
    // openings.
    arches(p, body, {{27, 66}, {72, 66}}, 12.5);
    wheel(p, {27, 66}, 10.5);
    wheel(p, {72, 66}, 10.5);
}

void bus(QPainter& p) {
    groundShadow(p, {48, 79}, 46, 5);
    // The roof unit extends 2 below the roof line at y = 19, and the body painted next covers that
    // part, so the unit appears to stand on the roof.
    p.fillPath(rounded(QRectF(30, 15, 26, 6), 2), QColor(170, 182, 200));
    QPainterPath body;
    body.moveTo(8, 19);
    body.lineTo(80, 19);
    body.quadTo(92, 19, 92, 31);
    body.lineTo(92, 68);
    body.quadTo(92, 72, 88, 72);
    body.lineTo(8, 72);
    body.quadTo(4, 72, 4, 68);
    body.lineTo(4, 23);
    body.quadTo(4, 19, 8, 19);
    shape(p, body, vertical(19, 72, QColor(255, 246, 150), amber));
    gloss(p, body, 100, 0.35);
    p.fillPath(rounded(QRectF(5, 52, 69, 3.5), 1.5), deepBlue);
    p.fillPath(rounded(QRectF(5, 56.5, 69, 1.5), 0.7), look::skyBlue);

    // A step of 13.2 with panes 11.8 wide leaves posts of 1.4. The fifth pane starts at 60.8 and
    // ends at 72.6, clear of the door at 75.5; a sixth would run into it.
    for (int i = 0; i < 5; ++i) {
        const QRectF pane(8 + i * 13.2, 26, 11.8, 19);
        shape(p, rounded(pane, 2), vertical(26, 45, glassTop, glassBottom), alpha(navy, 190), 0.9);
    }
    // Two door leaves 5.8 wide with a gap of 0.5 between them. The front arch, centred at 64 with
    // radius 11.5, ends exactly at the first leaf's edge, so moving that wheel forward would cut
    // into the door.
    for (qreal x : {75.5, 81.8}) {
        const QRectF leaf(x, 26, 5.8, 41);
        shape(p, rounded(leaf, 1.5), vertical(26, 67, glassTop, glassBottom), alpha(navy, 190),
              0.9);
    }
    QPainterPath windscreen;
    windscreen.moveTo(89, 24);
    windscreen.quadTo(91.5, 27, 91.5, 32);
    windscreen.lineTo(91.5, 46);
    windscreen.lineTo(89, 46);
    windscreen.closeSubpath();
    shape(p, windscreen, vertical(24, 46, glassTop, glassBottom), alpha(navy, 160), 0.7);
    p.fillPath(rounded(QRectF(74, 21.2, 14, 3.6), 1), QColor(40, 46, 60));
    p.fillPath(rounded(QRectF(75.5, 22.3, 9, 1.4), 0.6), QColor(255, 170, 40));
    lamp(p, QRectF(88.5, 61, 3.5, 4), look::lightYellow);

    arches(p, body, {{22, 70}, {64, 70}}, 11.5);
    wheel(p, {22, 70}, 9.5);
    wheel(p, {64, 70}, 9.5);
}

void motorcycle(QPainter& p) {
    groundShadow(p, {48, 77}, 42, 4.5);
    const QColor frame(52, 58, 74);
    p.fillPath(rod({22, 62}, {46, 55}, 3.5), frame);
    // Pipe and silencer are united before painting so that one gradient and one outline run over
    // both, with no seam at the joint.
    const QPainterPath exhaust =
        rod({50, 64}, {32, 60}, 3.6)
            .united(roundedPolygon({{34, 56}, {10, 50}, {9, 55}, {33, 62.5}}, 2.5));
    shape(p, exhaust, vertical(50, 64, Qt::white, QColor(150, 160, 178)), alpha(navy, 170), 0.8);

    // The wheels are painted over the rear arm and the exhaust and hide them where they cross.
    // Each is a stack of shrinking discs, whose differences form the rings: from 10.5 to 9.2 a
    // light rim, from 9.2 to 8.4 a darker line.
    for (const QPointF c : {QPointF(22, 62), QPointF(74, 62)}) {
        shape(p, ellipse(c, 14, 14), rubber, alpha(navy, 220));
        p.fillPath(ellipse(c, 10.5, 10.5), QColor(236, 240, 246));
        p.fillPath(ellipse(c, 9.2, 9.2), QColor(120, 130, 150));
        p.fillPath(ellipse(c, 8.4, 8.4), QColor(226, 232, 240));
        p.setPen(QPen(QColor(150, 160, 178), 1.2));
        // Spokes stand at 18, 90, 162, 234 and 306 degrees. As y grows downwards, the one at 90
        // points straight down, which makes the wheel symmetrical about its vertical axis.
        for (int k = 0; k < 5; ++k) {
            const qreal a = qDegreesToRadians(18.0 + k * 72);
            p.drawLine(c, c + QPointF(std::cos(a), std::sin(a)) * 8.4);
        }
        p.fillPath(ellipse(c, 3, 3), QColor(60, 66, 82));
    }
    // One curve runs forward along the outside and a second returns along the inside, so the
    // closed path is a crescent following the top of the front tyre.
    QPainterPath fender;
    fender.moveTo(61, 58);
    fender.cubicTo(63, 44, 83, 42, 88, 54);
    fender.lineTo(85, 55);
    fender.cubicTo(80, 47, 67, 48, 64, 59);
    fender.closeSubpath();
    shape(p, fender, vertical(45, 59, QColor(246, 112, 98), deepRed));

    const QPainterPath engine = rounded(QRectF(38, 47, 19, 15), 3);
    shape(p, engine, vertical(47, 62, QColor(190, 198, 212), QColor(92, 100, 118)));
    p.setPen(QPen(alpha(navy, 90), 0.9));
    for (qreal y : {51.0, 54.5, 58.0})
        p.drawLine(QPointF(41, y), QPointF(54, y));
    p.fillPath(rod({40, 48}, {66, 34}, 3.5), frame);
    // The fork runs from the front wheel's centre (74, 62) to (65, 31), where the handlebar
    // further down begins. All three have to move together.
    shape(p, rod({74, 62}, {65, 31}, 3.8), QColor(200, 208, 222), alpha(navy, 170), 0.8);

    const QPainterPath tail = roundedPolygon({{12, 37}, {40, 41}, {40, 49}, {25, 50}}, 3);
    shape(p, tail, vertical(37, 50, QColor(246, 112, 98), deepRed));
    QPainterPath seat;
    seat.moveTo(19, 37.5);
    seat.quadTo(30, 33, 45, 36.5);
    seat.lineTo(45, 41.5);
    seat.lineTo(21, 41);
    seat.quadTo(17, 40, 19, 37.5);
    shape(p, seat, vertical(33, 42, QColor(70, 78, 98), rubber));
    // The tank starts at x = 43 and the seat ends at 45, so the tank has to be painted later to
    // cover the joint.
    QPainterPath tank;
    tank.moveTo(43, 39);
    tank.cubicTo(46, 30, 60, 28, 67, 34);
    tank.lineTo(64, 45);
    tank.cubicTo(57, 47, 48, 47, 43, 45);
    tank.closeSubpath();
    shape(p, tank, vertical(29, 47, QColor(250, 120, 104), deepRed));
    gloss(p, tank, 140, 0.5);
    lamp(p, QRectF(68, 33, 5.5, 6), look::lightYellow);
    p.fillPath(rod({65, 31}, {58, 26}, 2.6), frame);
    lamp(p, QRectF(9.5, 38, 3.5, 3.5), red);
}

void tractor(QPainter& p) {
    groundShadow(p, {50, 79}, 44, 5);
    // cab: roof, pillars and glass
    const QPainterPath glass = roundedPolygon({{17, 15}, {50, 15}, {53, 44}, {17, 44}}, 2);
    shape(p, glass, vertical(15, 44, alpha(glassTop, 230), alpha(glassBottom, 230)),
          alpha(navy, 160), 0.8);
    p.setPen(QPen(QColor(60, 66, 82), 2.2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(34, 30), QPointF(42, 33));
    p.fillPath(rounded(QRectF(22, 32, 8, 9), 2), QColor(60, 66, 82));
    // The outer pillars follow the slanting and upright edges of the glass. Their round caps reach
    // above y = 15, where the roof, painted after them, covers them.
    p.setPen(QPen(deepGreen, 2.4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(17, 15), QPointF(17, 44));
    p.drawLine(QPointF(50, 15), QPointF(53, 44));
    p.drawLine(QPointF(35, 15), QPointF(35.5, 28));
    shape(p, rounded(QRectF(11, 10, 44, 6), 2.5), vertical(10, 16, green, deepGreen));

    p.fillPath(rounded(QRectF(40, 59, 44, 7), 2), QColor(52, 58, 74));
    const QPainterPath hood = roundedPolygon({{44, 40}, {84, 42}, {91, 48}, {91, 63}, {44, 63}}, 3);
    shape(p, hood, vertical(40, 63, QColor(120, 206, 130), deepGreen));
    gloss(p, hood, 110, 0.45);
    p.setPen(QPen(alpha(navy, 120), 0.9));
    for (qreal x : {86.0, 88.5})
        p.drawLine(QPointF(x, 49), QPointF(x, 60));
    for (qreal y : {48.0, 51.5, 55.0})
        p.drawLine(QPointF(64, y), QPointF(76, y));
    lamp(p, QRectF(87.5, 43.5, 3.5, 3.5), look::lightYellow);
    shape(p, rounded(QRectF(60, 22, 3.2, 19), 1.4), vertical(22, 41, QColor(130, 138, 154), rubber),
          alpha(navy, 180), 0.6);
    const QPainterPath cabBody = rounded(QRectF(12, 40, 42, 13), 3);
    shape(p, cabBody, vertical(40, 53, QColor(120, 206, 130), deepGreen));

    auto tractorWheel = [&](const QPointF& c, qreal r) {
        shape(p, ellipse(c, r, r), rubber, alpha(navy, 230));
        p.setPen(QPen(QColor(70, 76, 92), r * 0.16, Qt::SolidLine, Qt::FlatCap));
        // The number of lugs grows with the radius so that both tyres get a similar tread spacing:
        // radius 19 gives 24 lugs and radius 11 gives 14, the fraction being dropped.
        const int lugs = int(r * 1.3);
        for (int k = 0; k < lugs; ++k) {
            const qreal a = 2 * M_PI * k / lugs;
            const QPointF d(std::cos(a), std::sin(a));
            p.drawLine(c + d * r * 0.78, c + d * r * 0.96);
        }
        QRadialGradient hub(c - QPointF(r * 0.2, r * 0.2), r * 0.6);
        hub.setColorAt(0, look::lightYellow);
        hub.setColorAt(1, QColor(214, 150, 20));
        shape(p, ellipse(c, r * 0.5, r * 0.5), hub, alpha(navy, 170), 0.8);
        p.fillPath(ellipse(c, r * 0.16, r * 0.16), alpha(navy, 160));
    };
    // A half ring around the rear wheel's centre (30, 60). The outer arc of radius 24 sweeps from
    // left to right over the top, the line steps in to x = 50, and the inner arc of radius 20
    // comes back the other way. The tyre's radius is 19, which leaves a gap of 1.
    QPainterPath fender;
    fender.arcMoveTo(QRectF(6, 36, 48, 48), 180);
    fender.arcTo(QRectF(6, 36, 48, 48), 180, -180);
    fender.lineTo(50, 60);
    fender.arcTo(QRectF(10, 40, 40, 40), 0, 180);
    fender.closeSubpath();
    // Centre height and radius belong together: 60 + 19 and 68 + 11 both give 79, so the two
    // wheels stand on the same ground.
    tractorWheel({30, 60}, 19);
    tractorWheel({78, 68}, 11);
    shape(p, fender, vertical(36, 60, QColor(120, 206, 130), deepGreen));
}
// ---- Menu icons (48 x 48) -----------------------------------------------------------------

void learnIcon(QPainter& p) {
    QPainterPath cover;
    cover.moveTo(24, 21);
    cover.cubicTo(17, 17, 8, 17, 3, 20);
    cover.lineTo(3, 44);
    cover.cubicTo(10, 41, 18, 42, 24, 45);
    cover.cubicTo(30, 42, 38, 41, 45, 44);
    cover.lineTo(45, 20);
    cover.cubicTo(40, 17, 31, 17, 24, 21);
    shadow(p, cover);
    shape(p, cover, vertical(17, 45, blue, deepBlue));
    // Each page is the mirror image of the other about the spine at x = 24: side 1 draws the left
    // one out to x = 5 and side -1 the right one out to 43. The cover reaches 3 and 45, so a
    // border of 2 stays visible.
    for (int side : {-1, 1}) {
        QPainterPath page;
        page.moveTo(24, 20);
        page.cubicTo(24 - side * 7, 16, 24 - side * 15, 16, 24 - side * 19, 18);
        page.lineTo(24 - side * 19, 40.5);
        page.cubicTo(24 - side * 14, 38.5, 24 - side * 6, 39, 24, 42.5);
        page.closeSubpath();
        shape(p, page, vertical(16, 42, Qt::white, QColor(222, 232, 246)), alpha(navy, 150), 0.8);
        p.setPen(QPen(QColor(150, 172, 206), 1.1, Qt::SolidLine, Qt::RoundCap));
        // The fourth line stops at 10 from the spine instead of 16, like the end of a paragraph.
        // The outer ends lie 0.8 higher to follow the curve of the page.
        for (int i = 0; i < 4; ++i) {
            const qreal y = 24 + i * 4;
            p.drawLine(QPointF(24 - side * 4, y), QPointF(24 - side * (i == 3 ? 10 : 16), y - 0.8));
        }
    }
    // graduation cap resting on the book
    const QPainterPath board = roundedPolygon({{24, 3}, {41, 9}, {24, 15}, {7, 9}}, 1.2);
    QPainterPath crown;
    crown.moveTo(15, 12);
    crown.lineTo(15, 17);
    crown.quadTo(24, 21.5, 33, 17);
    crown.lineTo(33, 12);
    crown.closeSubpath();
    // One shadow for the joined outline avoids a darker patch where cap and board overlap. The
    // crown is painted before the board, which then hides its flat top edge.
    shadow(p, crown.united(board), {0, 1.5}, 1, 90);
    shape(p, crown, vertical(12, 20, QColor(60, 72, 104), navy));
    shape(p, board, vertical(3, 15, QColor(72, 86, 124), navy), alpha(navy, 220));
    p.setPen(QPen(amber, 1.3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(24, 9), QPointF(37, 12.5));
    p.drawLine(QPointF(37, 12.5), QPointF(37, 18));
    p.fillPath(rounded(QRectF(35.6, 17, 2.8, 4), 1), amber);
}

void examIcon(QPainter& p) {
    const QPointF c(24, 27.5);
    const qreal r = 17;
    const QPainterPath knob = rounded(QRectF(20, 3, 8, 4.5), 1.5);
    const QPainterPath stem = rounded(QRectF(22, 6, 4, 6), 1);
    QPainterPath side = rounded(QRectF(-2, -2.5, 4, 5), 1);
    // The calls apply to the shape in reverse: the button is first lifted 19.5 above the origin,
    // then turned 45 degrees anticlockwise, then moved to the watch's centre. It ends up at about
    // (10.2, 13.7), on the upper left of the rim.
    side = QTransform().translate(c.x(), c.y()).rotate(-45).translate(0, -r - 2.5).map(side);
    const QPainterPath ring = ellipse(c, r, r);
    shadow(p, ring.united(knob).united(side));
    // These parts go before the ring so that it covers their inner ends; the stem reaches y = 12
    // while the ring begins at 10.5.
    for (const QPainterPath& part : {stem, knob, side})
        shape(p, part, vertical(3, 12, QColor(150, 160, 180), QColor(80, 90, 112)),
              alpha(navy, 180), 0.8);
    QRadialGradient rim(c - QPointF(6, 8), r * 1.5);
    rim.setColorAt(0, QColor(120, 178, 240));
    rim.setColorAt(1, deepBlue);
    shape(p, ring, rim, alpha(navy, 220));
    const QPainterPath face = ellipse(c, r - 3.2, r - 3.2);
    shape(p, face, vertical(c.y() - r, c.y() + r, Qt::white, QColor(226, 234, 246)),
          alpha(navy, 120), 0.7);
    // Qt counts arc angles anticlockwise from three o'clock, so 90 with a span of -125 starts at
    // the top and runs clockwise. The red hand below uses the same 125 degrees; change both
    // together.
    QPainterPath elapsed;
    elapsed.moveTo(c);
    elapsed.arcTo(QRectF(c.x() - 12.5, c.y() - 12.5, 25, 25), 90, -125);
    elapsed.closeSubpath();
    p.fillPath(elapsed, alpha(look::lightYellow, 230));
    p.strokePath(elapsed, QPen(alpha(amber, 200), 0.7));
    p.setPen(QPen(alpha(navy, 200), 1.2, Qt::SolidLine, Qt::RoundCap));
    // Using sine for x and minus cosine for y puts k = 0 at the top and counts clockwise. Marks 0,
    // 3, 6 and 9 start at 10 instead of 11.4 and so come out longer.
    for (int k = 0; k < 12; ++k) {
        const qreal a = 2 * M_PI * k / 12;
        const QPointF d(std::sin(a), -std::cos(a));
        p.drawLine(c + d * (k % 3 ? 11.4 : 10), c + d * 12.6);
    }
    const qreal end = qDegreesToRadians(125.0);
    p.setPen(QPen(red, 1.8, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(c, c + QPointF(std::sin(end), -std::cos(end)) * 10.5);
    p.fillPath(ellipse(c, 2.2, 2.2), navy);
}

void codeIcon(QPainter& p) {
    const QPainterPath back = rounded(QRectF(13, 7, 28, 36), 2.5);
    shadow(p, back);
    shape(p, back, vertical(7, 43, QColor(220, 232, 248), look::skyBlue), alpha(navy, 140));
    const QPainterPath sheet = roundedPolygon({{7, 4}, {27, 4}, {35, 12}, {35, 44}, {7, 44}}, 2.2);
    shadow(p, sheet, {1, 1.5});
    shape(p, sheet, vertical(4, 44, Qt::white, QColor(230, 238, 250)));
    // The fold shares the points (27, 4) and (35, 12) with the sheet's cut corner, so the two
    // edges must be changed together.
    const QPainterPath fold = roundedPolygon({{27, 4}, {35, 12}, {27, 12}}, 1);
    shape(p, fold, vertical(4, 12, QColor(200, 216, 240), QColor(160, 186, 224)), alpha(navy, 150),
          0.8);
    // As a path the character can take a gradient and be centred by its real outline instead of by
    // font metrics. Whatever font is used, its middle lands on (21, 26), halfway across the sheet.
    QPainterPath sign;
    QFont font = look::serif(30, true);
    sign.addText(0, 0, font, QStringLiteral("§"));
    const QRectF box = sign.boundingRect();
    sign.translate(QPointF(21, 26) - box.center());
    p.fillPath(sign, vertical(10, 40, blue, navy));
    p.setPen(QPen(QColor(160, 180, 210), 1.1, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(11, 40), QPointF(31, 40));
    const QPainterPath seal = ellipse({34, 37}, 6, 6);
    shadow(p, seal, {0, 1}, 1, 90);
    QRadialGradient wax(QPointF(32, 35), 7);
    wax.setColorAt(0, QColor(250, 120, 104));
    wax.setColorAt(1, deepRed);
    shape(p, seal, wax, alpha(navy, 180), 0.8);
    p.strokePath(ellipse({34, 37}, 3.6, 3.6), QPen(alpha(Qt::white, 150), 0.8));
}

// The tool is built upright around the origin, with the head's centre at (0, 0), the jaw opening
// upwards and the handle reaching y = 22. Thus `at` places the head, and the tool turns about it.
void wrench(QPainter& p, const QPointF& at, qreal angle, qreal scale) {
    QPainterPath tool;
    tool.addEllipse(QPointF(0, 0), 7, 7);
    tool.addRoundedRect(QRectF(-2.5, 0, 5, 22), 2.5, 2.5);
    QPainterPath mouth;
    mouth.addRect(QRectF(-2.6, -9, 5.2, 8.5));
    // Head and handle are merged first so that the jaw is cut from a single outline. The hole is
    // added only afterwards, and the odd-even rule makes this inner ellipse an opening instead of
    // filled metal.
    tool = tool.simplified().subtracted(mouth);
    tool.addEllipse(QPointF(0, 19), 1.3, 1.3);
    tool.setFillRule(Qt::OddEvenFill);
    tool = QTransform().translate(at.x(), at.y()).rotate(angle).scale(scale, scale).map(tool);
    shadow(p, tool, {0.5, 1.5}, 1, 100);
    // The gradient is measured on the tool after it has been turned, so the light stays at the
    // upper left for any angle.
    QLinearGradient g(tool.boundingRect().topLeft(), tool.boundingRect().bottomRight());
    g.setColorAt(0, Qt::white);
    g.setColorAt(1, QColor(140, 152, 172));
    shape(p, tool, g, alpha(navy, 210), 0.9);
}

void vehiclesIcon(QPainter& p) {
    wrench(p, {36, 10}, 37, 1.05);
    // The wrench is already painted, so the car covers the lower end of its handle. At half scale
    // the car's ground line at y = 77 lands on 43.5, inside the 48 x 48 frame.
    p.save();
    p.translate(-1.5, 5);
    p.scale(0.5, 0.5);
    car(p);
    p.restore();
}

void signsIcon(QPainter& p) {
    const QPainterPath outer = roundedPolygon({{24, 3}, {46, 42}, {2, 42}}, 4.5);
    shadow(p, outer, {0, 1.5}, 2, 90);
    shape(p, outer, Qt::white, alpha(navy, 160));
    const QPainterPath band = roundedPolygon({{24, 6}, {43.5, 40.5}, {4.5, 40.5}}, 3.5);
    p.fillPath(band, vertical(6, 41, QColor(240, 90, 80), QColor(196, 40, 40)));
    const QPainterPath field = roundedPolygon({{24, 14}, {37.2, 37}, {10.8, 37}}, 1.5);
    p.fillPath(field, vertical(14, 37, look::lightYellow, QColor(250, 214, 70)));
    // The gloss comes before the exclamation mark, so the mark keeps its full dark colour.
    gloss(p, outer, 70, 0.5);
    p.fillPath(roundedPolygon({{22.3, 20}, {25.7, 20}, {25, 30}, {23, 30}}, 1), navy);
    p.fillPath(ellipse({24, 33.3}, 1.8, 1.8), navy);
}

void categoryIcon(QPainter& p) {
    // The card is scaled to 40 x 26 first, then tilted, then moved. The tilt lifts its right end
    // by about 5.6, which is why it starts at y = 14 and not at the centred 11.
    p.save();
    p.translate(5, 14);
    p.rotate(-8);
    p.scale(0.5, 0.5);
    licenceCard(p, false);
    p.restore();
}

void moreDotsIcon(QPainter& p) {
    const QPainterPath circle = ellipse({24, 24}, 19, 19);
    shadow(p, circle);
    QRadialGradient g(QPointF(18, 14), 30);
    g.setColorAt(0, QColor(120, 178, 240));
    g.setColorAt(1, deepBlue);
    shape(p, circle, g, alpha(navy, 210));
    gloss(p, circle, 100, 0.5);
    for (qreal x : {14.5, 24.0, 33.5}) {
        const QPainterPath dot = ellipse({x, 25}, 3.4, 3.4);
        shadow(p, dot, {0, 0.8}, 1, 90);
        p.fillPath(dot, Qt::white);
    }
}
} // namespace

// ---- Button pictures ------------------------------------------------------------------------

static QPixmap drawnMenuIcon(MenuIcon icon) {
    return picture({48, 48}, [icon](QPainter& p) {
        // Leaving out a default lets compilers that check enum switches report a new MenuIcon
        // without a case; until it has one, nothing is drawn for it.
        switch (icon) {
        case MenuIcon::Learn:
            learnIcon(p);
            break;
        case MenuIcon::Exam:
            examIcon(p);
            break;
        case MenuIcon::Code:
            codeIcon(p);
            break;
        case MenuIcon::Vehicles:
            vehiclesIcon(p);
            break;
        case MenuIcon::Signs:
            signsIcon(p);
            break;
        case MenuIcon::Category:
            categoryIcon(p);
            break;
        case MenuIcon::More:
            moreDotsIcon(p);
            break;
        }
    });
}

QPixmap menuIcon(MenuIcon icon) {
    return drawnMenuIcon(icon);
}

static QPixmap drawnCategoryPicture(QChar code) {
    return picture({96, 96}, [code](QPainter& p) {
        // Upper-casing first makes 'b' and 'B' give the same car. A null character or a code
        // without a case falls through to the licence card.
        switch (code.toUpper().unicode()) {
        case 'A':
            motorcycle(p);
            break;
        case 'B':
            car(p);
            break;
        case 'C':
            lorry(p);
            break;
        case 'D':
            bus(p);
            break;
        case 'T':
            tractor(p);
            break;
        default:
            // Centres the 80 x 52 card in the 96 x 96 frame, with 8 left at each side and 22 above
            // and below.
            p.translate(8, 22);
            licenceCard(p, true);
        }
    });
}

QPixmap categoryPicture(QChar code) {
    return drawnCategoryPicture(code);
}

} // namespace artwork
