// SPDX-License-Identifier: GPL-3.0-or-later
// Further question pictures: streets and roads from the driver's seat, junctions from above
// (described by a small set of parameters), parts of a lorry and its equipment, first aid.
#include "pictures.h"

#include "draw.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <QTransform>
#include <QtMath>

using namespace draw;

namespace {

const QColor kPavement(196, 192, 184);
const QColor kKerb(170, 166, 158);

Persp view(double f) {
    Persp v;
    v.f = f;
    v.camH = 210.0 * 4.0 / f; // the nearest visible road at the bottom edge
    return v;
}

// ---- perspective pieces ------------------------------------------------------------

// A ground-level strip between u0 and u1 from d0 to d1.
void strip(QPainter& p, const Persp& v, double u0, double u1, double d0, double d1, QColor c) {
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    p.drawPolygon(QPolygonF{v.at(u0, d0), v.at(u1, d0), v.at(u1, d1), v.at(u0, d1)});
    p.restore();
}

// Building fronts along the road at lateral position u, from d0 to d1, h metres high.
void facade(QPainter& p, const Persp& v, double u, double d0, double d1, double h, QColor wall,
            bool lit = false) {
    p.save();
    p.setPen(QPen(wall.darker(130), 1));
    p.setBrush(wall);
    auto top = [&](double d) { return v.at(u, d) - QPointF(0, v.px(h, d)); };
    p.drawPolygon(QPolygonF{v.at(u, d0), v.at(u, d1), top(d1), top(d0)});
    p.setPen(Qt::NoPen);
    const QColor glass = lit ? QColor(255, 214, 120) : QColor(70, 96, 124);
    for (double d = d0 + 1.0; d + 1.4 < d1; d += 3.2) {
        for (double z = 1.0; z + 1.3 < h; z += 3.0) {
            auto at = [&](double dd, double zz) { return v.at(u, dd) - QPointF(0, v.px(zz, dd)); };
            p.setBrush(glass);
            p.drawPolygon(
                QPolygonF{at(d, z), at(d + 1.4, z), at(d + 1.4, z + 1.4), at(d, z + 1.4)});
        }
    }
    p.restore();
}

void streetLamp(QPainter& p, const Persp& v, double u, double d, bool on) {
    const QPointF base = v.at(u, d);
    const double s = v.px(1, d);
    p.save();
    p.setPen(QPen(QColor(70, 72, 76), std::max(1.0, 0.15 * s)));
    const QPointF top = base - QPointF(0, 8 * s);
    const double dir = u < 0 ? 1 : -1;
    p.drawLine(base, top);
    p.drawLine(top, top + QPointF(dir * 1.5 * s, 0));
    if (on) {
        const QPointF lamp = top + QPointF(dir * 1.5 * s, 0.2 * s);
        QRadialGradient g(lamp, 3 * s);
        g.setColorAt(0, QColor(255, 230, 160, 220));
        g.setColorAt(1, QColor(255, 230, 160, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        p.drawEllipse(lamp, 3 * s, 3 * s);
    }
    p.restore();
}

// A sign on a post beside the road, its face about 0.9 m high at 2.2 m above the ground.
void roadSign(QPainter& p, const Persp& v, const QString& id, double u, double d,
              double metres = 0.9) {
    const QPointF base = v.at(u, d);
    signOnPost(p, id, base - QPointF(0, v.px(2.2, d)), v.px(metres, d), base.y());
}

void town(QPainter& p, const Persp& v, bool night) {
    skyAndGround(p, v.horizon, night);
    strip(p, v, -9.5, -4.2, 2.5, 400, night ? QColor(70, 70, 74) : kPavement);
    strip(p, v, 4.2, 9.5, 2.5, 400, night ? QColor(70, 70, 74) : kPavement);
    roadSurface(p, v, -4.2, 4.2, night ? QColor(44, 46, 50) : col::asphalt);
    const QColor walls[] = {QColor(214, 190, 150), QColor(196, 160, 140), QColor(200, 204, 190),
                            QColor(180, 186, 200)};
    for (int i = 0; i < 8; ++i) {
        const double d0 = 6 + i * 14;
        facade(p, v, -9.5, d0, d0 + 13, 9 + (i % 3) * 3,
               night ? walls[i % 4].darker(300) : walls[i % 4], night);
        facade(p, v, 9.5, d0 + 5, d0 + 18, 12 - (i % 2) * 3,
               night ? walls[(i + 2) % 4].darker(300) : walls[(i + 2) % 4], night);
    }
    roadLine(p, v, 0, true, night ? QColor(170, 170, 170) : col::white);
    for (double d : {60.0, 30.0, 14.0}) {
        streetLamp(p, v, -4.8, d, night);
        streetLamp(p, v, 4.8, d + 7, night);
    }
}

// The road ahead bends: centre line offset grows with the square of the distance.
double bend(double d, double start, double k) {
    return d > start ? k * (d - start) * (d - start) : 0.0;
}

void curvedRoad(QPainter& p, const Persp& v, double start, double k, bool solid) {
    QPolygonF road;
    const double dmax = 160;
    std::vector<double> ds;
    for (double d = 2.5; d < dmax; d *= 1.08)
        ds.push_back(d);
    for (double d : ds)
        road << v.at(-4.2 + bend(d, start, k), d);
    for (auto it = ds.rbegin(); it != ds.rend(); ++it)
        road << v.at(4.2 + bend(*it, start, k), *it);
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(col::asphalt);
    p.drawPolygon(road);
    p.setBrush(col::white);
    auto line = [&](double u, double w, bool dashed) {
        for (size_t i = 0; i + 1 < ds.size(); ++i) {
            if (dashed && i % 2)
                continue;
            const double a = ds[i], b = ds[i + 1];
            p.drawPolygon(QPolygonF{
                v.at(u - w / 2 + bend(a, start, k), a), v.at(u + w / 2 + bend(a, start, k), a),
                v.at(u + w / 2 + bend(b, start, k), b), v.at(u - w / 2 + bend(b, start, k), b)});
        }
    };
    line(-3.9, 0.15, false);
    line(3.9, 0.15, false);
    line(0, 0.15, !solid);
    p.restore();
}

void rainOver(QPainter& p) {
    p.save();
    p.fillRect(QRectF(0, 0, kWidth, kHeight), QColor(120, 130, 150, 70));
    p.setPen(QPen(QColor(220, 225, 235, 120), 1.2));
    uint32_t seed = 12345;
    for (int i = 0; i < 260; ++i) {
        seed = seed * 1103515245u + 12345u;
        const double x = (seed >> 8) % kWidth;
        seed = seed * 1103515245u + 12345u;
        const double y = (seed >> 8) % kHeight;
        p.drawLine(QPointF(x, y), QPointF(x - 4, y + 16));
    }
    p.restore();
}

void snowOver(QPainter& p) {
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 210));
    uint32_t seed = 777;
    for (int i = 0; i < 220; ++i) {
        seed = seed * 1103515245u + 12345u;
        const double x = (seed >> 8) % kWidth;
        seed = seed * 1103515245u + 12345u;
        const double y = (seed >> 8) % kHeight;
        p.drawEllipse(QPointF(x, y), 1.6 + (i % 3) * 0.6, 1.6 + (i % 3) * 0.6);
    }
    p.restore();
}

void openRoadScene(QPainter& p, const Persp& v, bool solid, bool trees = true) {
    skyAndGround(p, v.horizon);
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
    roadLine(p, v, 0, !solid);
}

// A figure seen from the front: a traffic police officer in a white cap and reflective vest.
void officer(QPainter& p, QPointF feet, double h, int pose) {
    // pose 0: facing us, arms down; 1: side on, arm stretched out; 2: right arm raised
    p.save();
    const double s = h / 100.0;
    p.translate(feet);
    p.scale(s, s);
    p.setPen(Qt::NoPen);
    const QColor uniform(30, 40, 80), vest(210, 240, 40);
    if (pose == 1) {
        p.setBrush(uniform);
        p.drawRect(QRectF(-6, -46, 12, 46)); // legs side on
        p.setBrush(vest);
        p.drawRoundedRect(QRectF(-9, -80, 18, 36), 4, 4); // body
        p.setBrush(uniform);
        p.drawRect(QRectF(-38, -78, 34, 7)); // arm out towards us... sideways
        p.setBrush(QColor(230, 190, 160));
        p.drawEllipse(QPointF(0, -88), 7, 8);
        p.setBrush(col::white);
        p.drawRect(QRectF(-9, -98, 18, 6));
    } else {
        p.setBrush(uniform);
        p.drawRect(QRectF(-14, -46, 11, 46));
        p.drawRect(QRectF(3, -46, 11, 46));
        p.setBrush(vest);
        p.drawRoundedRect(QRectF(-17, -82, 34, 38), 5, 5);
        p.setBrush(QColor(180, 180, 180));
        p.drawRect(QRectF(-17, -62, 34, 4));
        p.setBrush(uniform);
        if (pose == 0) {
            p.drawRect(QRectF(-24, -80, 7, 34));
            p.drawRect(QRectF(17, -80, 7, 34));
        } else {
            p.drawRect(QRectF(-24, -80, 7, 34));
            p.drawRect(QRectF(17, -118, 7, 40));
            p.setBrush(col::white);
            p.drawEllipse(QPointF(20.5, -120), 5, 5);
        }
        p.setBrush(QColor(230, 190, 160));
        p.drawEllipse(QPointF(0, -90), 8, 9);
        p.setBrush(col::white);
        p.drawRect(QRectF(-10, -102, 20, 7));
        p.drawRect(QRectF(-12, -96, 24, 2));
    }
    p.restore();
}

// A railway track crossing the road between d0 and d1: ballast, sleepers and two rails.
void railTrack(QPainter& p, const Persp& v, double d0, double d1) {
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(128, 116, 104));
    p.drawPolygon(QPolygonF{v.at(-80, d0), v.at(80, d0), v.at(80, d1), v.at(-80, d1)});
    p.setBrush(QColor(86, 64, 44));
    const double mid = (d0 + d1) / 2, half = 1.3;
    for (double u = -80; u < 80; u += 0.65)
        p.drawPolygon(QPolygonF{v.at(u, mid - half), v.at(u + 0.25, mid - half),
                                v.at(u + 0.25, mid + half), v.at(u, mid + half)});
    p.setPen(QPen(QColor(205, 205, 212), 3));
    for (double d : {mid - 0.72, mid + 0.72})
        p.drawLine(v.at(-80, d), v.at(80, d));
    p.restore();
}

// ---- top-down junctions ----------------------------------------------------------------

enum Kind { Car, Truck, Bus, Bike, Tram };

// A road user approaching the junction from an arm: 'S' is the learner's own vehicle.
struct Mover {
    char arm; // 'N', 'E', 'S', 'W'
    Kind kind = Car;
    int turn = 0; // -1 left, 0 straight on, 1 right; 2: no arrow (standing)
    QColor colour = QColor(40, 90, 200);
    QPointF shift = QPointF(0, 0); // moves the road user within its approach
};

struct Junction {
    bool arms[4] = {true, true, true, true}; // N, E, S, W
    QStringList signs[4];                    // signs standing at each approach (N, E, S, W)
    int light[4] = {-1, -1, -1, -1};         // signal shown to each approach; -1 none
    bool zebra[4] = {false, false, false, false};
    bool tramNS = false, tramEW = false;
    std::vector<Mover> movers;
    std::vector<std::pair<QPointF, double>> walkers; // pedestrians: position and heading
    bool stopLine = false;                           // a stop line on the learner's approach
    bool giveWayLine = false;                        // triangles on the learner's approach
    bool stopLineWE = false;                         // stop lines on the east and west approaches
};

const QPointF kC(240, 180);

int armIndex(char arm) {
    return arm == 'N' ? 0 : arm == 'E' ? 1 : arm == 'S' ? 2 : 3;
}

// Rotation that carries the southern approach onto an arm.
QTransform armTransform(char arm) {
    const double deg = arm == 'S' ? 0 : arm == 'W' ? 90 : arm == 'N' ? 180 : 270;
    QTransform t;
    t.translate(kC.x(), kC.y());
    t.rotate(deg);
    t.translate(-kC.x(), -kC.y());
    return t;
}

