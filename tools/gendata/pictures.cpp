// SPDX-License-Identifier: GPL-3.0-or-later
// Question pictures and screen placeholders.
#include "pictures.h"

#include "draw.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <QtMath>

using namespace draw;

namespace {

// Holds the paint functions for the question pictures and screen placeholders, and the code that
// turns one into an image. Scenes are stored as named callbacks in two lists that are built on
// first use and then kept; nothing is drawn until render() runs a callback on a fresh canvas.
// Views from the driver's seat place things by sideways offset and distance through a Persp, while
// views from above and from the side use pixel coordinates. Painting has no depth test, so the
// order of calls in a scene decides what covers what.
Persp tele(double f) {
    Persp v;
    v.f = f;
    // The product f * camH stays at 840: f = 300 gives a camera height of 2.8, f = 400 gives 2.1.
    // Changing one without the other would shift where the road meets the bottom of the picture.
    v.camH = 210.0 * 4.0 / f; // keeps the nearest visible road at the bottom edge
    return v;
}

// A plain two-lane road seen from the driver's seat.
void openRoad(QPainter& p, const Persp& v, bool solidCentre, bool trees = true) {
    skyAndGround(p, v.horizon);
    // Trees are listed from far to near, 140 down to 26, so that nearer ones paint over those
    // behind.
    if (trees)
        for (auto [u, d] : {std::pair{-12.0, 140.0},
                            {13.0, 110.0},
                            {-11.0, 80.0},
                            {12.0, 55.0},
                            {-10.0, 38.0},
                            {11.0, 26.0}})
            tree(p, v, u, d);
    roadSurface(p, v, -4.2, 4.2);
    roadLine(p, v, -3.9, false);
    roadLine(p, v, 3.9, false);
    // The last argument asks for a dashed line, hence the negation of solidCentre.
    roadLine(p, v, 0, !solidCentre);
}

// The vanishing point is moved left to x = 120 and the road with it, which leaves the right side
// free for a large sign at x = 330.
void signScene(QPainter& p, const QString& id) {
    Persp v;
    v.cx = 120;
    v.horizon = 270;
    v.camH = 2.0;
    skyAndGround(p, v.horizon);
    for (auto [u, d] : {std::pair{-14.0, 90.0}, {9.0, 60.0}, {-12.0, 40.0}})
        tree(p, v, u, d);
    roadSurface(p, v, -4.0, 3.4);
    roadLine(p, v, -0.3, true);
    roadLine(p, v, 3.2, false);
    signOnPost(p, id, QPointF(330, 140), 190, 318);
}

// Strokes the curve and then lays a straight arrow over its end, pointing the way the path runs
// there. The path must not be empty, since its end point sets the tip.
void curvedArrow(QPainter& p, const QPainterPath& path, double width, QColor c) {
    p.save();
    p.setPen(QPen(c, width, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
    const double len = path.length();
    const QPointF tip = path.pointAtPercent(1.0);
    // The arrow's direction is taken from a point three line widths before the end; for width 5
    // that is 15 pixels back. The max() falls back to the start of the path when the curve is
    // shorter than that.
    const QPointF back = path.pointAtPercent(path.percentAtLength(std::max(0.0, len - width * 3)));
    // The tip is pushed beyond the path's end by 0.6 of that last stretch, about 9 pixels for
    // width 5, so the head sits past the stroke and not on top of it.
    arrowLine(p, back, tip + (tip - back) * 0.6, width, c);
    p.restore();
}

void motionArrow(QPainter& p, QPointF a, QPointF b) {
    arrowLine(p, a, b, 5, QColor(255, 255, 255, 190));
}

// With a road 84 wide, a lane's middle lies 21 from the centre line. That gives x = 261 for our
// car, y = 159 for a car from the right and y = 201 for one from the left, all keeping to the
// right.
void equalJunction(QPainter& p, bool fromRight) {
    junctionBase(p, QPointF(240, 180), 84);
    carTop(p, QPointF(261, 300), 0, QColor(210, 40, 40));
    motionArrow(p, QPointF(261, 262), QPointF(261, 205));
    if (fromRight) {
        carTop(p, QPointF(380, 159), -90, QColor(40, 90, 200));
        motionArrow(p, QPointF(343, 159), QPointF(295, 159));
    } else {
        carTop(p, QPointF(100, 201), 90, QColor(40, 90, 200));
        motionArrow(p, QPointF(137, 201), QPointF(185, 201));
    }
}

// The scale sweeps 270 degrees clockwise, from 225 at the lower left to -45 at the lower right.
// needleDeg is an angle on that scale and not a reading: on a dial marked 0 to 240, 150 degrees
// reads (225 - 150) / 270 * 240, about 67.
void dashboardGauge(QPainter& p, QPointF c, double r, double needleDeg, const QStringList& labels) {
    p.save();
    QRadialGradient g(c, r);
    g.setColorAt(0, QColor(34, 36, 40));
    g.setColorAt(1, QColor(16, 17, 19));
    p.setPen(QPen(QColor(150, 152, 156), 3));
    p.setBrush(g);
    p.drawEllipse(c, r, r);
    for (int i = 0; i <= 20; ++i) {
        const double a = qDegreesToRadians(225.0 - i * 13.5);
        // The sine is negated because y grows downwards on the canvas while the angles run
        // anticlockwise.
        const QPointF dir(std::cos(a), -std::sin(a));
        // Every fifth tick is longer and thicker. Five steps of 13.5 degrees make the 67.5 between
        // labels, so long ticks and labels line up as long as there are five labels.
        p.setPen(QPen(QColor(230, 230, 230), i % 5 == 0 ? 3 : 1.5));
        p.drawLine(c + dir * r * (i % 5 == 0 ? 0.78 : 0.85), c + dir * r * 0.93);
    }
    for (int i = 0; i < labels.size(); ++i) {
        const double a = qDegreesToRadians(225.0 - i * 67.5);
        const QPointF at = c + QPointF(std::cos(a), -std::sin(a)) * r * 0.62;
        text(p, QRectF(at.x() - 20, at.y() - 10, 40, 20), labels[i], 13, QColor(230, 230, 230));
    }
    const double a = qDegreesToRadians(needleDeg);
    p.setPen(QPen(QColor(255, 80, 40), 4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(c, c + QPointF(std::cos(a), -std::sin(a)) * r * 0.8);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(60, 60, 64));
    // The hub is drawn after the needle to cover its inner end.
    p.drawEllipse(c, 8, 8);
    p.restore();
}

// The base point is the middle of the lower edge and side is the edge length, so the height is
// side * 0.866: a side of 22 stands about 19 pixels tall. The thick outline is centred on these
// edges and reaches 0.08 of the side beyond them. The middle stays unfilled and shows the scene
// behind.
void warningTriangleObject(QPainter& p, QPointF base, double side) {
    const double h = side * std::sqrt(3.0) / 2;
    const QPolygonF outer{QPointF(base.x(), base.y() - h), QPointF(base.x() - side / 2, base.y()),
                          QPointF(base.x() + side / 2, base.y())};
    p.save();
    p.setPen(QPen(QColor(40, 40, 40), side * 0.04));
    p.drawLine(QPointF(base.x() - side * 0.35, base.y() + side * 0.08),
               QPointF(base.x() + side * 0.35, base.y() + side * 0.08));
    p.setPen(QPen(QColor(230, 20, 30), side * 0.16, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPolygon(outer);
    p.restore();
}

// Fills the whole canvas, so it has to come before anything else in a scene. An empty subtitle is
// left out.
void placeholder(QPainter& p, QColor top, QColor bottom, const QString& title,
                 const QString& subtitle, QColor ink) {
    QLinearGradient g(0, 0, 0, kHeight);
    g.setColorAt(0, top);
    g.setColorAt(1, bottom);
    p.fillRect(QRectF(0, 0, kWidth, kHeight), g);
    text(p, QRectF(0, 110, kWidth, 80), title, 46, ink, true);
    if (!subtitle.isEmpty())
        text(p, QRectF(20, 190, kWidth - 40, 40), subtitle, 20, ink);
}

// The order here is the order on the contact sheets. The callbacks run long after this function
// has returned, so they must not hold references to its locals; helper lambdas inside a scene may
// capture by reference because they are used within the same call.
const std::vector<Picture> buildQuestionPictures() {
    std::vector<Picture> pics;
    // Names are read as Latin-1, so keep them to plain letters. They become file names in the
    // output and are the names the question tables may refer to, so renaming a picture means
    // changing the tables too.
    auto add = [&](const char* name, std::function<void(QPainter&)> f) {
        pics.push_back({QString::fromLatin1(name), std::move(f)});
    };

    // ---- road signs on a post ------------------------------------------------
    for (const QString& sid : signIds())
        pics.push_back(
            {QStringLiteral("znak_%1.jpg").arg(sid), [sid](QPainter& p) { signScene(p, sid); }});

    // ---- junctions from above ------------------------------------------------
    add("skrzyzowanie1.jpg", [](QPainter& p) { equalJunction(p, true); });
    add("skrzyzowanie2.jpg", [](QPainter& p) { equalJunction(p, false); });
    add("skrzyzowanie3.jpg", [](QPainter& p) { // signal-controlled, turning left
        junctionBase(p, QPointF(240, 180), 84);
        // The last argument picks the lit lamp: 0 is red, 1 yellow and 2 green.
        trafficLightIcon(p, QRectF(292, 232, 16, 44), 2);
        trafficLightIcon(p, QRectF(172, 84, 16, 44), 2);
        carTop(p, QPointF(261, 300), 0, QColor(210, 40, 40), -1);
        QPainterPath turn;
        turn.moveTo(261, 262);
        // The last control point has the same y as the end point, so the curve arrives level and
        // the arrowhead points straight left.
        turn.cubicTo(261, 200, 240, 190, 180, 190);
        curvedArrow(p, turn, 5, QColor(255, 255, 255, 190));
        carTop(p, QPointF(219, 62), 180, QColor(230, 230, 230));
        motionArrow(p, QPointF(219, 100), QPointF(219, 152));
    });
    add("skrzyzowanie4.jpg", [](QPainter& p) { // roundabout
        p.fillRect(QRectF(0, 0, kWidth, kHeight), col::grass);
        const QPointF c(240, 180);
        p.setPen(Qt::NoPen);
        // Layers go from large to small: the two roads and the 118 circle form one asphalt area,
        // then the 60 circle of the island's rim and the 54 circle of grass cover its middle.
        p.setBrush(col::asphalt);
        p.drawRect(QRectF(198, -10, 84, 380));
        p.drawRect(QRectF(-10, 138, 500, 84));
        p.drawEllipse(c, 118, 118);
        p.setBrush(QColor(200, 196, 188));
        p.drawEllipse(c, 60, 60);
        p.setBrush(QColor(96, 150, 70));
        p.drawEllipse(c, 54, 54);
        // Lies at 180 + 118, the lower edge of the ring, and spans just the right half of the
        // road, where our car enters.
        dashedSegment(p, QPointF(240, 298), QPointF(282, 298), 4, 6, 5);
        dashedSegment(p, QPointF(240, 320), QPointF(240, 370), 3, 16, 12);
        dashedSegment(p, QPointF(240, 40), QPointF(240, -10), 3, 16, 12);
        dashedSegment(p, QPointF(100, 180), QPointF(-10, 180), 3, 16, 12);
        dashedSegment(p, QPointF(380, 180), QPointF(490, 180), 3, 16, 12);
        signOnPost(p, QStringLiteral("a7"), QPointF(318, 262), 34, 330);
        sign(p, QStringLiteral("c12"), QPointF(318, 298), 32);
        carTop(p, QPointF(261, 330), 0, QColor(210, 40, 40));
        // 225 degrees is the lower left of the ring, and radius 88 is close to the middle between
        // 60 and 118, which puts the car near (178, 242). Its heading of 135 points down and to
        // the right, along the ring in anticlockwise traffic.
        const double a = qDegreesToRadians(225.0);
        carTop(p, c + QPointF(std::cos(a), -std::sin(a)) * 88, 135, QColor(40, 90, 200));
    });
    add("skrzyzowanie5.jpg", [](QPainter& p) { // T-junction, give way
        // The arm that is switched off is the one straight ahead; the cars use the lower, left and
        // right arms.
        bool arms[4] = {false, true, true, true};
        junctionBase(p, QPointF(240, 150), 84, arms);
        dashedSegment(p, QPointF(240, 198), QPointF(282, 198), 4, 6, 5);
        signOnPost(p, QStringLiteral("a7"), QPointF(306, 222), 38, 250);
        carTop(p, QPointF(261, 290), 0, QColor(210, 40, 40));
        carTop(p, QPointF(90, 171), 90, QColor(40, 90, 200));
        motionArrow(p, QPointF(126, 171), QPointF(176, 171));
        carTop(p, QPointF(410, 129), -90, QColor(240, 200, 40));
        motionArrow(p, QPointF(373, 129), QPointF(323, 129));
    });

    // ---- roads from the driver's seat ----------------------------------------
    add("droga1.jpg", [](QPainter& p) { openRoad(p, Persp{}, false); });
    add("droga2.jpg", [](QPainter& p) { // solid centre line, car ahead
        const Persp v = tele(300);
        openRoad(p, v, true);
        carRear(p, v, 2.0, 24, QColor(60, 110, 190));
    });
    add("droga3.jpg", [](QPainter& p) { // night, oncoming car
        const Persp v = tele(300);
        skyAndGround(p, v.horizon, true);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(230, 230, 255));
        // Stars are painted before the road and the car, so they cannot show through them.
        for (auto [x, y] :
             {std::pair{40, 30}, {120, 62}, {200, 22}, {300, 48}, {380, 18}, {440, 80}, {90, 110}})
            p.drawEllipse(QPointF(x, y), 1.3, 1.3);
        roadSurface(p, v, -4.2, 4.2, QColor(40, 42, 46));
        // The glow fades out 260 pixels from a point below our lane. The polygon cuts it to the
        // road from offset -1.5 to 4.2, so no light falls on the verge.
        QRadialGradient beam(QPointF(270, 370), 260);
        beam.setColorAt(0, QColor(255, 250, 220, 150));
        beam.setColorAt(1, QColor(255, 250, 220, 0));
        p.setBrush(beam);
        p.drawPolygon(QPolygonF{v.at(-1.5, 3), v.at(4.2, 3), v.at(4.2, 60), v.at(-1.5, 60)});
        roadLine(p, v, -3.9, false, QColor(150, 150, 150));
        roadLine(p, v, 3.9, false, QColor(170, 170, 170));
        roadLine(p, v, 0, true, QColor(190, 190, 190));
        carFrontLit(p, v, -2.0, 55);
    });
    add("droga4.jpg", [](QPainter& p) { // fog
        const Persp v = tele(300);
        openRoad(p, v, false);
        carRear(p, v, 2.0, 30, QColor(90, 90, 100), true);
        // Laid over the finished scene. The veil is nearly opaque from the top down to 0.42 of the
        // height and thins towards the bottom, so near road stays visible while the distance
        // fades.
        QLinearGradient fog(0, 0, 0, kHeight);
        fog.setColorAt(0, QColor(225, 228, 230, 245));
        fog.setColorAt(0.42, QColor(225, 228, 230, 235));
        fog.setColorAt(1, QColor(225, 228, 230, 90));
        p.fillRect(QRectF(0, 0, kWidth, kHeight), fog);
        // The rear lamps are painted after the fog so that they shine through it. Offsets 1.25 and
        // 2.75 are 0.75 to either side of the car at 2.0, and both use its distance of 30; move
        // them together with the car.
        for (double u : {1.25, 2.75}) {
            const QPointF c = v.at(u, 30) - QPointF(0, v.px(0.82, 30));
            QRadialGradient g(c, 14);
            g.setColorAt(0, QColor(255, 40, 30, 230));
            g.setColorAt(1, QColor(255, 40, 30, 0));
            p.setPen(Qt::NoPen);
            p.setBrush(g);
            p.drawEllipse(c, 14, 14);
        }
    });
    add("autostrada.jpg", [](QPainter& p) { // motorway, right lane
        Persp v = tele(260);
        // Moves the viewer sideways into the right lane, whose lines are at 3.75 and 7.5. The
        // lorry at 5.6 is therefore straight ahead, and the car at 1.9 is in the lane to our left.
        v.camU = 5.6;
        skyAndGround(p, v.horizon);
        for (auto [u, d] : {std::pair{-22.0, 120.0}, {16.0, 90.0}, {-24.0, 60.0}, {15.0, 40.0}})
            tree(p, v, u, d);
        roadSurface(p, v, -10.0, -1.2);
        roadSurface(p, v, 0.0, 10.0);
        roadLine(p, v, 0.3, false);
        roadLine(p, v, 3.75, true);
        roadLine(p, v, 7.5, false);
        roadLine(p, v, -1.5, false);
        roadLine(p, v, -5.2, true);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(170, 172, 176));
        const double uB = -0.6;
        // The barrier stands in the middle of the strip between the carriageways, from -1.2 to 0.
        // It runs from distance 3 to 3000, where its height of 0.75 has shrunk to almost nothing,
        // so a fixed 0.1 pixel is used at the far end.
        p.drawPolygon(QPolygonF{v.at(uB, 3), v.at(uB, 3000), v.at(uB, 3000) - QPointF(0, 0.1),
                                v.at(uB, 3) - QPointF(0, v.px(0.75, 3))});
        // The lorry at 48 is painted before the car at 26, so the nearer vehicle would cover it
        // where they meet.
        truckRear(p, v, 5.6, 48, QColor(30, 80, 160));
        carRear(p, v, 1.9, 26, QColor(200, 200, 205));
    });
    add("tunel.jpg", [](QPainter& p) {
        const Persp v = tele(260);
        skyAndGround(p, v.horizon);
        roadSurface(p, v, -4.2, 4.2);
        roadLine(p, v, -3.9, false);
        roadLine(p, v, 3.9, false);
        roadLine(p, v, 0, false);
        // The tunnel front stands at distance 22. Hill, wall and opening are painted over the full
        // road, hiding whatever lies beyond that distance.
        const double d = 22;
        const double ground = v.at(0, d).y();
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(104, 140, 76));
        p.drawPolygon(QPolygonF{{0, ground + 2},
                                {0, 120},
                                {60, 80},
                                {150, 48},
                                {240, 40},
                                {330, 50},
                                {420, 84},
                                {480, 120},
                                {480, ground + 2}});
        // The opening is a little wider than the road, 5.2 against 4.2 on either side, and 7 high.
        const double left = v.at(-5.2, d).x(), right = v.at(5.2, d).x();
        const double top = ground - v.px(7.0, d);
        p.setBrush(QColor(170, 168, 160));
        // Frames the opening by 16 pixels at the sides and top. The height adds 18 so that the
        // wall ends at ground + 2, level with the lower edge of the hill, and leaves no gap above
        // the road.
        p.drawRect(QRectF(left - 16, top - 16, right - left + 32, ground - top + 18));
        QPainterPath hole;
        hole.moveTo(left, ground);
        // The side walls rise straight to 0.3 of the opening's width below the top; two quadratic
        // curves then round the corners and meet at the middle.
        hole.lineTo(left, top + (right - left) * 0.3);
        hole.quadTo(left, top, (left + right) / 2, top);
        hole.quadTo(right, top, right, top + (right - left) * 0.3);
        hole.lineTo(right, ground);
        hole.closeSubpath();
        p.setBrush(QColor(14, 14, 16));
        p.drawPath(hole);
        p.setBrush(QColor(255, 214, 120));
        for (int i = 0; i < 7; ++i) {
            // Lamp pairs shrink by 0.72 per step, from 1 down to about 0.14 for the seventh. The
            // same factor pulls them together and lowers them, which makes the rows run into the
            // depth.
            const double k = std::pow(0.72, i);
            const double y = top + (right - left) * 0.14 + (1 - k) * (ground - top) * 0.35;
            const double dx = (right - left) * 0.36 * k;
            p.drawEllipse(QPointF((left + right) / 2 - dx, y), 3.5 * k + 0.8, 2.2 * k + 0.6);
            p.drawEllipse(QPointF((left + right) / 2 + dx, y), 3.5 * k + 0.8, 2.2 * k + 0.6);
        }
    });
    add("przejscie1.jpg", [](QPainter& p) { // zebra crossing with a pedestrian
        const Persp v = tele(300);
        skyAndGround(p, v.horizon);
        for (auto [u, d] : {std::pair{-12.0, 90.0}, {12.0, 60.0}, {-11.0, 40.0}})
            tree(p, v, u, d);
        roadSurface(p, v, -4.2, 4.2);
        roadLine(p, v, -3.9, false);
        roadLine(p, v, 3.9, false);
        roadLine(p, v, 0, true, col::white, 16);
        p.setPen(Qt::NoPen);
        p.setBrush(col::white);
        // Stripes are 0.5 wide and start 1.0 apart, from -3.7 to 3.3. That makes eight, the last
        // ending at 3.8, just inside the edge line at 3.9.
        for (double u = -3.7; u < 3.8; u += 1.0)
            p.drawPolygon(
                QPolygonF{v.at(u, 11), v.at(u + 0.5, 11), v.at(u + 0.5, 14.5), v.at(u, 14.5)});
        // The height is scaled for the same distance as the feet, 12.5, which lies within the
        // crossing's 11 to 14.5. Change both when moving the figure.
        const QPointF feet = v.at(1.2, 12.5);
        pedestrian(p, feet, v.px(1.75, 12.5), QColor(40, 50, 90));
        signOnPost(p, QStringLiteral("d6"), QPointF(v.at(5.0, 10.5).x(), feet.y() - 100), 46,
                   v.at(5.0, 10.5).y());
    });
    add("przejazd1.jpg", [](QPainter& p) { // level crossing, barriers down
        const Persp v = tele(300);
        skyAndGround(p, v.horizon);
        roadSurface(p, v, -4.2, 4.2);
        roadLine(p, v, -3.9, false);
        roadLine(p, v, 3.9, false);
        roadLine(p, v, 0, false, col::white, 3);
        for (auto [u, dd] : {std::pair{-12.0, 60.0}, {12.0, 40.0}, {-13.0, 28.0}})
            tree(p, v, u, dd);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(120, 104, 90));
        // The track bed reaches 60 to either side so that it runs off the picture, and it is
        // painted over the road, whose lines would otherwise cross the rails.
        p.drawPolygon(QPolygonF{v.at(-60, 11.2), v.at(60, 11.2), v.at(60, 14.4), v.at(-60, 14.4)});
        p.setBrush(QColor(80, 60, 40));
        // Seven strips, from 11.4 to 14.1; the last ends at 14.28, still within the bed's far edge
        // of 14.4.
        for (double d = 11.4; d < 14.3; d += 0.45)
            p.drawPolygon(
                QPolygonF{v.at(-60, d), v.at(60, d), v.at(60, d + 0.18), v.at(-60, d + 0.18)});
        p.setPen(QPen(QColor(200, 200, 205), 2));
        for (double d : {12.1, 13.6})
            p.drawLine(v.at(-60, d), v.at(60, d));
        // half barriers on both sides
        auto barrier = [&](double uPivot, double uEnd, double d) {
            // Draws a post and a boom at height 1.0 with sizes scaled to distance d. The eight
            // bands start with red at the pivot, and flat caps keep a band from running into its
            // neighbour.
            const QPointF a = v.at(uPivot, d) - QPointF(0, v.px(1.0, d));
            const QPointF b = v.at(uEnd, d) - QPointF(0, v.px(1.0, d));
            p.setPen(QPen(QColor(90, 90, 90), v.px(0.18, d)));
            p.drawLine(v.at(uPivot, d), a);
            const int n = 8;
            for (int i = 0; i < n; ++i) {
                p.setPen(
                    QPen(i % 2 ? col::white : col::red, v.px(0.14, d), Qt::SolidLine, Qt::FlatCap));
                p.drawLine(a + (b - a) * (double(i) / n), a + (b - a) * (double(i + 1) / n));
            }
        };
        // The far barrier is painted first so that the near one covers it. Each boom reaches 0.2
        // past the centre line from its own side.
        barrier(-5.0, 0.2, 16);
        barrier(5.0, -0.2, 9.5);
        // road signal lights; a crossing with half barriers has no St Andrew's cross
        const double d = 8.0, u = 5.4;
        const QPointF base = v.at(u, d);
        // Pixels per unit at the signal's distance. The sizes below are multiplied by it, so the
        // signal keeps its proportions if it is moved.
        const double s = v.px(1, d);
        p.setPen(QPen(QColor(90, 90, 90), 0.14 * s));
        p.drawLine(base, base - QPointF(0, 2.6 * s));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(30, 30, 30));
        p.drawRoundedRect(QRectF(base.x() - 0.55 * s, base.y() - 2.35 * s, 1.1 * s, 0.45 * s),
                          0.1 * s, 0.1 * s);
        // Just the left lamp is lit: glow first, then the bright disc over it. The right lamp gets
        // the dark colour, as at one moment of alternate flashing.
        QRadialGradient glow(QPointF(base.x() - 0.28 * s, base.y() - 2.12 * s), 0.6 * s);
        glow.setColorAt(0, QColor(255, 60, 40, 220));
        glow.setColorAt(1, QColor(255, 60, 40, 0));
        p.setBrush(glow);
        p.drawEllipse(QPointF(base.x() - 0.28 * s, base.y() - 2.12 * s), 0.6 * s, 0.6 * s);
        p.setBrush(QColor(255, 60, 40));
        p.drawEllipse(QPointF(base.x() - 0.28 * s, base.y() - 2.12 * s), 0.17 * s, 0.17 * s);
        p.setBrush(QColor(80, 20, 18));
        p.drawEllipse(QPointF(base.x() + 0.28 * s, base.y() - 2.12 * s), 0.17 * s, 0.17 * s);
    });
    add("sygnal_czerwony.jpg", [](QPainter& p) {
        skyAndGround(p, 300);
        p.fillRect(QRectF(232, 290, 16, 70), QColor(70, 72, 76));
        trafficLightIcon(p, QRectF(195, 30, 90, 260), 0);
    });
    add("sygnal_strzalka.jpg", [](QPainter& p) {
        skyAndGround(p, 300);
        // The post is centred at x = 210, as is the signal housing of 165 + 45. It starts at y =
        // 290, where the housing ends.
        p.fillRect(QRectF(202, 290, 16, 70), QColor(70, 72, 76));
        trafficLightIcon(p, QRectF(165, 30, 90, 260), 0);
        p.setPen(QPen(QColor(10, 10, 10), 1));
        p.setBrush(QColor(34, 34, 34));
        p.drawRoundedRect(QRectF(260, 42, 74, 74), 12, 12);
        // The glow's radius of 44 is larger than half the 74 pixel box, so some light spills over
        // its edge.
        QRadialGradient g(QPointF(297, 79), 44);
        g.setColorAt(0, QColor(40, 230, 80, 110));
        g.setColorAt(1, QColor(40, 230, 80, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        p.drawEllipse(QPointF(297, 79), 44, 44);
        arrowLine(p, QPointF(274, 79), QPointF(322, 79), 9, QColor(40, 230, 80));
    });

    // ---- other scenes --------------------------------------------------------
    add("pierwsza_pomoc.jpg", [](QPainter& p) {
        skyAndGround(p, 140);
        p.fillRect(QRectF(0, 150, kWidth, 40), QColor(110, 112, 116));
        warningTriangleObject(p, QPointF(70, 186), 22);
        carSide(p, 330, 186, 22, QColor(150, 40, 40));
        p.save();
        p.translate(350, 300);
        // The figure is drawn upright from its feet and turned a quarter anticlockwise, so it lies
        // with the feet at (350, 300) and the head to the left, near x = 180.
        p.rotate(-90);
        pedestrian(p, QPointF(0, 0), 170, QColor(50, 70, 140), 0.25);
        p.restore();
        // helper kneeling at the casualty's side, hands on the chest
        p.setPen(QPen(QColor(190, 60, 40), 13, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
        // One thick line with round joints forms the helper's leg, thigh and trunk; the next line
        // is the arm, ending above the chest of the lying figure. The points are fixed pixels and
        // must move with that figure.
        p.drawPolyline(QPolygonF{{312, 288}, {268, 286}, {272, 240}, {238, 196}});
        p.drawLine(QPointF(240, 202), QPointF(224, 286));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(190, 60, 40));
        p.drawEllipse(QPointF(226, 178), 15, 15);
        // first-aid kit
        p.setBrush(QColor(0, 140, 80));
        p.drawRoundedRect(QRectF(380, 260, 70, 52), 6, 6);
        p.setBrush(col::white);
        p.drawRect(QRectF(407, 268, 16, 36));
        p.drawRect(QRectF(397, 278, 36, 16));
    });
    add("trojkat.jpg", [](QPainter& p) {
        const Persp v = tele(400);
        openRoad(p, v, false);
        carRear(p, v, 2.0, 26, QColor(150, 40, 40), false, true);
        // Same lane offset as the car but at distance 9 instead of 26, so the triangle is nearer
        // to the viewer and is painted last.
        const QPointF b = v.at(2.0, 9);
        warningTriangleObject(p, b, v.px(0.8, 9));
    });
    add("kokpit.jpg", [](QPainter& p) {
        QLinearGradient g(0, 0, 0, kHeight);
        g.setColorAt(0, QColor(48, 50, 54));
        g.setColorAt(1, QColor(18, 19, 21));
        p.fillRect(QRectF(0, 0, kWidth, kHeight), g);
        // On these scales the needles read about 67 of 240 at 150 degrees and, on the second dial,
        // about 3.1 of 8 at 120 degrees.
        dashboardGauge(p, QPointF(140, 160), 95, 150,
                       {QStringLiteral("0"), QStringLiteral("60"), QStringLiteral("120"),
                        QStringLiteral("180"), QStringLiteral("240")});
        dashboardGauge(p, QPointF(340, 160), 95, 120,
                       {QStringLiteral("0"), QStringLiteral("2"), QStringLiteral("4"),
                        QStringLiteral("6"), QStringLiteral("8")});
        // warning lamps: battery, brake, ABS
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(230, 40, 30));
        p.drawRect(QRectF(176, 292, 30, 18));
        p.drawRect(QRectF(181, 288, 6, 4));
        p.drawRect(QRectF(195, 288, 6, 4));
        p.setPen(QPen(QColor(230, 40, 30), 3));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QPointF(240, 300), 12, 12);
        // drawArc counts in sixteenths of a degree, anticlockwise from the right. This arc runs
        // from 120 to 240 degrees and the next from -60 to 60, which makes the brackets left and
        // right of the circle.
        p.drawArc(QRectF(222, 284, 36, 32), 120 * 16, 120 * 16);
        p.drawArc(QRectF(222, 284, 36, 32), -60 * 16, 120 * 16);
        text(p, QRectF(228, 288, 24, 24), QStringLiteral("!"), 16, QColor(230, 40, 30), true);
        p.setPen(QPen(QColor(255, 170, 0), 3));
        p.drawEllipse(QPointF(300, 300), 17, 14);
        text(p, QRectF(280, 288, 40, 24), QStringLiteral("ABS"), 11, QColor(255, 170, 0), true);
        p.setPen(QPen(QColor(24, 24, 26), 26, Qt::SolidLine, Qt::RoundCap));
        // The rim of the steering wheel: the upper 120 degrees of an ellipse centred at y = 400,
        // below the picture. The warning lamps at y = 300 show inside it.
        p.drawArc(QRectF(60, 250, 360, 300), 30 * 16, 120 * 16);
    });
    add("kokpit3.jpg", [](QPainter& p) { // the same warning lamps while driving faster
        QLinearGradient g(0, 0, 0, kHeight);
        g.setColorAt(0, QColor(64, 58, 52));
        g.setColorAt(1, QColor(18, 19, 21));
        p.fillRect(QRectF(0, 0, kWidth, kHeight), g);
        // Faster than in the other cockpit: 95 degrees reads about 116 of 240, and the second dial
        // at 80 degrees about 4.3 of 8.
        dashboardGauge(p, QPointF(140, 160), 95, 95,
                       {QStringLiteral("0"), QStringLiteral("60"), QStringLiteral("120"),
                        QStringLiteral("180"), QStringLiteral("240")});
        dashboardGauge(p, QPointF(340, 160), 95, 80,
                       {QStringLiteral("0"), QStringLiteral("2"), QStringLiteral("4"),
                        QStringLiteral("6"), QStringLiteral("8")});
        // warning lamps: battery, brake, ABS
        p.setPen(Qt::NoPen);
        // The lamp coordinates repeat those of kokpit.jpg. A change to one picture has to be made
        // in the other if they are to show the same lamps.
        p.setBrush(QColor(230, 40, 30));
        p.drawRect(QRectF(176, 292, 30, 18));
        p.drawRect(QRectF(181, 288, 6, 4));
        p.drawRect(QRectF(195, 288, 6, 4));
        p.setPen(QPen(QColor(230, 40, 30), 3));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QPointF(240, 300), 12, 12);
        p.drawArc(QRectF(222, 284, 36, 32), 120 * 16, 120 * 16);
        p.drawArc(QRectF(222, 284, 36, 32), -60 * 16, 120 * 16);
        text(p, QRectF(228, 288, 24, 24), QStringLiteral("!"), 16, QColor(230, 40, 30), true);
        p.setPen(QPen(QColor(255, 170, 0), 3));
        p.drawEllipse(QPointF(300, 300), 17, 14);
        text(p, QRectF(280, 288, 40, 24), QStringLiteral("ABS"), 11, QColor(255, 170, 0), true);
        p.setPen(QPen(QColor(24, 24, 26), 26, Qt::SolidLine, Qt::RoundCap));
        p.drawArc(QRectF(60, 250, 360, 300), 30 * 16, 120 * 16);
    });
    add("rowerzysta.jpg", [](QPainter& p) {
        const Persp v = tele(300);
        openRoad(p, v, false);
        cyclistRear(p, v, 3.0, 12);
    });
    add("ciezarowka1.jpg", [](QPainter& p) {
        QLinearGradient g(0, 0, 0, kHeight);
        g.setColorAt(0, QColor(236, 242, 248));
        g.setColorAt(1, QColor(206, 214, 222));
        p.fillRect(QRectF(0, 0, kWidth, kHeight), g);
        p.fillRect(QRectF(0, 280, kWidth, 4), QColor(90, 90, 90));
        // At 36 pixels per metre the lorry is 10 m long and 4 m high, 360 by 144 pixels. The
        // dimension lines below depend on that: 80 to 440 across and 280 to 136 up.
        truckSide(p, 80, 280, 36, QColor(200, 40, 40));
        dimension(p, QPointF(80, 310), QPointF(440, 310), QStringLiteral("długość"));
        dimension(p, QPointF(52, 280), QPointF(52, 136), QStringLiteral("wysokość"));
    });
    add("ciezarowka2.jpg", [](QPainter& p) {
        QLinearGradient g(0, 0, 0, kHeight);
        g.setColorAt(0, QColor(236, 242, 248));
        g.setColorAt(1, QColor(206, 214, 222));
        p.fillRect(QRectF(0, 0, kWidth, kHeight), g);
        p.fillRect(QRectF(0, 260, kWidth, 4), QColor(90, 90, 90));
        tractorSemiSide(p, 25, 260, 26, QColor(30, 80, 160));
        // The line is 429 pixels long, which is 16.5 m at the vehicle's scale of 26 pixels per
        // metre. It has to follow any change of scale or position.
        dimension(p, QPointF(25, 300), QPointF(454, 300), QStringLiteral("długość zespołu"));
    });
    add("tachograf.jpg", [](QPainter& p) {
        QLinearGradient g(0, 0, 0, kHeight);
        g.setColorAt(0, QColor(60, 62, 66));
        g.setColorAt(1, QColor(30, 31, 34));
        p.fillRect(QRectF(0, 0, kWidth, kHeight), g);
        p.setPen(QPen(QColor(150, 152, 156), 3));
        p.setBrush(QColor(28, 28, 30));
        p.drawRoundedRect(QRectF(50, 110, 380, 140), 8, 8);
        text(p, QRectF(50, 80, 380, 26), QStringLiteral("TACHOGRAF CYFROWY"), 16,
             QColor(220, 220, 220), true);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(150, 190, 130));
        p.drawRect(QRectF(76, 128, 210, 56));
        text(p, QRectF(84, 130, 200, 26), QStringLiteral("12:34   ◉ 04h15"), 17, QColor(20, 40, 20),
             true, Qt::AlignLeft | Qt::AlignVCenter);
        text(p, QRectF(84, 156, 200, 26), QStringLiteral("1 ▶ 0h45   2 ▷"), 17, QColor(20, 40, 20),
             false, Qt::AlignLeft | Qt::AlignVCenter);
        p.setBrush(QColor(70, 72, 76));
        // Four buttons in two columns and two rows; i = 3 lands at (362, 160).
        for (int i = 0; i < 4; ++i)
            p.drawRoundedRect(QRectF(306 + (i % 2) * 56, 128 + (i / 2) * 32, 46, 24), 5, 5);
        p.setBrush(QColor(8, 8, 8));
        p.drawRect(QRectF(76, 208, 150, 10));
        p.drawRect(QRectF(250, 208, 150, 10));
        text(p, QRectF(76, 220, 150, 22), QStringLiteral("1"), 14, QColor(200, 200, 200), true);
        text(p, QRectF(250, 220, 150, 22), QStringLiteral("2"), 14, QColor(200, 200, 200), true);
    });
    add("tablica_adr.jpg", [](QPainter& p) {
        skyAndGround(p, 250);
        p.fillRect(QRectF(0, 300, kWidth, 60), QColor(100, 102, 106));
        p.setPen(QPen(QColor(150, 150, 145), 2));
        p.setBrush(QColor(226, 226, 220));
        p.drawRect(QRectF(90, 20, 300, 230));
        p.drawLine(QPointF(240, 24), QPointF(240, 246));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(50, 50, 50));
        p.drawRect(QRectF(80, 250, 320, 24));
        p.setBrush(QColor(25, 25, 25));
        p.drawRect(QRectF(100, 274, 70, 40));
        p.drawRect(QRectF(310, 274, 70, 40));
        p.setBrush(QColor(200, 30, 30));
        p.drawRect(QRectF(86, 254, 40, 16));
        p.drawRect(QRectF(354, 254, 40, 16));
        p.setPen(QPen(col::black, 5));
        p.setBrush(col::orange);
        p.drawRect(QRectF(175, 150, 130, 92));
        // Splits the plate at its middle, y = 196. The two number boxes end and begin at that
        // line.
        p.drawLine(QPointF(175, 196), QPointF(305, 196));
        text(p, QRectF(175, 152, 130, 44), QStringLiteral("33"), 34, col::black, true);
        text(p, QRectF(175, 197, 130, 44), QStringLiteral("1203"), 34, col::black, true);
    });
    add("sprzeg.jpg", [](QPainter& p) {
        QLinearGradient g(0, 0, 0, kHeight);
        g.setColorAt(0, QColor(70, 72, 76));
        g.setColorAt(1, QColor(40, 41, 44));
        p.fillRect(QRectF(0, 0, kWidth, kHeight), g);
        p.fillRect(QRectF(0, 300, kWidth, 60), QColor(30, 30, 32));
        auto hose = [&](QPointF head, QColor c, double bend) {
            // The hose starts inside the coupling head and ends 260 above it, at y = -10 for the
            // heads used here, so it leaves through the top edge. The head is painted afterwards
            // and hides its lower end. Opposite signs of bend make the two hoses mirror images.
            QPainterPath path;
            path.moveTo(head + QPointF(0, -18));
            path.cubicTo(head + QPointF(bend, -120), head + QPointF(-bend, -160),
                         head + QPointF(bend * 0.3, -260));
            p.setPen(QPen(c.darker(115), 14, Qt::SolidLine, Qt::RoundCap));
            p.setBrush(Qt::NoBrush);
            p.drawPath(path);
            p.setPen(QPen(QColor(20, 20, 20), 2));
            p.setBrush(QColor(150, 152, 156));
            p.drawRoundedRect(QRectF(head.x() - 40, head.y() - 22, 80, 44), 10, 10);
            p.setBrush(c);
            p.drawEllipse(head, 17, 17);
            p.setBrush(QColor(30, 30, 30));
            p.drawEllipse(head, 6, 6);
        };
        hose(QPointF(160, 250), QColor(220, 30, 30), 60);
        hose(QPointF(320, 250), QColor(245, 200, 20), -60);
        QPainterPath cable;
        cable.moveTo(240, 270);
        cable.cubicTo(260, 180, 210, 120, 240, 0);
        p.setPen(QPen(QColor(15, 15, 15), 8, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        p.drawPath(cable);
    });
    add("martwe_pole.jpg", [](QPainter& p) {
        p.fillRect(QRectF(0, 0, kWidth, kHeight), col::grass);
        p.fillRect(QRectF(110, 0, 260, kHeight), col::asphalt);
        p.fillRect(QRectF(370, 0, 30, kHeight), QColor(196, 192, 184));
        dashedSegment(p, QPointF(240, -10), QPointF(240, 370), 3, 18, 14);
        // areas the driver cannot see, directly or in the mirrors
        const QPolygonF zones[] = {QPolygonF{{324, 100}, {368, 116}, {368, 236}, {324, 236}},
                                   QPolygonF(QRectF(284, 44, 38, 46)),
                                   QPolygonF(QRectF(284, 250, 38, 70)),
                                   QPolygonF{{282, 130}, {258, 148}, {258, 200}, {282, 200}}};
        // Two passes over the zones: a translucent yellow first, then a hatch, which is
        // see-through between its lines and so needs the yellow beneath it.
        for (const QBrush& b :
             {QBrush(QColor(255, 236, 120, 110)), QBrush(QColor(255, 150, 0), Qt::BDiagPattern)}) {
            p.setPen(QPen(QColor(255, 150, 0), 2, Qt::DashLine));
            p.setBrush(b);
            for (const QPolygonF& z : zones)
                p.drawPolygon(z);
        }
        // Vehicles come after the zones so that the colouring does not cover them.
        truckTop(p, QPointF(303, 94), 0, QColor(30, 80, 160));
        p.save();
        // Moving the origin before scaling enlarges the cyclist around its own position, (346,
        // 168), inside the zone on the right of the lorry.
        p.translate(346, 168);
        p.scale(1.4, 1.4);
        cyclistTop(p, QPointF(0, 0), 0);
        p.restore();
        carTop(p, QPointF(175, 220), 180, QColor(200, 200, 205));
    });
    add("wiadukt.jpg", [](QPainter& p) {
        const Persp v = tele(300);
        openRoad(p, v, false, false);
        const double d = 15;
        const double ground = v.at(0, d).y();
        // The lower edge of the bridge is 3.5 above the road at distance 15 and the deck is 1.4
        // thick. Both are measured at the same distance as the pillars, so they join.
        const double bottom = ground - v.px(3.5, d), top = bottom - v.px(1.4, d);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(170, 168, 160));
        for (double u : {-6.0, 6.0})
            p.drawRect(
                QRectF(v.at(u, d).x() - v.px(0.5, d), bottom, v.px(1.0, d), ground - bottom));
        p.setBrush(QColor(186, 184, 176));
        p.drawRect(QRectF(0, top, kWidth, bottom - top));
        p.setBrush(QColor(120, 120, 116));
        p.drawRect(QRectF(0, top - 6, kWidth, 6));
        sign(p, QStringLiteral("b16"), QPointF(240, (top + bottom) / 2), 62);
    });
    add("zjazd.jpg", [](QPainter& p) {
        QLinearGradient g(0, 0, 0, kHeight);
        g.setColorAt(0, QColor(104, 160, 222));
        g.setColorAt(1, QColor(206, 228, 246));
        p.fillRect(QRectF(0, 0, kWidth, kHeight), g);
        const QPointF a(0, 150), b(480, 300);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(110, 160, 80));
        p.drawPolygon(QPolygonF{a, b, {480, 360}, {0, 360}});
        p.setBrush(col::asphalt);
        p.drawPolygon(QPolygonF{a, b, b + QPointF(0, 14), a + QPointF(0, 14)});
        // The slope falls 150 over 480, about 17.4 degrees. As y grows downwards, the positive
        // angle turns the lorry clockwise, nose down to the right.
        const double ang = qRadiansToDegrees(std::atan2(b.y() - a.y(), b.x() - a.x()));
        p.save();
        // Puts the origin 45 percent along the slope, at (216, 217.5), and 4 pixels down into the
        // road strip so that the wheels do not stand on its upper edge.
        p.translate(a + (b - a) * 0.45 + QPointF(0, 4));
        p.rotate(ang);
        // At 14 pixels per metre the lorry is 140 long, so starting at -70 centres it on the
        // origin.
        truckSide(p, -70, 0, 14, QColor(200, 40, 40));
        p.restore();
        signOnPost(p, QStringLiteral("a22"), QPointF(70, 60), 80, 156);
    });
    add("gasnica.jpg", [](QPainter& p) {
        QLinearGradient g(0, 0, 0, kHeight);
        g.setColorAt(0, QColor(236, 240, 244));
        g.setColorAt(1, QColor(200, 206, 212));
        p.fillRect(QRectF(0, 0, kWidth, kHeight), g);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 0, 0, 40));
        p.drawEllipse(QRectF(186, 318, 110, 20));
        // The gradient spans exactly the body's width, 196 to 284, with dark edges and a bright
        // band at 0.4 to make it look round. Move its ends with the body.
        QLinearGradient body(196, 0, 284, 0);
        body.setColorAt(0, QColor(150, 10, 10));
        body.setColorAt(0.4, QColor(235, 40, 40));
        body.setColorAt(1, QColor(140, 10, 10));
        p.setBrush(body);
        p.drawRoundedRect(QRectF(196, 100, 88, 226), 30, 30);
        p.setBrush(QColor(245, 245, 240));
        p.drawRect(QRectF(204, 170, 72, 90));
        text(p, QRectF(204, 176, 72, 24), QStringLiteral("GAŚNICA"), 12, QColor(180, 20, 20), true);
        text(p, QRectF(204, 204, 72, 20), QStringLiteral("proszkowa"), 10, col::black);
        p.setBrush(QColor(60, 60, 60));
        p.drawRect(QRectF(226, 70, 28, 34));
        p.drawPolygon(QPolygonF{{236, 72}, {300, 60}, {300, 70}, {250, 84}});
        p.drawPolygon(QPolygonF{{230, 84}, {190, 96}, {190, 104}, {232, 94}});
        p.setBrush(col::white);
        p.drawEllipse(QPointF(268, 92), 9, 9);
        QPainterPath hose;
        hose.moveTo(230, 90);
        hose.cubicTo(160, 120, 160, 260, 180, 300);
        p.setPen(QPen(QColor(20, 20, 20), 8, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        p.drawPath(hose);
    });
    add("samochod_przyczepa.jpg", [](QPainter& p) {
        skyAndGround(p, 220);
        p.fillRect(QRectF(0, 250, kWidth, 50), col::asphalt);
        dashedSegment(p, QPointF(0, 296), QPointF(480, 296), 3, 20, 14);
        carSide(p, 250, 278, 40, QColor(40, 90, 200));
        // The trailer starts 3.6 m, or 144 pixels, behind the rear of the car, using the same
        // scale of 40.
        trailerSide(p, 250 - 3.6 * 40, 278, 40);
    });
    add("holowanie.jpg", [](QPainter& p) {
        skyAndGround(p, 220);
        p.fillRect(QRectF(0, 250, kWidth, 50), col::asphalt);
        const double m = 26, gy = 280;
        carSide(p, 320, gy, m, QColor(40, 90, 200));
        // The towed car is 4.4 m long and its front is 5 m behind the rear of the towing car. At
        // 26 pixels per metre it starts at 75.6, and the rope spans 190 to 320.
        carSide(p, 320 - 5 * m - 4.4 * m, gy, m, QColor(180, 180, 186));
        const QPointF a(320 - 5 * m, gy - 0.45 * m), b(320, gy - 0.45 * m);
        p.setPen(QPen(QColor(40, 40, 40), 2));
        p.drawLine(a, b);
        const QPointF mid = (a + b) / 2;
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 210, 0));
        p.drawPolygon(QPolygonF{mid, mid + QPointF(16, 6), mid + QPointF(0, 14)});
        const double rear = 320 - 5 * m - 4.4 * m;
        warningTriangleObject(p, QPointF(rear + 14, gy - 1.0 * m), 18);
    });
    add("motocykl1.jpg", [](QPainter& p) {
        skyAndGround(p, 220);
        p.fillRect(QRectF(0, 270, kWidth, 40), col::asphalt);
        motorcycleSide(p, 150, 290, 80);
    });
    add("autobus1.jpg", [](QPainter& p) {
        skyAndGround(p, 200);
        p.fillRect(QRectF(0, 270, kWidth, 40), col::asphalt);
        busSide(p, 48, 290, 32);
    });
    add("przystanek.jpg", [](QPainter& p) {
        p.fillRect(QRectF(0, 0, kWidth, kHeight), col::grass);
        p.fillRect(QRectF(150, 0, 182, kHeight), col::asphalt);
        p.setPen(Qt::NoPen);
        p.setBrush(col::asphalt);
        // The bay starts at x = 330, two pixels inside the road that ends at 332, so no seam
        // shows. The pavement shapes below follow the same slanted edges and must change with it.
        p.drawPolygon(QPolygonF{{330, 40}, {376, 90}, {376, 270}, {330, 320}});
        p.fillRect(QRectF(376, 0, 40, kHeight), QColor(196, 192, 184));
        p.setBrush(QColor(196, 192, 184));
        p.drawPolygon(QPolygonF{{332, 0}, {376, 0}, {376, 90}, {332, 40}});
        p.drawPolygon(QPolygonF{{332, 360}, {376, 360}, {376, 270}, {332, 320}});
        dashedSegment(p, QPointF(241, -10), QPointF(241, 370), 3, 18, 14);
        p.setPen(QPen(QColor(120, 160, 200), 3));
        p.setBrush(QColor(190, 220, 240, 160));
        p.drawRect(QRectF(384, 140, 26, 80)); // shelter
        // x = 353 is the middle of the bay, 330 to 376. The last argument of -1 is the left
        // indicator: the bus is about to pull out.
        busTop(p, QPointF(353, 180), 0, -1);
        carTop(p, QPointF(290, 312), 0, QColor(210, 40, 40));
    });
    add("ciagnik1.jpg", [](QPainter& p) {
        skyAndGround(p, 210);
        p.fillRect(QRectF(0, 270, kWidth, 40), col::asphalt);
        const double m = 40, gy = 290;
        farmTractorSide(p, 270, gy, m);
        p.setPen(QPen(QColor(60, 60, 60), 5));
        p.drawLine(QPointF(232, gy - 0.7 * m), QPointF(272, gy - 0.7 * m));
        p.setPen(QPen(QColor(120, 80, 40), 2));
        p.setBrush(QColor(170, 60, 40));
        p.drawRect(QRectF(40, gy - 2.0 * m, 192, 1.1 * m));
        // Centre height equals the radius, 0.4 m, so the wheels just touch the ground line.
        wheel(p, QPointF(100, gy - 0.4 * m), 0.4 * m);
        wheel(p, QPointF(180, gy - 0.4 * m), 0.4 * m);
        // slow-moving vehicle triangle on the back of the trailer
        const QPointF c(60, gy - 2.45 * m);
        const double r = 26;
        // 0.87 and 0.5 are the cosine and sine of 30 degrees, so the three corners lie on a circle
        // of radius 26 and form an equilateral triangle.
        const QPolygonF tri{c + QPointF(0, -r), c + QPointF(-r * 0.87, r * 0.5),
                            c + QPointF(r * 0.87, r * 0.5)};
        p.setPen(QPen(col::red, 6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(QColor(255, 120, 20));
        p.drawPolygon(tri);
    });
    // Has to come before the return, so that what it adds is part of the list that is kept.
    addScenes(pics);
    return pics;
}

} // namespace