void tramTop(QPainter& p, QPointF front, double heading) {
    p.save();
    p.translate(front);
    p.rotate(heading);
    p.setPen(QPen(QColor(120, 20, 20), 1));
    p.setBrush(QColor(200, 30, 40));
    p.drawRoundedRect(QRectF(-16, 0, 32, 170), 8, 8);
    p.setBrush(QColor(240, 240, 240));
    p.drawRect(QRectF(-10, 20, 20, 130));
    p.setBrush(QColor(50, 66, 86));
    p.drawRect(QRectF(-13, 3, 26, 8));
    p.restore();
}

void tracks(QPainter& p, bool ns) {
    p.save();
    p.setPen(QPen(QColor(150, 150, 150), 2));
    for (double o : {-14.0, -6.0, 6.0, 14.0}) {
        if (ns)
            p.drawLine(QPointF(kC.x() + o, -10), QPointF(kC.x() + o, kHeight + 10));
        else
            p.drawLine(QPointF(-10, kC.y() + o), QPointF(kWidth + 10, kC.y() + o));
    }
    p.restore();
}

void drawJunction(QPainter& p, const Junction& j) {
    bool arms[4] = {j.arms[0], j.arms[1], j.arms[2], j.arms[3]};
    junctionBase(p, kC, 84, arms);
    if (j.tramNS)
        tracks(p, true);
    if (j.tramEW)
        tracks(p, false);
    // markings on the approaches
    for (char arm : {'N', 'E', 'S', 'W'}) {
        const int k = armIndex(arm);
        if (!j.arms[k])
            continue;
        p.save();
        p.setTransform(armTransform(arm), true);
        if (j.zebra[k]) {
            p.setPen(Qt::NoPen);
            p.setBrush(col::white);
            for (double x = 202; x < 280; x += 14)
                p.drawRect(QRectF(x, 228, 8, 26));
        }
        if (arm == 'S' && j.stopLine) {
            p.setPen(QPen(col::white, 6, Qt::SolidLine, Qt::FlatCap));
            p.drawLine(QPointF(240, j.zebra[k] ? 260 : 226), QPointF(282, j.zebra[k] ? 260 : 226));
        }
        if (arm == 'S' && j.giveWayLine) {
            p.setPen(Qt::NoPen);
            p.setBrush(col::white);
            for (double x = 243; x < 280; x += 10)
                p.drawPolygon(QPolygonF{{x, 226}, {x + 7, 226}, {x + 3.5, 236}});
        }
        if ((arm == 'E' || arm == 'W') && j.stopLineWE) {
            p.setPen(QPen(col::white, 6, Qt::SolidLine, Qt::FlatCap));
            p.drawLine(QPointF(240, 226), QPointF(282, 226));
        }
        p.restore();
    }
    // pedestrians
    for (const auto& [pos, heading] : j.walkers) {
        p.save();
        p.translate(pos);
        p.scale(1.5, 1.5);
        pedestrianTop(p, QPointF(0, 0), heading, QColor(40, 140, 200), 0.8);
        p.restore();
    }
    // road users with their intended path
    for (const Mover& m : j.movers) {
        p.save();
        p.setTransform(armTransform(m.arm), true);
        const bool mine = &m == &j.movers.front(); // the first road user is the learner's
        const QColor colour = mine ? QColor(210, 40, 40) : m.colour;
        p.translate(m.shift);
        const double x = 261;
        double front = 262; // y of the front of the vehicle
        switch (m.kind) {
        case Car:
            carTop(p, QPointF(x, front + 29), 0, colour, m.turn == 1 ? 1 : m.turn == -1 ? -1 : 0);
            break;
        case Truck:
            truckTop(p, QPointF(x, front), 0, colour);
            break;
        case Bus:
            busTop(p, QPointF(x, front + 60), 0, m.turn == 1 ? 1 : m.turn == -1 ? -1 : 0);
            break;
        case Bike:
            front = 250;
            cyclistTop(p, QPointF(274, front + 18), 0);
            break;
        case Tram:
            front = 240;
            tramTop(p, QPointF(250, front), 0);
            break;
        }
        if (m.turn != 2) {
            const double sx = m.kind == Bike ? 274 : m.kind == Tram ? 250 : x;
            const double s0 = front - 6;
            QPainterPath path;
            path.moveTo(sx, s0);
            if (m.turn == 0)
                path.lineTo(sx, 130);
            else if (m.turn == 1)
                path.cubicTo(sx, 210, 272, 201, 320, 201);
            else
                path.cubicTo(sx, 180, 240, 159, 168, 159);
            p.setPen(QPen(QColor(255, 255, 255, 200), 5, Qt::SolidLine, Qt::FlatCap));
            p.setBrush(Qt::NoBrush);
            p.drawPath(path);
            const QPointF tip = path.pointAtPercent(1.0);
            const QPointF back = path.pointAtPercent(0.93);
            arrowLine(p, back, tip + (tip - back) * 1.2, 5, QColor(255, 255, 255, 200));
        }
        p.restore();
    }
    // signals and signs standing at the approaches (drawn upright)
    for (char arm : {'N', 'E', 'S', 'W'}) {
        const int k = armIndex(arm);
        const QTransform t = armTransform(arm);
        if (j.light[k] >= 0) {
            const QPointF at = t.map(QPointF(300, 236));
            trafficLightIcon(p, QRectF(at.x() - 8, at.y() - 22, 16, 44), j.light[k]);
        }
        const QStringList& list = j.signs[k];
        for (int i = 0; i < list.size(); ++i) {
            const QPointF at = t.map(QPointF(304, 254 + i * 40));
            sign(p, list[i], at, 36);
        }
    }
}

// ---- other top-down pieces --------------------------------------------------------

// A straight road across the picture from bottom to top; lanes given by their centre x.
void straightRoad(QPainter& p, double left, double right, QColor ground = col::grass) {
    p.fillRect(QRectF(0, 0, kWidth, kHeight), ground);
    p.fillRect(QRectF(left - 14, 0, right - left + 28, kHeight), kPavement);
    p.fillRect(QRectF(left, 0, right - left, kHeight), col::asphalt);
}

void ambulanceTop(QPainter& p, QPointF c, double heading, bool lightsOn) {
    p.save();
    p.translate(c);
    p.rotate(heading);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 60));
    p.drawRoundedRect(QRectF(-16, -34, 36, 74), 6, 6);
    p.setBrush(QColor(245, 245, 240));
    p.drawRoundedRect(QRectF(-18, -38, 36, 76), 6, 6);
    p.setBrush(QColor(250, 220, 0));
    p.drawRect(QRectF(-18, -4, 36, 8));
    p.setBrush(QColor(220, 30, 30));
    p.drawRect(QRectF(-3, 10, 6, 18));
    p.drawRect(QRectF(-9, 16, 18, 6));
    p.setBrush(QColor(50, 66, 86));
    p.drawRect(QRectF(-15, -30, 30, 8));
    if (lightsOn) {
        for (double x : {-10.0, 10.0}) {
            QRadialGradient g(QPointF(x, -20), 16);
            g.setColorAt(0, QColor(60, 120, 255, 230));
            g.setColorAt(1, QColor(60, 120, 255, 0));
            p.setBrush(g);
            p.drawEllipse(QPointF(x, -20), 16, 16);
            p.setBrush(QColor(80, 140, 255));
            p.drawEllipse(QPointF(x, -20), 4, 4);
        }
    }
    p.restore();
}

void tractorTop(QPainter& p, QPointF c, double heading) {
    p.save();
    p.translate(c);
    p.rotate(heading);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(25, 25, 25));
    p.drawRect(QRectF(-20, 6, 8, 22));
    p.drawRect(QRectF(12, 6, 8, 22));
    p.drawRect(QRectF(-16, -26, 6, 14));
    p.drawRect(QRectF(10, -26, 6, 14));
    p.setBrush(QColor(40, 140, 60));
    p.drawRect(QRectF(-9, -30, 18, 34));
    p.drawRoundedRect(QRectF(-12, 2, 24, 26), 3, 3);
    p.setBrush(QColor(255, 120, 20));
    p.drawPolygon(QPolygonF{{0, 30}, {-7, 42}, {7, 42}});
    p.restore();
}

// ---- objects ----------------------------------------------------------------------------

void studio(QPainter& p, QColor top = QColor(236, 240, 244),
            QColor bottom = QColor(200, 206, 212)) {
    QLinearGradient g(0, 0, 0, kHeight);
    g.setColorAt(0, top);
    g.setColorAt(1, bottom);
    p.fillRect(QRectF(0, 0, kWidth, kHeight), g);
}

void gauge(QPainter& p, QPointF c, double r, double value, double max, const QString& unit,
           QColor needle, const QString& caption) {
    p.save();
    p.setPen(QPen(QColor(150, 152, 156), 4));
    p.setBrush(QColor(245, 245, 240));
    p.drawEllipse(c, r, r);
    for (int i = 0; i <= int(max); ++i) {
        const double a = qDegreesToRadians(225.0 - 270.0 * i / max);
        const QPointF d(std::cos(a), -std::sin(a));
        p.setPen(QPen(QColor(30, 30, 30), 2.5));
        p.drawLine(c + d * r * 0.78, c + d * r * 0.92);
        text(p, QRectF(c.x() + d.x() * r * 0.62 - 14, c.y() + d.y() * r * 0.62 - 10, 28, 20),
             QString::number(i), 14, QColor(30, 30, 30), true);
    }
    // red warning arc below 5.5 bar
    p.setPen(QPen(QColor(220, 30, 30), 6, Qt::SolidLine, Qt::FlatCap));
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(c.x() - r * 0.95, c.y() - r * 0.95, r * 1.9, r * 1.9), int(225 * 16),
              int(-270.0 * 5.5 / max * 16));
    text(p, QRectF(c.x() - 40, c.y() + r * 0.25, 80, 20), unit, 14, QColor(60, 60, 60));
    text(p, QRectF(c.x() - 80, c.y() + r + 6, 160, 22), caption, 15, QColor(30, 30, 30), true);
    const double a = qDegreesToRadians(225.0 - 270.0 * value / max);
    p.setPen(QPen(needle, 5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(c, c + QPointF(std::cos(a), -std::sin(a)) * r * 0.8);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 40, 40));
    p.drawEllipse(c, 8, 8);
    p.restore();
}

void strapOver(QPainter& p, QPointF a, QPointF b, QColor c = QColor(250, 140, 20)) {
    p.save();
    p.setPen(QPen(c, 6, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(a, b);
    p.restore();
}

// Driver card: a bank-card sized card with a photo field and the EU stars.
void driverCard(QPainter& p, QRectF r) {
    p.save();
    QLinearGradient g(r.topLeft(), r.bottomRight());
    g.setColorAt(0, QColor(250, 250, 252));
    g.setColorAt(1, QColor(214, 226, 244));
    p.setPen(QPen(QColor(120, 130, 150), 2));
    p.setBrush(g);
    p.drawRoundedRect(r, 16, 16);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 51, 153));
    const QRectF flag(r.left() + 16, r.top() + 16, 60, 42);
    p.drawRect(flag);
    for (int i = 0; i < 12; ++i) {
        const double a = qDegreesToRadians(i * 30.0);
        p.setBrush(QColor(255, 204, 0));
        p.drawEllipse(flag.center() + QPointF(std::cos(a), std::sin(a)) * 14, 2.2, 2.2);
    }
    text(p, QRectF(flag.left(), flag.top() + 10, 60, 24), QStringLiteral("PL"), 14, col::white,
         true);
    text(p, QRectF(r.left() + 90, r.top() + 18, r.width() - 100, 40),
         QStringLiteral("KARTA KIEROWCY"), 24, QColor(30, 60, 120), true,
         Qt::AlignLeft | Qt::AlignVCenter);
    p.setBrush(QColor(180, 190, 200));
    p.drawRect(QRectF(r.left() + 22, r.top() + 76, 90, 112));
    p.setBrush(QColor(130, 140, 150));
    p.drawEllipse(QPointF(r.left() + 67, r.top() + 116), 22, 24);
    p.drawChord(QRectF(r.left() + 32, r.top() + 146, 70, 80), 0, 180 * 16);
    p.setBrush(QColor(212, 180, 80));
    p.drawRoundedRect(QRectF(r.left() + 140, r.top() + 90, 54, 42), 6, 6);
    p.setPen(QPen(QColor(150, 120, 40), 1.5));
    p.drawLine(QPointF(r.left() + 140, r.top() + 111), QPointF(r.left() + 194, r.top() + 111));
    p.drawLine(QPointF(r.left() + 167, r.top() + 90), QPointF(r.left() + 167, r.top() + 132));
    for (int i = 0; i < 4; ++i)
        p.fillRect(QRectF(r.left() + 140, r.top() + 150 + i * 14, 150 - i * 24, 6),
                   QColor(150, 160, 175));
    p.restore();
}