// Gives the callback a new image and a new painter, so pens, brushes or opacity left set by one
// scene cannot affect the next. Scenes rely on this and mostly do not restore them.
QImage render(const std::function<void(QPainter&)>& paint) {
    QImage img(kWidth, kHeight, QImage::Format_RGB32);
    // A new QImage has undefined contents, so parts a scene leaves unpainted would otherwise show
    // random pixels.
    img.fill(Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    paint(p);
    // Painting must be finished before the image is handed back.
    p.end();
    return img;
}

// The list is built on the first call and kept until the program ends, so references to it and its
// entries stay valid. Later calls cost nothing, which lets callers ask for it inside loops.
const std::vector<Picture>& questionPictures() {
    static const std::vector<Picture> pics = buildQuestionPictures();
    return pics;
}

const std::vector<Picture>& screenPictures() {
    static const std::vector<Picture> pics = {
        {QStringLiteral("empty.jpg"),
         [](QPainter& p) {
             placeholder(p, QColor(214, 230, 246), QColor(250, 252, 255), QStringLiteral("Kelvana"),
                         QStringLiteral("Nauka teorii – prawo jazdy kategorii C"),
                         QColor(24, 60, 110));
             // Fades the three signs to a faint decoration. The opacity belongs to the painter, so
             // it is set back for whatever might be drawn after them.
             p.setOpacity(0.35);
             sign(p, QStringLiteral("a7"), QPointF(120, 290), 52);
             sign(p, QStringLiteral("b20"), QPointF(240, 290), 52);
             sign(p, QStringLiteral("d6"), QPointF(360, 290), 52);
             p.setOpacity(1);
         }},
        {QStringLiteral("empty2.jpg"),
         [](QPainter& p) {
             placeholder(p, QColor(226, 230, 236), QColor(248, 249, 251), QStringLiteral("Egzamin"),
                         QStringLiteral("Pytanie pojawi się za chwilę"), QColor(50, 56, 66));
         }},
        {QStringLiteral("testkonieczle.jpg"),
         [](QPainter& p) {
             placeholder(p, QColor(200, 40, 40), QColor(120, 16, 20),
                         QStringLiteral("Egzamin niezdany"), QStringLiteral("Spróbuj jeszcze raz"),
                         col::white);
             p.setPen(QPen(col::white, 10, Qt::SolidLine, Qt::RoundCap));
             // The two strokes cross at (240, 70), above the title, which starts at y = 110.
             p.drawLine(QPointF(215, 45), QPointF(265, 95));
             p.drawLine(QPointF(265, 45), QPointF(215, 95));
         }},
        {QStringLiteral("testkoniecok.jpg"),
         [](QPainter& p) {
             placeholder(p, QColor(60, 170, 80), QColor(20, 100, 40),
                         QStringLiteral("Egzamin zdany"), QStringLiteral("Gratulacje!"),
                         col::white);
             p.setPen(QPen(col::white, 10, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
             p.setBrush(Qt::NoBrush);
             p.drawPolyline(QPolygonF{{212, 72}, {232, 94}, {270, 46}});
         }},
    };
    return pics;
}

// Unlike the scenes this image has an alpha channel and starts fully transparent, so the star can
// lie on any background. The outline is a darker shade of the fill and follows its colour.
QImage starImage(QColor fill) {
    QImage img(32, 32, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(fill.darker(150), 1.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(fill);
    p.drawPolygon(star(QPointF(16, 17), 15, 6.2));
    p.end();
    return img;
}