// Activity symbols of a tachograph.
void activitySymbol(QPainter& p, QPointF c, double s, int which) {
    p.save();
    p.translate(c);
    p.scale(s / 60.0, s / 60.0);
    p.setPen(QPen(col::black, 5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    switch (which) {
    case 0: // driving: steering wheel
        p.drawEllipse(QPointF(0, 0), 26, 26);
        p.drawEllipse(QPointF(0, 0), 6, 6);
        p.drawLine(QPointF(-26, 0), QPointF(-6, 0));
        p.drawLine(QPointF(6, 0), QPointF(26, 0));
        p.drawLine(QPointF(0, 6), QPointF(0, 26));
        break;
    case 1: // other work: crossed hammers
        for (double a : {45.0, -45.0}) {
            p.save();
            p.rotate(a);
            p.drawLine(QPointF(0, -24), QPointF(0, 26));
            p.setBrush(col::black);
            p.drawRect(QRectF(-12, -30, 24, 10));
            p.restore();
        }
        break;
    case 2: // availability: square with a diagonal
        p.drawRect(QRectF(-24, -24, 48, 48));
        p.drawLine(QPointF(-24, 24), QPointF(24, -24));
        break;
    default: // break or rest: bed
        p.drawLine(QPointF(-28, 14), QPointF(28, 14));
        p.drawLine(QPointF(-28, 22), QPointF(-28, -10));
        p.drawLine(QPointF(28, 22), QPointF(28, 2));
        p.setBrush(col::black);
        p.drawEllipse(QPointF(-16, -2), 7, 7);
        p.drawRect(QRectF(-6, 0, 32, 10));
        break;
    }
    p.restore();
}

// Side view of a rigid lorry with a centre-axle or drawbar trailer, x0 = rear of the trailer.
void lorryWithTrailer(QPainter& p, double x0, double gy, double m, QColor cab) {
    p.save();
    p.setPen(QPen(QColor(150, 150, 144), 1.2));
    p.setBrush(QColor(232, 232, 226));
    p.drawRect(QRectF(x0, gy - 4.0 * m, 7.2 * m, 2.9 * m));
    p.setPen(QPen(QColor(60, 60, 60), 0.12 * m));
    p.drawLine(QPointF(x0 + 7.2 * m, gy - 1.0 * m), QPointF(x0 + 8.6 * m, gy - 1.0 * m)); // drawbar
    p.restore();
    wheel(p, QPointF(x0 + 1.4 * m, gy - 0.5 * m), 0.5 * m);
    wheel(p, QPointF(x0 + 5.6 * m, gy - 0.5 * m), 0.5 * m);
    truckSide(p, x0 + 8.75 * m, gy, m, cab);
}

QPointF polar(QPointF c, double r, double deg) {
    const double a = qDegreesToRadians(deg);
    return c + QPointF(std::cos(a), -std::sin(a)) * r;
}

} // namespace

void addScenes(std::vector<Picture>& pics) {
    auto add = [&](const char* name, std::function<void(QPainter&)> f) {
        pics.push_back({QString::fromLatin1(name), std::move(f)});
    };

    // ---- streets and roads from the driver's seat ------------------------------------------
    add("miasto.jpg", [](QPainter& p) { // a street in a built-up area by day
        const Persp v = view(260);
        town(p, v, false);
        carRear(p, v, 2.0, 30, QColor(60, 110, 190));
        pedestrian(p, v.at(-6.5, 16), v.px(1.75, 16), QColor(120, 60, 40));
        pedestrian(p, v.at(6.2, 24), v.px(1.7, 24), QColor(40, 60, 120));
    });
    add("miasto_noc.jpg", [](QPainter& p) { // the same street at night, lamps lit
        const Persp v = view(260);
        town(p, v, true);
        carRear(p, v, 2.0, 30, QColor(50, 60, 90), true);
        carFrontLit(p, v, -2.0, 60);
    });
    add("miasto2.jpg", [](QPainter& p) { // a town street, a delivery lorry ahead
        const Persp v = view(260);
        town(p, v, false);
        truckRear(p, v, 2.0, 36, QColor(220, 220, 215));
        pedestrian(p, v.at(-6.0, 20), v.px(1.7, 20), QColor(60, 120, 60));
    });
    add("miasto3.jpg", [](QPainter& p) { // a town street, a cyclist by the kerb and an oncoming car
        const Persp v = view(260);
        town(p, v, false);
        carRear(p, v, -2.0, 70, QColor(200, 200, 205));
        cyclistRear(p, v, 3.0, 16);
        pedestrian(p, v.at(6.4, 26), v.px(1.7, 26), QColor(150, 40, 60));
    });
    add("miasto4.jpg", [](QPainter& p) { // a town street, the car ahead braking
        const Persp v = view(260);
        town(p, v, false);
        carRear(p, v, 2.0, 22, QColor(160, 40, 40), true);
        pedestrian(p, v.at(-6.8, 30), v.px(1.7, 30), QColor(40, 40, 40));
        pedestrian(p, v.at(-6.2, 34), v.px(1.3, 34), QColor(230, 150, 30));
    });
    add("miasto5.jpg", [](QPainter& p) { // a town street, cars parked at the right kerb
        const Persp v = view(260);
        town(p, v, false);
        carRear(p, v, 3.3, 26, QColor(90, 90, 96));
        carRear(p, v, 3.3, 16, QColor(200, 120, 30));
        pedestrian(p, v.at(5.6, 20), v.px(1.75, 20), QColor(30, 70, 140));
    });
    add("miasto6.jpg", [](QPainter& p) { // a town street at dusk, a van ahead
        const Persp v = view(260);
        town(p, v, false);
        QLinearGradient dusk(0, 0, 0, kHeight);
        dusk.setColorAt(0, QColor(40, 30, 80, 120));
        dusk.setColorAt(1, QColor(40, 30, 80, 60));
        p.fillRect(QRectF(0, 0, kWidth, kHeight), dusk);
        truckRear(p, v, 2.0, 28, QColor(240, 240, 240));
        pedestrian(p, v.at(-6.3, 14), v.px(1.7, 14), QColor(200, 200, 40));
    });
    add("droga5.jpg", [](QPainter& p) { // a country road, a lorry ahead
        const Persp v = view(260);
        openRoadScene(p, v, false);
        truckRear(p, v, 2.0, 40, QColor(40, 90, 160));
    });
    add("droga6.jpg", [](QPainter& p) { // a country road without trees, a car ahead
        const Persp v = view(260);
        openRoadScene(p, v, true, false);
        carRear(p, v, 2.0, 45, QColor(230, 200, 60));
    });
    add("kokpit2.jpg", [](QPainter& p) { // a car's fuel and temperature gauges
        QLinearGradient g(0, 0, 0, kHeight);
        g.setColorAt(0, QColor(40, 42, 46));
        g.setColorAt(1, QColor(14, 15, 17));
        p.fillRect(QRectF(0, 0, kWidth, kHeight), g);
        for (auto [x, needle] : {std::pair{130.0, 160.0}, {350.0, 90.0}}) {
            p.setPen(QPen(QColor(150, 152, 156), 3));
            p.setBrush(QColor(22, 23, 26));
            p.drawEllipse(QPointF(x, 170), 85, 85);
            for (int i = 0; i <= 8; ++i) {
                const double a = qDegreesToRadians(225.0 - i * 33.75);
                const QPointF d(std::cos(a), -std::sin(a));
                p.setPen(QPen(QColor(230, 230, 230), i % 4 == 0 ? 3 : 1.5));
                p.drawLine(QPointF(x, 170) + d * 62, QPointF(x, 170) + d * 78);
            }
            const double a = qDegreesToRadians(needle);
            p.setPen(QPen(QColor(255, 80, 40), 4, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(QPointF(x, 170), QPointF(x, 170) + QPointF(std::cos(a), -std::sin(a)) * 66);
        }
        // fuel pump and thermometer symbols under the gauges
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(230, 230, 230));
        p.drawRect(QRectF(120, 214, 16, 22));
        p.drawRect(QRectF(138, 218, 4, 12));
        p.drawRect(QRectF(346, 210, 6, 22));
        p.drawEllipse(QPointF(349, 236), 7, 7);
        p.setPen(QPen(QColor(24, 24, 26), 26, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        p.drawArc(QRectF(60, 250, 360, 300), 30 * 16, 120 * 16);
    });
    add("kokpit_ciezarowy.jpg",
        [](QPainter& p) { // a lorry's dashboard: speedometer, two air pressure gauges, tachograph
            QLinearGradient g(0, 0, 0, kHeight);
            g.setColorAt(0, QColor(58, 60, 64));
            g.setColorAt(1, QColor(24, 25, 27));
            p.fillRect(QRectF(0, 0, kWidth, kHeight), g);
            p.setPen(QPen(QColor(150, 152, 156), 3));
            p.setBrush(QColor(20, 21, 24));
            p.drawEllipse(QPointF(240, 120), 88, 88);
            for (int i = 0; i <= 25; ++i) {
                const double a = qDegreesToRadians(225.0 - i * 10.8);
                const QPointF d(std::cos(a), -std::sin(a));
                p.setPen(QPen(QColor(230, 230, 230), i % 5 == 0 ? 3 : 1.5));
                p.drawLine(QPointF(240, 120) + d * (i % 5 == 0 ? 66 : 72),
                           QPointF(240, 120) + d * 80);
            }
            for (int i = 0; i <= 5; ++i) {
                const double a = qDegreesToRadians(225.0 - i * 54.0);
                const QPointF at = QPointF(240, 120) + QPointF(std::cos(a), -std::sin(a)) * 50;
                text(p, QRectF(at.x() - 18, at.y() - 9, 36, 18), QString::number(i * 25), 12,
                     QColor(230, 230, 230));
            }
            p.setPen(QPen(QColor(255, 80, 40), 4, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(QPointF(240, 120),
                       QPointF(240, 120) + QPointF(std::cos(qDegreesToRadians(150.0)),
                                                   -std::sin(qDegreesToRadians(150.0))) *
                                               64);
            for (double x : {80.0, 400.0}) {
                p.setPen(QPen(QColor(150, 152, 156), 3));
                p.setBrush(QColor(20, 21, 24));
                p.drawEllipse(QPointF(x, 130), 52, 52);
                for (int i = 0; i <= 10; ++i) {
                    const double a = qDegreesToRadians(225.0 - i * 27.0);
                    const QPointF d(std::cos(a), -std::sin(a));
                    p.setPen(QPen(QColor(230, 230, 230), 2));
                    p.drawLine(QPointF(x, 130) + d * 38, QPointF(x, 130) + d * 48);
                }
                p.setPen(QPen(QColor(255, 80, 40), 3, Qt::SolidLine, Qt::RoundCap));
                p.drawLine(QPointF(x, 130),
                           QPointF(x, 130) + QPointF(std::cos(qDegreesToRadians(20.0)),
                                                     -std::sin(qDegreesToRadians(20.0))) *
                                                 40);
            }
            // warning lamps below the side gauges: battery on the left, brake and ABS on the right
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(230, 40, 30));
            p.drawRect(QRectF(66, 200, 26, 15));
            p.drawRect(QRectF(70, 196, 5, 4));
            p.drawRect(QRectF(83, 196, 5, 4));
            p.setPen(QPen(QColor(230, 40, 30), 3));
            p.setBrush(Qt::NoBrush);
            p.drawEllipse(QPointF(378, 207), 10, 10);
            text(p, QRectF(366, 195, 24, 24), QStringLiteral("!"), 14, QColor(230, 40, 30), true);
            p.setPen(QPen(QColor(255, 170, 0), 3));
            p.drawEllipse(QPointF(424, 207), 16, 12);
            text(p, QRectF(404, 195, 40, 24), QStringLiteral("ABS"), 10, QColor(255, 170, 0), true);
            // tachograph in the dashboard below: display and two card slots
            p.setPen(QPen(QColor(110, 110, 114), 2));
            p.setBrush(QColor(36, 37, 40));
            p.drawRect(QRectF(150, 250, 180, 70));
            p.setBrush(QColor(90, 150, 110));
            p.drawRect(QRectF(165, 262, 150, 22));
            p.setBrush(QColor(12, 12, 14));
            p.drawRect(QRectF(165, 296, 64, 8));
            p.drawRect(QRectF(251, 296, 64, 8));
            // the large steering wheel of a lorry
            p.setPen(QPen(QColor(24, 24, 26), 30, Qt::SolidLine, Qt::RoundCap));
            p.setBrush(Qt::NoBrush);
            p.drawArc(QRectF(20, 230, 440, 320), 35 * 16, 110 * 16);
        });
    add("obszar_zabudowany.jpg", [](QPainter& p) { // entering a town: sign D-42
        const Persp v = view(260);
        skyAndGround(p, v.horizon);
        roadSurface(p, v, -4.2, 4.2);
        roadLine(p, v, -3.9, false);
        roadLine(p, v, 3.9, false);
        roadLine(p, v, 0, true);
        const QColor walls[] = {QColor(214, 190, 150), QColor(196, 160, 140),
                                QColor(200, 204, 190)};
        for (int i = 0; i < 5; ++i) {
            facade(p, v, -11, 40 + i * 16, 52 + i * 16, 7, walls[i % 3]);
            facade(p, v, 11, 46 + i * 16, 58 + i * 16, 8, walls[(i + 1) % 3]);
        }
        for (auto [u, d] : {std::pair{-12.0, 30.0}, {13.0, 24.0}})
            tree(p, v, u, d);
        roadSign(p, v, QStringLiteral("d42"), 5.6, 9, 2.4);
    });
    add("koniec_obszaru.jpg", [](QPainter& p) { // leaving a town: sign D-43
        const Persp v = view(260);
        openRoadScene(p, v, false);
        roadSign(p, v, QStringLiteral("d43"), 5.6, 9, 2.4);
    });
    add("ekspresowa.jpg", [](QPainter& p) { // expressway with sign D-7
        Persp v = view(260);
        v.camU = 5.6;
        skyAndGround(p, v.horizon);
        roadSurface(p, v, -10.0, -1.2);
        roadSurface(p, v, 0.0, 10.0);
        roadLine(p, v, 0.3, false);
        roadLine(p, v, 3.75, true);
        roadLine(p, v, 7.5, false);
        roadLine(p, v, -1.5, false);
        roadLine(p, v, -5.2, true);
        for (auto [u, d] : {std::pair{-22.0, 120.0}, {17.0, 90.0}, {-24.0, 60.0}})
            tree(p, v, u, d);
        carRear(p, v, 5.6, 40, QColor(200, 200, 205));
        roadSign(p, v, QStringLiteral("d7"), 10.5, 13, 2.6);
    });
    add("autostrada_znak.jpg", [](QPainter& p) { // motorway with sign D-9
        Persp v = view(260);
        v.camU = 5.6;
        skyAndGround(p, v.horizon);
        roadSurface(p, v, -10.0, -1.2);
        roadSurface(p, v, 0.0, 10.0);
        roadLine(p, v, 0.3, false);
        roadLine(p, v, 3.75, true);
        roadLine(p, v, 7.5, false);
        roadLine(p, v, -1.5, false);
        roadLine(p, v, -5.2, true);
        for (auto [u, d] : {std::pair{-22.0, 120.0}, {17.0, 90.0}, {-24.0, 60.0}})
            tree(p, v, u, d);
        truckRear(p, v, 5.6, 60, QColor(30, 80, 160));
        roadSign(p, v, QStringLiteral("d9"), 10.5, 13, 2.6);
    });
    add("deszcz.jpg", [](QPainter& p) { // rain, wet road, a car ahead
        const Persp v = view(300);
        skyAndGround(p, v.horizon);
        p.fillRect(QRectF(0, 0, kWidth, v.horizon), QColor(110, 118, 130, 200));
        roadSurface(p, v, -4.2, 4.2, QColor(70, 72, 78));
        roadLine(p, v, -3.9, false);
        roadLine(p, v, 3.9, false);
        roadLine(p, v, 0, true);
        carRear(p, v, 2.0, 26, QColor(150, 40, 40), true);
        // reflections of the lamps on the wet road
        for (double u : {1.25, 2.75}) {
            const QPointF c = v.at(u, 26);
            QLinearGradient g(c, c + QPointF(0, 40));
            g.setColorAt(0, QColor(255, 60, 40, 90));
            g.setColorAt(1, QColor(255, 60, 40, 0));
            p.setPen(Qt::NoPen);
            p.setBrush(g);
            p.drawRect(QRectF(c.x() - 8, c.y() + 2, 16, 40));
        }
        rainOver(p);
    });
    add("zima.jpg", [](QPainter& p) { // snow on the road and the verges
        const Persp v = view(300);
        skyAndGround(p, v.horizon);
        p.fillRect(QRectF(0, 0, kWidth, v.horizon), QColor(190, 196, 206));
        p.fillRect(QRectF(0, v.horizon, kWidth, kHeight - v.horizon), QColor(236, 240, 246));
        roadSurface(p, v, -4.2, 4.2, QColor(150, 154, 160));
        strip(p, v, 1.0, 1.6, 3, 400, QColor(110, 112, 118));
        strip(p, v, 2.6, 3.2, 3, 400, QColor(110, 112, 118));
        strip(p, v, -3.0, -2.4, 3, 400, QColor(120, 122, 128));
        strip(p, v, -1.6, -1.0, 3, 400, QColor(120, 122, 128));
        for (auto [u, d] : {std::pair{-12.0, 90.0}, {12.0, 60.0}, {-11.0, 40.0}})
            tree(p, v, u, d);
        carRear(p, v, 2.0, 24, QColor(40, 60, 110));
        snowOver(p);
    });
    add("zakret.jpg", [](QPainter& p) { // a bend to the right with sign A-1
        const Persp v = view(260);
        skyAndGround(p, v.horizon);
        for (auto [u, d] : {std::pair{-14.0, 120.0}, {-12.0, 70.0}, {16.0, 40.0}, {-13.0, 30.0}})
            tree(p, v, u, d);
        curvedRoad(p, v, 14, 0.012, true);
        roadSign(p, v, QStringLiteral("a1"), 5.4, 9, 2.2);
    });
    add("wzniesienie.jpg", [](QPainter& p) { // the road climbs to a crest
        Persp v = view(260);
        v.horizon = 120;
        skyAndGround(p, v.horizon);
        const double crest = 60;
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(120, 170, 90));
        p.drawRect(QRectF(0, v.horizon + 48, kWidth, kHeight));
        // road rising: everything beyond the crest is hidden
        QPolygonF road{v.at(-4.2, 2.5), v.at(4.2, 2.5),
                       QPointF(v.at(4.2, crest).x(), v.horizon + 50),
                       QPointF(v.at(-4.2, crest).x(), v.horizon + 50)};
        p.setBrush(col::asphalt);
        p.drawPolygon(road);
        p.setBrush(col::white);
        auto edge = [&](double u, double w) {
            p.drawPolygon(QPolygonF{v.at(u - w, 2.5), v.at(u + w, 2.5),
                                    QPointF(v.at(u + w, crest).x(), v.horizon + 50),
                                    QPointF(v.at(u - w, crest).x(), v.horizon + 50)});
        };
        edge(-3.9, 0.08);
        edge(3.9, 0.08);
        edge(0, 0.08);
        for (auto [x, y] : {std::pair{60.0, 150.0}, {420.0, 160.0}}) {
            p.setBrush(QColor(54, 118, 52));
            p.drawEllipse(QPointF(x, y), 26, 30);
        }
    });
    add("zwierzeta.jpg", [](QPainter& p) { // a forest road, sign A-18b, a deer at the verge
        const Persp v = view(260);
        skyAndGround(p, v.horizon);
        for (double d = 12; d < 200; d *= 1.25) {
            tree(p, v, -7.5, d);
            tree(p, v, 7.5, d * 1.1);
            tree(p, v, -11, d * 1.05);
            tree(p, v, 11, d * 1.15);
        }
        roadSurface(p, v, -4.0, 4.0);
        roadLine(p, v, -3.7, false);
        roadLine(p, v, 3.7, false);
        roadLine(p, v, 0, true);
        roadSign(p, v, QStringLiteral("a18b"), 5.2, 9, 2.2);
        // deer at the left verge, 30 m ahead
        const QPointF g = v.at(-5.2, 30);
        const double s = v.px(1, 30);
        p.save();
        p.translate(g);
        p.scale(s, s);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(140, 90, 50));
        p.drawEllipse(QRectF(-0.7, -1.3, 1.4, 0.55));
        p.drawRect(QRectF(0.45, -1.7, 0.18, 0.6));
        p.drawEllipse(QRectF(0.42, -1.95, 0.42, 0.28));
        p.setPen(QPen(QColor(110, 70, 40), 0.1));
        for (double x : {-0.5, -0.3, 0.3, 0.5})
            p.drawLine(QPointF(x, -0.9), QPointF(x, 0));
        p.restore();
    });
    add("dzieci.jpg", [](QPainter& p) { // children near the road, sign A-17
        const Persp v = view(300);
        skyAndGround(p, v.horizon);
        strip(p, v, -7.0, -4.2, 2.5, 400, kPavement);
        strip(p, v, 4.2, 7.0, 2.5, 400, kPavement);
        roadSurface(p, v, -4.2, 4.2);
        roadLine(p, v, 0, true);
        facade(p, v, -9, 14, 60, 9, QColor(230, 200, 120));
        facade(p, v, 9, 18, 40, 6, QColor(200, 204, 190));
        roadSign(p, v, QStringLiteral("a17"), 5.0, 8, 2.0);
        pedestrian(p, v.at(4.6, 12), v.px(1.25, 12), QColor(220, 60, 60), 1.3);
        pedestrian(p, v.at(5.6, 13), v.px(1.1, 13), QColor(40, 120, 200), 1.3);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(250, 220, 40));
        p.drawEllipse(v.at(3.0, 11.5) - QPointF(0, v.px(0.12, 11.5)), v.px(0.13, 11.5),
                      v.px(0.13, 11.5));
    });
    add("pieszy_noc.jpg", [](QPainter& p) { // night, unlit road, a pedestrian at the left edge
        const Persp v = view(300);
        skyAndGround(p, v.horizon, true);
        roadSurface(p, v, -4.2, 4.2, QColor(40, 42, 46));
        QRadialGradient beam(QPointF(270, 370), 280);
        beam.setColorAt(0, QColor(255, 250, 220, 150));
        beam.setColorAt(1, QColor(255, 250, 220, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(beam);
        p.drawPolygon(QPolygonF{v.at(-4.5, 3), v.at(4.5, 3), v.at(4.5, 50), v.at(-4.5, 50)});
        roadLine(p, v, -3.9, false, QColor(150, 150, 150));
        roadLine(p, v, 3.9, false, QColor(170, 170, 170));
        roadLine(p, v, 0, true, QColor(190, 190, 190));
        const QPointF feet = v.at(-4.4, 15);
        pedestrian(p, feet, v.px(1.75, 15), QColor(70, 70, 84));
        p.setBrush(QColor(255, 255, 210));
        p.drawEllipse(feet - QPointF(-v.px(0.15, 15), v.px(0.85, 15)), v.px(0.1, 15),
                      v.px(0.1, 15));
    });
    add("roboty.jpg", [](QPainter& p) { // road works closing the right lane, sign A-14
        const Persp v = view(260);
        openRoadScene(p, v, false);
        roadSign(p, v, QStringLiteral("a14"), 5.2, 9, 2.2);
        p.setPen(Qt::NoPen);
        for (double d = 26; d < 80; d += 6) {
            const double u = d < 32 ? 3.4 - (d - 26) * 0.35 : 1.2;
            const QPointF b = v.at(u, d);
            const double s = v.px(1, d);
            p.setBrush(QColor(245, 110, 20));
            p.drawPolygon(QPolygonF{b + QPointF(-0.2 * s, 0), b + QPointF(0.2 * s, 0),
                                    b + QPointF(0.04 * s, -0.75 * s),
                                    b + QPointF(-0.04 * s, -0.75 * s)});
            p.setBrush(col::white);
            p.drawRect(QRectF(b.x() - 0.11 * s, b.y() - 0.45 * s, 0.22 * s, 0.1 * s));
        }
        const QPointF e = v.at(2.5, 50);
        const double s = v.px(1, 50);
        p.setBrush(QColor(230, 180, 20));
        p.drawRect(QRectF(e.x() - 1.2 * s, e.y() - 1.6 * s, 2.4 * s, 1.2 * s));
        wheel(p, e + QPointF(-0.8 * s, -0.35 * s), 0.35 * s);
        wheel(p, e + QPointF(0.8 * s, -0.35 * s), 0.35 * s);
    });
    add("korek.jpg", [](QPainter& p) { // a queue on a dual carriageway: vehicles leave a corridor
        Persp v = view(260);
        v.camU = 3.75;
        skyAndGround(p, v.horizon);
        roadSurface(p, v, -10.0, -1.2);
        roadSurface(p, v, 0.0, 8.0);
        roadLine(p, v, 0.3, false);
        roadLine(p, v, 3.75, true);
        roadLine(p, v, 7.5, false);
        roadLine(p, v, -1.5, false);
        truckRear(p, v, 6.4, 60, QColor(30, 80, 160));
        for (double d : {38.0, 26.0, 16.0, 10.0}) {
            carRear(p, v, 1.2, d + 2, QColor(200, 200, 205), true);
            carRear(p, v, 6.4, d, QColor(60, 110, 190), true);
        }
    });
    add("kabina.jpg", [](QPainter& p) { // from the driver's seat of a lorry
        Persp v = view(240);
        v.camH = 2.6 * 240 / 240 * 1.9;
        v.horizon = 130;
        openRoadScene(p, v, false);
        carRear(p, v, 2.0, 40, QColor(60, 110, 190));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(40, 42, 46));
        QPainterPath dash;
        dash.moveTo(0, 270);
        dash.quadTo(240, 240, 480, 270);
        dash.lineTo(480, 360);
        dash.lineTo(0, 360);
        dash.closeSubpath();
        p.drawPath(dash);
        p.setBrush(QColor(28, 28, 30));
        p.drawRect(QRectF(0, 0, 26, 360));
        p.drawRect(QRectF(454, 0, 26, 360));
        p.drawRect(QRectF(0, 0, 480, 16));
        p.setPen(QPen(QColor(20, 20, 22), 16));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QPointF(150, 360), 110, 70);
        // mirrors
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(30, 30, 30));
        p.drawRoundedRect(QRectF(440, 110, 36, 90), 4, 4);
        p.drawRoundedRect(QRectF(4, 110, 36, 90), 4, 4);
        p.setBrush(QColor(150, 180, 210));
        p.drawRect(QRectF(444, 114, 28, 82));
        p.drawRect(QRectF(8, 114, 28, 82));
    });
    add("przejazd2.jpg", [](QPainter& p) { // level crossing without barriers, cross G-3
        const Persp v = view(300);
        skyAndGround(p, v.horizon);
        roadSurface(p, v, -4.2, 4.2);
        roadLine(p, v, -3.9, false);
        roadLine(p, v, 3.9, false);
        roadLine(p, v, 0, false, col::white, 3);
        for (auto [u, dd] : {std::pair{-12.0, 60.0}, {12.0, 40.0}, {-13.0, 28.0}})
            tree(p, v, u, dd);
        railTrack(p, v, 7.0, 9.4);
        roadSign(p, v, QStringLiteral("g3"), 4.5, 6.6, 1.5);
    });
    add("przejazd3.jpg", [](QPainter& p) { // level crossing without barriers, STOP sign and cross
        const Persp v = view(300);
        skyAndGround(p, v.horizon);
        roadSurface(p, v, -4.2, 4.2);
        roadLine(p, v, -3.9, false);
        roadLine(p, v, 3.9, false);
        roadLine(p, v, 0, false, col::white, 3);
        for (auto [u, dd] : {std::pair{-12.0, 60.0}, {12.0, 40.0}, {-13.0, 28.0}})
            tree(p, v, u, dd);
        railTrack(p, v, 7.0, 9.4);
        p.setPen(Qt::NoPen);
        p.setBrush(col::white);
        p.drawPolygon(QPolygonF{v.at(0.1, 5.2), v.at(3.9, 5.2), v.at(3.9, 5.5), v.at(0.1, 5.5)});
        const QPointF base = v.at(4.5, 6.6);
        signOnPost(p, QStringLiteral("g3"), base - QPointF(0, v.px(3.0, 6.6)), v.px(1.4, 6.6),
                   base.y());
        sign(p, QStringLiteral("b20"), base - QPointF(0, v.px(1.6, 6.6)), v.px(0.8, 6.6));
    });
    for (int pose = 0; pose < 3; ++pose) {
        static const char* names[] = {"policjant_przodem.jpg", "policjant_bokiem.jpg",
                                      "policjant_reka.jpg"};
        add(names[pose], [pose](QPainter& p) { // a police officer directing traffic in the junction
            const Persp v = view(560);
            town(p, v, false);
            // the cross street
            strip(p, v, -60, 60, 10.5, 17, col::asphalt);
            p.setPen(Qt::NoPen);
            p.setBrush(col::white);
            for (double u = -3.8; u < 4; u += 1.0)
                p.drawPolygon(QPolygonF{v.at(u, 8.5), v.at(u + 0.5, 8.5), v.at(u + 0.5, 10.0),
                                        v.at(u, 10.0)});
            const QPointF feet = v.at(0.2, 13);
            officer(p, feet, v.px(1.85, 13), pose);
        });
    }
    add("sygnal_zielony.jpg", [](QPainter& p) {
        skyAndGround(p, 300);
        p.fillRect(QRectF(232, 290, 16, 70), QColor(70, 72, 76));
        trafficLightIcon(p, QRectF(195, 30, 90, 260), 2);
    });
    add("sygnal_zolty.jpg", [](QPainter& p) {
        skyAndGround(p, 300);
        p.fillRect(QRectF(232, 290, 16, 70), QColor(70, 72, 76));
        trafficLightIcon(p, QRectF(195, 30, 90, 260), 1);
    });
    add("sygnal_czerwony_zolty.jpg", [](QPainter& p) {
        skyAndGround(p, 300);
        p.fillRect(QRectF(232, 290, 16, 70), QColor(70, 72, 76));
        trafficLightIcon(p, QRectF(195, 30, 90, 260), 3);
    });
    add("linia_p3.jpg", [](QPainter& p) { // a line crossable from our side only
        const Persp v = view(300);
        skyAndGround(p, v.horizon);
        for (auto [u, d] : {std::pair{-12.0, 90.0}, {12.0, 60.0}, {-11.0, 40.0}, {13.0, 30.0}})
            tree(p, v, u, d);
        roadSurface(p, v, -4.2, 4.2);
        roadLine(p, v, -3.9, false);
        roadLine(p, v, 3.9, false);
        roadLine(p, v, -0.2, false, col::white, 3, 0.13);
        roadLine(p, v, 0.2, true, col::white, 3, 0.13);
        carRear(p, v, 2.0, 28, QColor(120, 120, 126));
    });
    add("przejscie2.jpg", [](QPainter& p) { // zebra crossing, nobody on it, sign D-6
        const Persp v = view(300);
        skyAndGround(p, v.horizon);
        for (auto [u, d] : {std::pair{-12.0, 90.0}, {12.0, 60.0}, {-11.0, 40.0}})
            tree(p, v, u, d);
        roadSurface(p, v, -4.2, 4.2);
        roadLine(p, v, -3.9, false);
        roadLine(p, v, 3.9, false);
        roadLine(p, v, 0, false, col::white, 16);
        roadLine(p, v, 0, true, col::white, 3);
        p.setPen(Qt::NoPen);
        p.setBrush(col::white);
        for (double u = -3.7; u < 3.8; u += 1.0)
            p.drawPolygon(
                QPolygonF{v.at(u, 11), v.at(u + 0.5, 11), v.at(u + 0.5, 14.5), v.at(u, 14.5)});
        roadSign(p, v, QStringLiteral("d6"), 5.0, 10.5, 1.8);
        pedestrian(p, v.at(5.4, 13), v.px(1.75, 13), QColor(90, 50, 40), 0.4);
    });

    // ---- junctions from above ------------------------------------------------------------
    // The learner's vehicle (red) is always the first road user and comes from the bottom.
    auto junction = [&](const char* name, Junction j) {
        add(name, [j](QPainter& p) { drawJunction(p, j); });
    };
    {
        Junction j; // equal junction, a tram comes from the left
        j.tramEW = true;
        j.movers = {{'S', Car, 0}, {'W', Tram, 0}};
        junction("skrzyzowanie6.jpg", j);
    }
    {
        Junction j; // give way sign on our road, cars on the main road from both sides
        j.signs[2] = {QStringLiteral("a7")};
        j.signs[0] = {QStringLiteral("a7")};
        j.giveWayLine = true;
        j.movers = {
            {'S', Car, 0}, {'E', Car, 0, QColor(40, 90, 200)}, {'W', Car, 0, QColor(240, 200, 40)}};
        junction("skrzyzowanie7.jpg", j);
    }
    {
        Junction j; // priority road for us, a car from the right has the give way sign
        j.signs[2] = {QStringLiteral("d1")};
        j.signs[1] = {QStringLiteral("a7")};
        j.signs[3] = {QStringLiteral("a7")};
        j.movers = {{'S', Car, 0}, {'E', Car, 0, QColor(40, 90, 200)}};
        junction("skrzyzowanie8.jpg", j);
    }
    {
        Junction j; // equal junction, we turn left, an oncoming car goes straight on
        j.movers = {{'S', Car, -1}, {'N', Car, 0, QColor(40, 90, 200)}};
        junction("skrzyzowanie9.jpg", j);
    }
    {
        Junction j; // equal junction, we turn right, a car from the left goes straight on
        j.movers = {{'S', Car, 1}, {'W', Car, 0, QColor(40, 90, 200)}};
        junction("skrzyzowanie10.jpg", j);
    }
    {
        Junction j; // STOP sign and stop line on our road, a lorry from the left on the main road
        j.signs[2] = {QStringLiteral("b20")};
        j.signs[0] = {QStringLiteral("b20")};
        j.stopLine = true;
        j.movers = {{'S', Car, 0}, {'W', Truck, 0, QColor(30, 80, 160)}};
        junction("skrzyzowanie11.jpg", j);
    }
    {
        Junction j; // green signal, we turn right, pedestrians cross the road we turn into
        j.light[2] = 2;
        j.light[0] = 2;
        j.light[1] = 0;
        j.light[3] = 0;
        j.zebra[1] = true;
        j.movers = {{'S', Car, 1}};
        j.walkers = {{QPointF(300, 168), 0.0}, {QPointF(300, 200), 180.0}};
        junction("skrzyzowanie12.jpg", j);
    }
    {
        Junction j; // we turn right, a cyclist rides straight on along our right side
        Mover me{'S', Car, 1};
        me.shift = QPointF(-10, 12);
        Mover bike{'S', Bike, 0};
        bike.shift = QPointF(4, 22);
        j.movers = {me, bike};
        junction("skrzyzowanie13.jpg", j);
    }
    {
        Junction j; // T-junction without signs, cars from both sides
        j.arms[0] = false;
        j.movers = {{'S', Car, 0, QColor()},
                    {'E', Car, 0, QColor(40, 90, 200)},
                    {'W', Car, 0, QColor(240, 200, 40)}};
        j.movers[0].turn = -1;
        junction("skrzyzowanie14.jpg", j);
    }
    {
        Junction
            j; // both of us on the priority road, we turn left, the oncoming car goes straight on
        j.signs[2] = {QStringLiteral("d1")};
        j.signs[0] = {QStringLiteral("d1")};
        j.signs[1] = {QStringLiteral("a7")};
        j.signs[3] = {QStringLiteral("a7")};
        j.movers = {{'S', Car, -1}, {'N', Car, 0, QColor(40, 90, 200)}};
        junction("skrzyzowanie15.jpg", j);
    }
    {
        Junction
            j; // both of us have the give way sign, we turn left, the oncoming car goes straight on
        j.signs[2] = {QStringLiteral("a7")};
        j.signs[0] = {QStringLiteral("a7")};
        j.giveWayLine = true;
        j.movers = {{'S', Car, -1}, {'N', Car, 0, QColor(40, 90, 200)}};
        junction("skrzyzowanie16.jpg", j);
    }
    {
        Junction j; // red signal for us, a green arrow is not lit; a car crosses from the left
        j.light[2] = 0;
        j.light[0] = 0;
        j.light[1] = 2;
        j.light[3] = 2;
        j.stopLine = true;
        j.movers = {{'S', Truck, 0}, {'W', Car, 0, QColor(40, 90, 200)}};
        junction("skrzyzowanie17.jpg", j);
    }

    // ---- other scenes from above -----------------------------------------------------------
    add("rondo2.jpg", [](QPainter& p) { // inside a roundabout, about to leave by the next exit
        p.fillRect(QRectF(0, 0, kWidth, kHeight), col::grass);
        const QPointF c(240, 180);
        p.setPen(Qt::NoPen);
        p.setBrush(col::asphalt);
        p.drawRect(QRectF(198, -10, 84, 380));
        p.drawRect(QRectF(-10, 138, 500, 84));
        p.drawEllipse(c, 118, 118);
        p.setBrush(QColor(200, 196, 188));
        p.drawEllipse(c, 60, 60);
        p.setBrush(QColor(96, 150, 70));
        p.drawEllipse(c, 54, 54);
        dashedSegment(p, QPointF(240, 320), QPointF(240, 370), 3, 16, 12);
        dashedSegment(p, QPointF(240, 40), QPointF(240, -10), 3, 16, 12);
        dashedSegment(p, QPointF(100, 180), QPointF(-10, 180), 3, 16, 12);
        dashedSegment(p, QPointF(380, 180), QPointF(490, 180), 3, 16, 12);
        // our car on the ring just before the eastern exit, indicating right
        const QPointF at = polar(c, 88, -60);
        carTop(p, at, 30, QColor(210, 40, 40), 1);
        QPainterPath path;
        path.moveTo(polar(c, 88, -45));
        path.quadTo(QPointF(330, 205), QPointF(420, 201));
        p.setPen(QPen(QColor(255, 255, 255, 200), 5));
        p.setBrush(Qt::NoBrush);
        p.drawPath(path);
        arrowLine(p, QPointF(400, 201), QPointF(440, 201), 5, QColor(255, 255, 255, 200));
        carTop(p, polar(c, 88, 150), -120, QColor(40, 90, 200));
    });
    add("wyprzedzanie1.jpg",
        [](QPainter& p) { // a slow tractor ahead, broken centre line, road clear
            straightRoad(p, 170, 310);
            dashedSegment(p, QPointF(240, -10), QPointF(240, 370), 3, 18, 14);
            tractorTop(p, QPointF(275, 130), 0);
            carTop(p, QPointF(275, 270), 0, QColor(210, 40, 40), -1);
            arrowLine(p, QPointF(262, 236), QPointF(222, 150), 5, QColor(255, 255, 255, 200));
        });
    add("wyprzedzanie2.jpg", [](QPainter& p) { // the car ahead turns left; we pass it on the right
        p.fillRect(QRectF(0, 0, kWidth, kHeight), col::grass);
        p.fillRect(QRectF(156, 0, 168, kHeight), kPavement);
        p.fillRect(QRectF(170, 0, 140, kHeight), col::asphalt);
        p.fillRect(QRectF(-10, 40, 180, 90), kPavement);
        p.fillRect(QRectF(-10, 52, 200, 66), col::asphalt);
        dashedSegment(p, QPointF(240, 130), QPointF(240, 370), 3, 18, 14);
        carTop(p, QPointF(250, 150), -12, QColor(40, 90, 200), -1);
        carTop(p, QPointF(280, 290), 0, QColor(210, 40, 40));
        arrowLine(p, QPointF(280, 255), QPointF(284, 110), 5, QColor(255, 255, 255, 200));
    });
    add("suwak.jpg", [](QPainter& p) { // the left lane ends: merging in turn (zip)
        straightRoad(p, 170, 310);
        dashedSegment(p, QPointF(240, 150), QPointF(240, 370), 3, 18, 14);
        p.setPen(Qt::NoPen);
        p.setBrush(col::grass);
        p.drawPolygon(QPolygonF{{170, 150}, {240, 80}, {240, -10}, {170, -10}});
        p.fillRect(QRectF(156, -10, 14, 370), kPavement);
        for (int i = 0; i < 4; ++i) {
            p.setBrush(QColor(245, 110, 20));
            p.drawEllipse(QPointF(178 + i * 18, 150 - i * 18), 5, 5);
        }
        carTop(p, QPointF(205, 200), 0, QColor(210, 40, 40));
        carTop(p, QPointF(275, 170), 0, QColor(40, 90, 200));
        carTop(p, QPointF(275, 250), 0, QColor(240, 200, 40));
        carTop(p, QPointF(275, 60), 0, QColor(200, 200, 205));
        carTop(p, QPointF(205, 300), 0, QColor(120, 160, 90));
    });
    add("korytarz.jpg", [](QPainter& p) { // a queue on two lanes, a corridor, an ambulance behind
        straightRoad(p, 150, 330);
        dashedSegment(p, QPointF(240, -10), QPointF(240, 370), 3, 18, 14);
        for (int i = 0; i < 3; ++i) {
            carTop(p, QPointF(180, 40 + i * 80), -6, QColor(200, 200, 205));
            carTop(p, QPointF(300, 40 + i * 80), 6, QColor(40, 90, 200));
        }
        carTop(p, QPointF(300, 280), 6, QColor(210, 40, 40));
        ambulanceTop(p, QPointF(240, 330), 0, true);
    });
    add("karetka.jpg", [](QPainter& p) { // two-way road, an ambulance with blue lights behind us
        straightRoad(p, 170, 310);
        dashedSegment(p, QPointF(240, -10), QPointF(240, 370), 3, 18, 14);
        carTop(p, QPointF(282, 170), 0, QColor(210, 40, 40), 1);
        ambulanceTop(p, QPointF(262, 300), 0, true);
        carTop(p, QPointF(205, 40), 180, QColor(240, 200, 40));
    });
    add("wlaczanie.jpg", [](QPainter& p) { // joining a motorway from the acceleration lane
        p.fillRect(QRectF(0, 0, kWidth, kHeight), col::grass);
        p.fillRect(QRectF(60, -10, 210, 380), col::asphalt);
        p.setPen(Qt::NoPen);
        p.setBrush(col::asphalt);
        p.drawPolygon(QPolygonF{{270, -10}, {330, 60}, {330, 380}, {270, 380}});
        p.fillRect(QRectF(40, -10, 20, 380), QColor(170, 172, 176));
        p.setPen(QPen(col::white, 3));
        p.drawLine(QPointF(64, -10), QPointF(64, 370));
        dashedSegment(p, QPointF(135, -10), QPointF(135, 370), 3, 22, 18);
        dashedSegment(p, QPointF(202, -10), QPointF(202, 370), 3, 22, 18);
        dashedSegment(p, QPointF(268, 60), QPointF(268, 370), 5, 10, 8);
        p.setPen(QPen(col::white, 3));
        p.drawLine(QPointF(326, 70), QPointF(326, 370));
        carTop(p, QPointF(300, 250), 0, QColor(210, 40, 40), -1);
        truckTop(p, QPointF(236, 150), 0, QColor(30, 80, 160));
        carTop(p, QPointF(168, 90), 0, QColor(200, 200, 205));
        sign(p, QStringLiteral("d9"), QPointF(420, 120), 60);
    });
    add("przejscie_omijanie.jpg", [](QPainter& p) { // a car stopped before a zebra in the next lane
        straightRoad(p, 150, 330);
        p.setPen(QPen(col::white, 3));
        p.drawLine(QPointF(152, -10), QPointF(152, 370));
        dashedSegment(p, QPointF(240, 150), QPointF(240, 370), 3, 18, 14);
        dashedSegment(p, QPointF(240, 82), QPointF(240, -10), 3, 18, 14);
        p.setPen(Qt::NoPen);
        p.setBrush(col::white);
        for (double x = 156; x < 326; x += 20)
            p.drawRect(QRectF(x, 90, 11, 50));
        carTop(p, QPointF(196, 176), 0, QColor(40, 90, 200));
        carTop(p, QPointF(284, 280), 0, QColor(210, 40, 40));
        p.save();
        p.translate(160, 115);
        p.scale(1.5, 1.5);
        pedestrianTop(p, QPointF(0, 0), 90, QColor(40, 140, 200), 0.8);
        p.restore();
        sign(p, QStringLiteral("d6"), QPointF(356, 150), 40);
    });
    add("parkowanie_chodnik.jpg", [](QPainter& p) { // a car parked with one side on the pavement
        p.fillRect(QRectF(0, 0, kWidth, kHeight), QColor(150, 150, 140));
        p.fillRect(QRectF(0, 0, 150, kHeight), col::asphalt);
        p.fillRect(QRectF(150, 0, 6, kHeight), kKerb);
        p.fillRect(QRectF(156, 0, 200, kHeight), kPavement);
        p.fillRect(QRectF(356, 0, 124, kHeight), QColor(200, 170, 140));
        dashedSegment(p, QPointF(60, -10), QPointF(60, 370), 3, 18, 14);
        carTop(p, QPointF(160, 170), 0, QColor(40, 90, 200));
        carTop(p, QPointF(104, 300), 0, QColor(210, 40, 40));
        dimension(p, QPointF(178, 60), QPointF(356, 60),
                  QString()); // no figure: the questions ask for it
        pedestrianTop(p, QPointF(280, 230), 0, QColor(120, 60, 40), 1.0);
    });
    add("przystanek_tram.jpg", [](QPainter& p) { // a tram at a stop without an island
        straightRoad(p, 130, 350);
        p.setPen(QPen(QColor(150, 150, 150), 2));
        for (double x : {198.0, 210.0, 270.0, 282.0})
            p.drawLine(QPointF(x, -10), QPointF(x, 370));
        dashedSegment(p, QPointF(240, -10), QPointF(240, 370), 3, 18, 14);
        tramTop(p, QPointF(276, 20), 0);
        carTop(p, QPointF(318, 300), 0, QColor(210, 40, 40));
        for (double y : {90.0, 130.0}) {
            p.save();
            p.translate(325, y);
            p.scale(1.5, 1.5);
            pedestrianTop(p, QPointF(0, 0), -90, QColor(40, 140, 200), y / 40);
            p.restore();
        }
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(250, 250, 250));
        p.drawRect(QRectF(356, 80, 20, 60));
        text(p, QRectF(352, 60, 30, 20), QStringLiteral("T"), 14, QColor(30, 30, 30), true);
    });
    add("pasy_ruchu.jpg", [](QPainter& p) { // three lanes before a junction with arrows
        straightRoad(p, 100, 380);
        p.setPen(QPen(col::white, 3));
        p.drawLine(QPointF(240, 150), QPointF(240, 370));
        dashedSegment(p, QPointF(287, 150), QPointF(287, 370), 3, 18, 14);
        dashedSegment(p, QPointF(333, 150), QPointF(333, 370), 3, 18, 14);
        p.fillRect(QRectF(-10, 40, 500, 100), col::asphalt);
        p.setPen(QPen(col::white, 6, Qt::SolidLine, Qt::FlatCap));
        p.drawLine(QPointF(242, 150), QPointF(380, 150));
        const QColor w(250, 250, 250);
        arrowLine(p, QPointF(263, 300), QPointF(263, 250), 6, w);
        arrowLine(p, QPointF(263, 250), QPointF(240, 230), 6, w);
        arrowLine(p, QPointF(310, 300), QPointF(310, 220), 6, w);
        arrowLine(p, QPointF(356, 300), QPointF(356, 220), 6, w);
        arrowLine(p, QPointF(356, 260), QPointF(376, 240), 6, w);
        carTop(p, QPointF(356, 330), 0, QColor(210, 40, 40));
    });

    // ---- equipment, documents, first aid ----------------------------------------------------
    add("dokumenty.jpg", [](QPainter& p) { // a driving licence card
        studio(p);
        driverCard(p, QRectF(70, 60, 340, 220));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(236, 240, 244));
        p.drawRect(QRectF(90, 72, 310, 50));
        text(p, QRectF(160, 76, 240, 40), QStringLiteral("PRAWO JAZDY"), 24, QColor(150, 30, 60),
             true, Qt::AlignLeft | Qt::AlignVCenter);
        p.setBrush(QColor(0, 51, 153));
        p.drawRect(QRectF(90, 76, 56, 40));
        text(p, QRectF(90, 80, 56, 30), QStringLiteral("PL"), 16, col::white, true);
        text(p, QRectF(230, 240, 170, 26), QStringLiteral("B, C"), 18, QColor(40, 40, 60), true);
    });
    add("dokumenty2.jpg",
        [](QPainter& p) { // a driving licence and a vehicle registration certificate
            studio(p);
            p.setPen(QPen(QColor(120, 130, 120), 2));
            p.setBrush(QColor(200, 222, 196));
            p.drawRoundedRect(QRectF(230, 40, 210, 290), 6, 6);
            text(p, QRectF(240, 60, 190, 30), QStringLiteral("DOWÓD"), 20, QColor(40, 70, 40),
                 true);
            text(p, QRectF(240, 90, 190, 30), QStringLiteral("REJESTRACYJNY"), 16,
                 QColor(40, 70, 40), true);
            p.setPen(QPen(QColor(120, 140, 120), 1.5));
            for (int i = 0; i < 7; ++i)
                p.drawLine(QPointF(250, 150 + i * 24), QPointF(420, 150 + i * 24));
            p.save();
            p.translate(150, 200);
            p.rotate(-8);
            driverCard(p, QRectF(-120, -80, 240, 156));
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(236, 240, 244));
            p.drawRect(QRectF(-112, -74, 228, 50));
            text(p, QRectF(-58, -70, 170, 28), QStringLiteral("PRAWO JAZDY"), 17,
                 QColor(150, 30, 60), true, Qt::AlignLeft | Qt::AlignVCenter);
            p.setBrush(QColor(0, 51, 153));
            p.drawRect(QRectF(-106, -69, 40, 28));
            text(p, QRectF(-106, -66, 40, 22), QStringLiteral("PL"), 12, col::white, true);
            p.restore();
        });
    add("alkomat.jpg", [](QPainter& p) { // a breathalyser
        studio(p);
        p.setPen(QPen(QColor(40, 40, 44), 2));
        p.setBrush(QColor(60, 64, 70));
        p.drawRoundedRect(QRectF(180, 90, 120, 230), 30, 30);
        p.setBrush(QColor(230, 230, 226));
        p.drawRoundedRect(QRectF(222, 40, 36, 60), 8, 8);
        p.setBrush(QColor(150, 190, 130));
        p.drawRoundedRect(QRectF(198, 130, 84, 50), 6, 6);
        text(p, QRectF(198, 130, 84, 50), QStringLiteral("0,00 ‰"), 20, QColor(20, 40, 20), true);
        p.setBrush(QColor(200, 40, 40));
        p.drawEllipse(QPointF(240, 230), 18, 18);
    });
    add("opona.jpg", [](QPainter& p) { // tread of a tyre with a depth gauge
        studio(p, QColor(220, 220, 216), QColor(180, 180, 176));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(34, 34, 36));
        p.drawRoundedRect(QRectF(90, 20, 300, 320), 20, 20);
        p.setBrush(QColor(20, 20, 22));
        for (double x : {150.0, 210.0, 270.0, 330.0})
            p.drawRect(QRectF(x - 7, 20, 14, 320));
        for (int i = 0; i < 8; ++i)
            for (double x : {120.0, 180.0, 240.0, 300.0, 360.0})
                p.drawRect(QRectF(x - 14, 36 + i * 40, 28, 6));
        // gauge
        p.setBrush(QColor(200, 200, 205));
        p.setPen(QPen(QColor(90, 90, 96), 2));
        p.drawRect(QRectF(196, 120, 28, 150));
        p.drawRect(QRectF(206, 270, 8, 30));
    });
    add("lancuchy.jpg", [](QPainter& p) { // a wheel with snow chains on snow
        studio(p, QColor(210, 220, 232), QColor(240, 244, 248));
        p.fillRect(QRectF(0, 300, kWidth, 60), QColor(250, 252, 255));
        wheel(p, QPointF(240, 190), 120);
        p.setPen(QPen(QColor(180, 180, 186), 5));
        p.setBrush(Qt::NoBrush);
        for (int i = 0; i < 12; ++i) {
            const double a = i * 30.0;
            p.drawLine(polar(QPointF(240, 190), 84, a), polar(QPointF(240, 190), 122, a + 12));
            p.drawLine(polar(QPointF(240, 190), 122, a + 12), polar(QPointF(240, 190), 84, a + 30));
        }
        p.drawEllipse(QPointF(240, 190), 84, 84);
    });
    add("swiatla.jpg", [](QPainter& p) { // lamp symbols on a light switch panel
        studio(p, QColor(50, 52, 56), QColor(24, 25, 28));
        struct Lamp {
            QPointF c;
            QColor colour;
            int type;          // 0 dipped, 1 main beam, 2 front fog, 3 rear fog
            const char* label; // a number only: the picture must not name the lamps
        };
        const Lamp lamps[] = {{{120, 120}, QColor(60, 200, 80), 0, "1"},
                              {{360, 120}, QColor(60, 120, 255), 1, "2"},
                              {{120, 260}, QColor(60, 200, 80), 2, "3"},
                              {{360, 260}, QColor(255, 170, 0), 3, "4"}};
        for (const Lamp& l : lamps) {
            p.save();
            p.setPen(QPen(l.colour, 5, Qt::SolidLine, Qt::RoundCap));
            p.setBrush(Qt::NoBrush);
            const bool rear = l.type == 3;
            const double dir = rear ? 1 : -1;
            QPainterPath lamp;
            lamp.moveTo(l.c + QPointF(dir * -4, -26));
            lamp.cubicTo(l.c + QPointF(dir * 30, -26), l.c + QPointF(dir * 30, 26),
                         l.c + QPointF(dir * -4, 26));
            lamp.closeSubpath();
            p.drawPath(lamp);
            for (int i = -2; i <= 2; ++i) {
                const double y = i * 11;
                const QPointF a = l.c + QPointF(dir * -12, y);
                const QPointF b =
                    l.c + QPointF(dir * -42, y + (l.type == 0 || l.type == 2 ? 10 : 0));
                p.drawLine(a, b);
            }
            if (l.type >= 2) {
                QPainterPath wave;
                wave.moveTo(l.c + QPointF(dir * -28, -34));
                wave.cubicTo(l.c + QPointF(dir * -20, -10), l.c + QPointF(dir * -36, 10),
                             l.c + QPointF(dir * -28, 34));
                p.drawPath(wave);
            }
            p.restore();
            text(p, QRectF(l.c.x() - 110, l.c.y() + 36, 220, 24), QString::fromUtf8(l.label), 18,
                 QColor(230, 230, 230), true);
        }
    });
    add("rko.jpg", [](QPainter& p) { // chest compressions
        studio(p, QColor(230, 236, 240), QColor(190, 200, 206));
        p.fillRect(QRectF(0, 250, kWidth, 110), QColor(120, 124, 128));
        // casualty lying on the back, seen from the side
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(50, 70, 140));
        p.drawRoundedRect(QRectF(60, 226, 300, 34), 14, 14);
        p.setBrush(QColor(230, 190, 160));
        p.drawEllipse(QPointF(380, 240), 22, 20);
        // helper kneeling, straight arms on the middle of the chest
        p.setBrush(QColor(190, 60, 40));
        p.drawRoundedRect(QRectF(200, 110, 40, 90), 14, 14);
        p.drawRoundedRect(QRectF(150, 190, 90, 30), 12, 12);
        p.setBrush(QColor(230, 190, 160));
        p.drawEllipse(QPointF(250, 96), 18, 18);
        p.setPen(QPen(QColor(190, 60, 40), 14, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(236, 126), QPointF(262, 220));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(230, 190, 160));
        p.drawEllipse(QPointF(264, 224), 10, 7);
        arrowLine(p, QPointF(300, 150), QPointF(300, 210), 5, QColor(220, 40, 40));
    });
    add("pozycja_boczna.jpg", [](QPainter& p) { // recovery position
        studio(p, QColor(230, 236, 240), QColor(190, 200, 206));
        p.fillRect(QRectF(0, 260, kWidth, 100), QColor(120, 150, 90));
        p.setPen(QPen(QColor(50, 70, 140), 22, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
        p.drawLine(QPointF(150, 240), QPointF(300, 240));             // trunk on its side
        p.drawPolyline(QPolygonF{{150, 240}, {110, 210}, {70, 248}}); // upper leg bent
        p.drawLine(QPointF(150, 248), QPointF(60, 252));              // lower leg straight
        p.setPen(QPen(QColor(190, 60, 40), 14, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPolyline(
            QPolygonF{{290, 232}, {310, 200}, {336, 222}}); // upper arm, hand under cheek
        p.drawLine(QPointF(296, 248), QPointF(350, 254));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(230, 190, 160));
        p.drawEllipse(QPointF(338, 228), 20, 18);
    });

    // ---- lorry, its brakes, load and records ---------------------------------------------------
    add("manometr.jpg", [](QPainter& p) { // air pressure gauges of the two brake circuits
        studio(p, QColor(48, 50, 54), QColor(18, 19, 21));
        gauge(p, QPointF(130, 170), 100, 8.0, 10, QStringLiteral("bar"), QColor(230, 40, 30),
              QStringLiteral("obwód 1"));
        gauge(p, QPointF(350, 170), 100, 7.6, 10, QStringLiteral("bar"), QColor(30, 200, 60),
              QStringLiteral("obwód 2"));
    });
    add("zwalniacz.jpg", [](QPainter& p) { // retarder lever by the steering wheel
        studio(p, QColor(60, 62, 66), QColor(30, 31, 34));
        p.setPen(QPen(QColor(20, 20, 22), 22));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QPointF(150, 220), 150, 150);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(40, 40, 44));
        p.drawRoundedRect(QRectF(300, 150, 70, 50), 8, 8);
        p.setPen(QPen(QColor(90, 92, 96), 16, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(340, 170), QPointF(430, 250));
        for (int i = 0; i <= 4; ++i) {
            const QPointF at = polar(QPointF(340, 170), 130, -20 - i * 12);
            text(p, QRectF(at.x() - 14, at.y() - 12, 28, 24), QString::number(i), 18,
                 QColor(240, 240, 240), true);
        }
        text(p, QRectF(250, 40, 220, 40), QStringLiteral("zwalniacz"), 22, QColor(240, 240, 240),
             true);
    });
    add("ladunek_pasy.jpg", [](QPainter& p) { // load on a flat bed held by lashing straps
        studio(p);
        p.fillRect(QRectF(0, 290, kWidth, 8), QColor(90, 90, 90));
        const double m = 30, gy = 290, x0 = 20;
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(50, 50, 50));
        p.drawRect(QRectF(x0, gy - 1.3 * m, 10.2 * m, 0.35 * m));
        p.setBrush(QColor(30, 80, 160));
        p.drawRoundedRect(QRectF(x0 + 10.6 * m, gy - 3.3 * m, 3.0 * m, 2.5 * m), 6, 6);
        p.setBrush(QColor(60, 80, 100));
        p.drawRect(QRectF(x0 + 11.8 * m, gy - 3.1 * m, 1.6 * m, 0.9 * m));
        p.setBrush(QColor(120, 120, 120));
        p.drawRect(QRectF(x0 + 10.1 * m, gy - 3.4 * m, 0.3 * m, 2.1 * m)); // headboard
        for (int i = 0; i < 4; ++i) {
            const QRectF box(x0 + 0.4 * m + i * 2.4 * m, gy - 3.0 * m, 2.2 * m, 1.7 * m);
            p.setBrush(QColor(196, 150, 96));
            p.setPen(QPen(QColor(120, 90, 50), 1.5));
            p.drawRect(box);
            strapOver(p, QPointF(box.center().x(), box.top()),
                      QPointF(box.center().x(), gy - 1.0 * m));
        }
        for (double x : {1.6, 2.7, 11.6})
            wheel(p, QPointF(x0 + x * m, gy - 0.5 * m), 0.5 * m);
    });
    add("ladunek_wystaje.jpg", [](QPainter& p) { // a long load sticking out behind, with a flag
        studio(p);
        p.fillRect(QRectF(0, 290, kWidth, 8), QColor(90, 90, 90));
        const double m = 28, gy = 290, x0 = 90;
        truckSide(p, x0, gy, m, QColor(200, 40, 40));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(170, 120, 70));
        p.drawRect(QRectF(x0 - 2.0 * m, gy - 4.4 * m, 8.0 * m, 0.4 * m));
        p.setBrush(col::red);
        p.drawPolygon(QPolygonF{{x0 - 2.0 * m, gy - 4.0 * m},
                                {x0 - 2.0 * m, gy - 3.2 * m},
                                {x0 - 2.8 * m, gy - 3.6 * m}});
        p.setPen(QPen(QColor(80, 80, 80), 2));
        p.drawLine(QPointF(x0 - 2.0 * m, gy - 4.0 * m), QPointF(x0 - 2.0 * m, gy - 3.0 * m));
        dimension(p, QPointF(x0 - 2.0 * m, gy - 5.0 * m), QPointF(x0, gy - 5.0 * m), QString());
    });
    add("siodlo.jpg", [](QPainter& p) { // fifth wheel coupling of a tractor unit
        studio(p);
        p.fillRect(QRectF(0, 300, kWidth, 8), QColor(90, 90, 90));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(50, 50, 50));
        p.drawRect(QRectF(0, 230, 380, 18));
        p.setBrush(QColor(30, 80, 160));
        p.drawRoundedRect(QRectF(380, 90, 100, 180), 6, 6);
        wheel(p, QPointF(120, 260), 44);
        wheel(p, QPointF(430, 260), 44);
        // the coupling plate with its slot
        p.setBrush(QColor(70, 72, 76));
        p.drawRect(QRectF(60, 200, 200, 30));
        p.setBrush(QColor(110, 112, 118));
        p.drawPolygon(QPolygonF{{60, 200}, {260, 200}, {250, 186}, {70, 186}});
        p.setBrush(QColor(30, 30, 30));
        p.drawPolygon(QPolygonF{{60, 193}, {150, 196}, {150, 190}});
        p.setBrush(QColor(250, 210, 0));
        p.drawRect(QRectF(230, 214, 40, 10)); // locking handle
        text(p, QRectF(20, 120, 300, 40), QStringLiteral("siodło"), 22, QColor(40, 40, 40), true);
        // king pin of the trailer above
        p.setBrush(QColor(200, 200, 205));
        p.drawRect(QRectF(0, 60, 300, 22));
        p.drawRect(QRectF(138, 82, 16, 40));
    });
    add("scyzoryk.jpg", [](QPainter& p) { // a jack-knifed articulated vehicle from above
        straightRoad(p, 150, 330);
        dashedSegment(p, QPointF(240, -10), QPointF(240, 370), 3, 18, 14);
        const QPointF king(268, 150);
        p.save();
        p.translate(king);
        p.rotate(8);
        p.setPen(QPen(QColor(150, 150, 145), 1));
        p.setBrush(QColor(232, 232, 226));
        p.drawRect(QRectF(-19, -12, 38, 200)); // semi-trailer, still in its lane
        p.restore();
        p.save();
        p.translate(king);
        p.rotate(-75);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(30, 80, 160));
        p.drawRoundedRect(QRectF(-19, -58, 38, 34), 4, 4); // cab swung round to the side
        p.setBrush(QColor(50, 50, 50));
        p.drawRect(QRectF(-15, -24, 30, 34));
        p.restore();
        p.setPen(QPen(QColor(230, 40, 30), 3, Qt::DashLine));
        p.setBrush(Qt::NoBrush);
        p.drawArc(QRectF(king.x() - 70, king.y() - 70, 140, 140), 100 * 16, 70 * 16);
    });
    add("osie.jpg", [](QPainter& p) { // a lorry and the load on its axles
        studio(p);
        p.fillRect(QRectF(0, 290, kWidth, 6), QColor(90, 90, 90));
        const double m = 36, gy = 290, x0 = 60;
        truckSide(p, x0, gy, m, QColor(200, 40, 40));
        for (double x : {1.6, 2.7, 8.6})
            arrowLine(p, QPointF(x0 + x * m, gy + 8 - 60), QPointF(x0 + x * m, gy + 4), 4,
                      QColor(200, 20, 20));
        text(p, QRectF(x0 + 0.6 * m, 300, 3.2 * m, 30), QStringLiteral("oś tylna"), 16,
             QColor(30, 30, 30), true);
        text(p, QRectF(x0 + 7.0 * m, 300, 3.4 * m, 30), QStringLiteral("oś przednia"), 16,
             QColor(30, 30, 30), true);
    });
    add("karta_kierowcy.jpg", [](QPainter& p) { // a driver card
        studio(p);
        driverCard(p, QRectF(70, 70, 340, 220));
    });
    add("tachograf_symbole.jpg", [](QPainter& p) { // activity symbols of the tachograph
        studio(p);
        const char* labels[] = {"1", "2", "3", "4"};
        for (int i = 0; i < 4; ++i) {
            const QPointF c(84 + i * 104, 160);
            p.setPen(QPen(QColor(120, 120, 120), 2));
            p.setBrush(col::white);
            p.drawRoundedRect(QRectF(c.x() - 44, c.y() - 44, 88, 88), 10, 10);
            activitySymbol(p, c, 60, i);
            text(p, QRectF(c.x() - 30, c.y() + 54, 60, 30), QString::fromLatin1(labels[i]), 22,
                 QColor(30, 30, 30), true);
        }
    });
    add("wykresowka.jpg", [](QPainter& p) { // a record sheet of an analogue tachograph
        studio(p);
        const QPointF c(240, 180);
        p.setPen(QPen(QColor(120, 120, 120), 2));
        p.setBrush(QColor(250, 250, 246));
        p.drawEllipse(c, 160, 160);
        p.setBrush(col::white);
        p.drawEllipse(c, 24, 24);
        for (int h = 0; h < 24; ++h) {
            const double a = 90 - h * 15;
            p.setPen(QPen(QColor(150, 150, 150), 1));
            p.drawLine(polar(c, 140, a), polar(c, 156, a));
            text(p, QRectF(polar(c, 128, a).x() - 12, polar(c, 128, a).y() - 9, 24, 18),
                 QString::number(h), 11, QColor(80, 80, 80));
        }
        p.setPen(QPen(QColor(30, 30, 30), 3));
        p.setBrush(Qt::NoBrush);
        p.drawArc(QRectF(c.x() - 96, c.y() - 96, 192, 192), int((90 - 6 * 15) * 16),
                  int(-4.5 * 15 * 16));
        p.drawArc(QRectF(c.x() - 70, c.y() - 70, 140, 140), int((90 - 10.5 * 15) * 16),
                  int(-0.75 * 15 * 16));
        p.drawArc(QRectF(c.x() - 96, c.y() - 96, 192, 192), int((90 - 11.25 * 15) * 16),
                  int(-4 * 15 * 16));
        p.setBrush(QColor(200, 200, 200));
        text(p, QRectF(c.x() - 60, c.y() + 40, 120, 24), QStringLiteral("Jan Kowalski"), 13,
             QColor(30, 30, 120));
    });
    add("ciezarowka_zakret.jpg",
        [](QPainter& p) { // a lorry turning right: the rear wheels cut inside
            junctionBase(p, QPointF(220, 150), 110);
            p.save();
            p.translate(300, 206);
            p.rotate(60);
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(30, 80, 160));
            p.drawRoundedRect(QRectF(-20, -30, 40, 34), 4, 4);
            p.setBrush(QColor(232, 232, 226));
            p.setPen(QPen(QColor(150, 150, 145), 1));
            p.drawRect(QRectF(-20, 6, 40, 110));
            p.restore();
            p.setPen(QPen(QColor(240, 200, 0), 3, Qt::DashLine));
            p.setBrush(Qt::NoBrush);
            QPainterPath front, rear;
            front.moveTo(264, 370);
            front.cubicTo(264, 250, 300, 215, 420, 215);
            rear.moveTo(264, 370);
            rear.cubicTo(262, 300, 270, 232, 420, 232);
            p.drawPath(front);
            p.setPen(QPen(QColor(230, 40, 30), 3, Qt::DashLine));
            p.drawPath(rear);
            p.save();
            p.translate(292, 250);
            p.scale(1.3, 1.3);
            cyclistTop(p, QPointF(0, 0), 0);
            p.restore();
        });
    add("ciezarowka_przyczepa.jpg", [](QPainter& p) { // a lorry with a drawbar trailer
        studio(p);
        p.fillRect(QRectF(0, 270, kWidth, 4), QColor(90, 90, 90));
        lorryWithTrailer(p, 10, 270, 24, QColor(30, 120, 60));
        dimension(p, QPointF(10, 300), QPointF(10 + 18.75 * 24, 300),
                  QStringLiteral("długość zespołu"));
    });
    add("ciezarowka_tyl.jpg", [](QPainter& p) { // a lorry from behind with its width and height
        studio(p);
        p.fillRect(QRectF(0, 320, kWidth, 6), QColor(90, 90, 90));
        const double m = 62;
        const double cx = 240, gy = 320;
        p.setPen(QPen(QColor(150, 150, 145), 1.5));
        p.setBrush(QColor(232, 232, 226));
        p.drawRect(QRectF(cx - 1.275 * m, gy - 4.0 * m, 2.55 * m, 3.0 * m));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(25, 25, 25));
        p.drawRect(QRectF(cx - 1.2 * m, gy - 0.9 * m, 0.7 * m, 0.9 * m));
        p.drawRect(QRectF(cx + 0.5 * m, gy - 0.9 * m, 0.7 * m, 0.9 * m));
        p.setBrush(QColor(60, 60, 60));
        p.drawRect(QRectF(cx - 1.25 * m, gy - 1.0 * m, 2.5 * m, 0.15 * m));
        p.setBrush(QColor(200, 30, 30));
        p.drawRect(QRectF(cx - 1.2 * m, gy - 0.98 * m, 0.3 * m, 0.1 * m));
        p.drawRect(QRectF(cx + 0.9 * m, gy - 0.98 * m, 0.3 * m, 0.1 * m));
        dimension(p, QPointF(cx - 1.275 * m, gy - 4.2 * m + 0),
                  QPointF(cx + 1.275 * m, gy - 4.2 * m), QStringLiteral("szerokość"));
        dimension(p, QPointF(cx + 1.6 * m, gy), QPointF(cx + 1.6 * m, gy - 4.0 * m),
                  QStringLiteral("wysokość"));
    });
    add("lusterka.jpg", [](QPainter&
                               p) { // a lorry from above and the fields of view of its mirrors
        p.fillRect(QRectF(0, 0, kWidth, kHeight), col::asphalt);
        const QPointF cab(240, 120);
        auto field = [&](QPolygonF poly, QColor c) {
            p.setPen(QPen(c.darker(130), 1.5));
            c.setAlpha(110);
            p.setBrush(c);
            p.drawPolygon(poly);
        };
        field(QPolygonF{{262, 130}, {300, 360}, {380, 360}}, QColor(80, 200, 80)); // main mirror
        field(QPolygonF{{262, 130}, {280, 130}, {440, 300}, {330, 360}},
              QColor(80, 160, 250)); // wide angle
        field(QPolygonF{{262, 126}, {312, 110}, {312, 200}, {262, 200}},
              QColor(250, 200, 60)); // close proximity
        field(QPolygonF{{214, 86}, {266, 86}, {276, 40}, {204, 40}}, QColor(240, 90, 90)); // front
        truckTop(p, QPointF(240, 90), 0, QColor(30, 80, 160));
    });
    add("autobus_dzieci.jpg", [](QPainter& p) { // a bus carrying children, from behind
        skyAndGround(p, 250);
        p.fillRect(QRectF(0, 300, kWidth, 60), QColor(100, 102, 106));
        p.setPen(QPen(QColor(150, 110, 10), 2));
        p.setBrush(QColor(236, 186, 40));
        p.drawRoundedRect(QRectF(110, 40, 260, 250), 14, 14);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(60, 80, 100));
        p.drawRect(QRectF(130, 60, 220, 90));
        p.setBrush(QColor(25, 25, 25));
        p.drawRect(QRectF(130, 286, 60, 34));
        p.drawRect(QRectF(290, 286, 60, 34));
        for (double x : {130.0, 330.0}) {
            p.setBrush(QColor(255, 150, 0));
            p.drawEllipse(QPointF(x + 10, 250), 10, 10);
            p.setBrush(QColor(200, 30, 30));
            p.drawRect(QRectF(x, 220, 20, 16));
        }
        // yellow plate with children
        p.setPen(QPen(col::black, 3));
        p.setBrush(col::yellow);
        p.drawRect(QRectF(190, 170, 100, 100));
        pedestrian(p, QPointF(224, 258), 70, col::black, 1.3);
        pedestrian(p, QPointF(260, 258), 54, col::black, 1.3);
    });
}
