// SPDX-License-Identifier: GPL-3.0-or-later
// Short animated scenes. Each film is a function of time; the frames are written
// as PNG files and turned into .wmv by ffmpeg (see the generate script).
#include "draw.h"
#include "pictures.h"

#include <QPainterPath>
#include <QRadialGradient>
#include <QtMath>
#include <algorithm>

using namespace draw;

namespace {

double clamp01(double x) {
    return std::clamp(x, 0.0, 1.0);
}

// Position along a stretch driven in `duration` seconds while braking to a halt.
double brakingTo(double from, double to, double t, double duration) {
    const double s = clamp01(t / duration);
    return from + (to - from) * (1 - (1 - s) * (1 - s));
}

double linear(double from, double to, double t, double t0, double t1) {
    return from + (to - from) * clamp01((t - t0) / (t1 - t0));
}

void stopLine(QPainter& p, double x0, double x1, double y) {
    p.save();
    p.setPen(QPen(col::white, 7, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(QPointF(x0, y), QPointF(x1, y));
    p.restore();
}

// film1: approaching a junction with a STOP sign; a car passes on the road with priority.
void filmStop(QPainter& p, double t) {
    junctionBase(p, QPointF(240, 150), 84);
    stopLine(p, 240, 282, 200);
    signOnPost(p, QStringLiteral("b20"), QPointF(304, 222), 36, 246);
    const double y = brakingTo(430, 233, t, 2.4);
    carTop(p, QPointF(261, y), 0, QColor(210, 40, 40));
    if (t > 1.1)
        carTop(p, QPointF(linear(-40, 520, t, 1.1, 3.7), 171), 90, QColor(40, 90, 200));
}

// film2: a pedestrian steps onto a zebra crossing; our car stops in front of it.
void filmZebra(QPainter& p, double t) {
    p.fillRect(QRectF(0, 0, kWidth, kHeight), col::grass);
    p.fillRect(QRectF(158, 0, 164, kHeight), QColor(196, 192, 184));
    p.fillRect(QRectF(180, 0, 120, kHeight), col::asphalt);
    dashedSegment(p, QPointF(240, -10), QPointF(240, 112), 3, 16, 12);
    dashedSegment(p, QPointF(240, 168), QPointF(240, 370), 3, 16, 12);
    p.setPen(Qt::NoPen);
    p.setBrush(col::white);
    for (double x = 184; x < 296; x += 20)
        p.drawRect(QRectF(x, 120, 11, 40));
    signOnPost(p, QStringLiteral("d6"), QPointF(334, 176), 32, 196);
    const double y = brakingTo(430, 206, t, 2.6);
    carTop(p, QPointF(270, y), 0, QColor(210, 40, 40));
    const double x = linear(146, 336, t, 0.3, 4.0);
    p.save();
    p.translate(x, 140);
    p.scale(1.6, 1.6);
    pedestrianTop(p, QPointF(0, 0), 90, QColor(40, 140, 200), t * 9.0);
    p.restore();
}

// film3: half barriers come down at a level crossing; a train passes.
void filmLevelCrossing(QPainter& p, double t) {
    p.fillRect(QRectF(0, 0, kWidth, kHeight), col::grass);
    p.fillRect(QRectF(190, 0, 100, kHeight), col::asphalt);
    dashedSegment(p, QPointF(240, 150), QPointF(240, 370), 3, 16, 12);
    dashedSegment(p, QPointF(240, 82), QPointF(240, -10), 3, 16, 12);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(150, 136, 120));
    p.drawRect(QRectF(-10, 92, 500, 46));
    p.setBrush(QColor(92, 70, 50));
    for (double x = 2; x < 480; x += 14)
        p.drawRect(QRectF(x, 96, 6, 38));
    p.setBrush(QColor(196, 198, 204));
    p.drawRect(QRectF(-10, 103, 500, 3));
    p.drawRect(QRectF(-10, 124, 500, 3));
    stopLine(p, 240, 290, 162);

    const double lowered = clamp01((t - 0.6) / 1.2);
    auto barrier = [&](QPointF pivot, double upDeg, double downDeg) {
        const double a = qDegreesToRadians(upDeg + (downDeg - upDeg) * lowered);
        const QPointF end = pivot + QPointF(std::cos(a), -std::sin(a)) * 56;
        const int n = 7;
        for (int i = 0; i < n; ++i) {
            p.setPen(QPen(i % 2 ? col::white : col::red, 6, Qt::SolidLine, Qt::FlatCap));
            p.drawLine(pivot + (end - pivot) * (double(i) / n),
                       pivot + (end - pivot) * (double(i + 1) / n));
        }
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(60, 60, 60));
        p.drawEllipse(pivot, 6, 6);
    };
    barrier(QPointF(298, 150), 90, 180); // our side, across the right lane
    barrier(QPointF(182, 80), 270, 360); // far side, across the oncoming lane
    if (t >= 0.2) {
        const bool left = int((t - 0.2) * 2) % 2 == 0;
        for (QPointF c : {QPointF(316, 160), QPointF(164, 70)}) {
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(30, 30, 30));
            p.drawRoundedRect(QRectF(c.x() - 16, c.y() - 8, 32, 16), 4, 4);
            p.setBrush(left ? QColor(255, 50, 40) : QColor(80, 20, 18));
            p.drawEllipse(c + QPointF(-8, 0), 5, 5);
            p.setBrush(left ? QColor(80, 20, 18) : QColor(255, 50, 40));
            p.drawEllipse(c + QPointF(8, 0), 5, 5);
        }
    }
    const double y = brakingTo(430, 198, t, 2.6);
    carTop(p, QPointF(265, y), 0, QColor(210, 40, 40));
    if (t > 2.8) {
        const double x = linear(-420, 520, t, 2.8, 5.0);
        p.setPen(QPen(QColor(20, 20, 20), 2));
        for (int i = 0; i < 4; ++i) {
            p.setBrush(i == 0 ? QColor(200, 40, 40) : QColor(40, 110, 60));
            p.drawRoundedRect(QRectF(x + i * 104, 101, 98, 28), 5, 5);
        }
    }
}

// film4: a 4 m high lorry approaches a viaduct with 3.5 m clearance and stops.
void filmViaduct(QPainter& p, double t) {
    skyAndGround(p, 300);
    const double m = 40, gy = 300;
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(170, 168, 160));
    p.drawRect(QRectF(430, gy - 3.5 * m, 34, 3.5 * m)); // pier behind the road
    p.fillRect(QRectF(0, gy, kWidth, 16), col::asphalt);
    p.setBrush(QColor(186, 184, 176));
    p.drawRect(QRectF(340, gy - 3.5 * m - 1.2 * m, 150, 1.2 * m));
    p.setBrush(QColor(120, 120, 116));
    p.drawRect(QRectF(340, gy - 4.7 * m - 8, 150, 8));
    sign(p, QStringLiteral("b16"), QPointF(400, gy - 4.1 * m), 42);
    signOnPost(p, QStringLiteral("b16"), QPointF(290, 70), 56, gy);
    const double front = brakingTo(-60, 328, t, 3.2);
    const double x0 = front - 10 * m;
    truckSide(p, x0, gy, m, QColor(30, 80, 160));
    const double arrowX = std::max(x0 + 3.7 * m, 24.0);
    if (arrowX < front - 2.6 * m)
        dimension(p, QPointF(arrowX, gy - 0.1 * m), QPointF(arrowX, gy - 4 * m),
                  QStringLiteral("4 m"));
}

// film5: the signal turns yellow, then red, while we approach; we stop at the line.
void filmSignal(QPainter& p, double t) {
    junctionBase(p, QPointF(240, 150), 84);
    stopLine(p, 240, 282, 200);
    const int lit = t < 0.8 ? 2 : (t < 1.8 ? 1 : 0);
    trafficLightIcon(p, QRectF(294, 202, 16, 44), lit);
    const double y = brakingTo(430, 233, t, 3.0);
    carTop(p, QPointF(261, y), 0, QColor(210, 40, 40));
    if (t > 2.3)
        carTop(p, QPointF(linear(520, -40, t, 2.3, 4.0), 129), -90, QColor(240, 200, 40));
    // enlarged view of the signal
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 170));
    p.drawRoundedRect(QRectF(400, 10, 66, 136), 8, 8);
    trafficLightIcon(p, QRectF(414, 18, 38, 120), lit);
}

void ambulance(QPainter& p, QPointF c, bool flash) {
    p.save();
    p.translate(c);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(245, 245, 240));
    p.drawRoundedRect(QRectF(-18, -38, 36, 76), 6, 6);
    p.setBrush(QColor(250, 220, 0));
    p.drawRect(QRectF(-18, -4, 36, 8));
    p.setBrush(QColor(220, 30, 30));
    p.drawRect(QRectF(-3, 10, 6, 18));
    p.drawRect(QRectF(-9, 16, 18, 6));
    p.setBrush(QColor(50, 66, 86));
    p.drawRect(QRectF(-15, -30, 30, 8));
    for (int side = 0; side < 2; ++side) {
        const bool on = flash == (side == 0);
        const QPointF l(side ? 10 : -10, -20);
        if (on) {
            QRadialGradient g(l, 20);
            g.setColorAt(0, QColor(60, 120, 255, 240));
            g.setColorAt(1, QColor(60, 120, 255, 0));
            p.setBrush(g);
            p.drawEllipse(l, 20, 20);
        }
        p.setBrush(on ? QColor(90, 150, 255) : QColor(30, 40, 90));
        p.drawEllipse(l, 4, 4);
    }
    p.restore();
}

// A straight two-way road from bottom to top; the markings move as if we drove at `speed` px/s.
void movingRoad(QPainter& p, double t, double speed) {
    p.fillRect(QRectF(0, 0, kWidth, kHeight), col::grass);
    p.fillRect(QRectF(156, 0, 168, kHeight), QColor(196, 192, 184));
    p.fillRect(QRectF(170, 0, 140, kHeight), col::asphalt);
    const double offset = std::fmod(t * speed, 32.0);
    dashedSegment(p, QPointF(240, -40 + offset), QPointF(240, 400), 3, 18, 14);
    for (int i = 0; i < 6; ++i) {
        const double y = std::fmod(i * 90 + t * speed, 540.0) - 90;
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(60, 120, 60));
        p.drawEllipse(QPointF(100, y), 22, 22);
        p.drawEllipse(QPointF(390, std::fmod(y + 45, 540.0)), 20, 20);
    }
}

// film6: an ambulance with blue lights comes up behind us; we keep right and slow down, it passes.
void filmAmbulance(QPainter& p, double t) {
    movingRoad(p, t, 160);
    const double ourX = linear(275, 292, t, 1.0, 2.2);
    const double ourY = linear(200, 230, t, 1.0, 3.0);
    carTop(p, QPointF(ourX, ourY), 0, QColor(210, 40, 40), t > 0.8 && t < 2.4 ? 1 : 0);
    const double ay = linear(430, -60, t, 0.3, 4.8);
    // the ambulance swings out to pass us and comes back to the middle of the lane
    const double nearness = clamp01(1.0 - std::abs(ay - ourY) / 140.0);
    const double ax = 258 - 34 * std::min(1.0, nearness * 1.6);
    ambulance(p, QPointF(ax, ay), int(t * 6) % 2 == 0);
}

// film7: our lorry turns right; a cyclist rides straight on along the cycle lane on our right.
void filmLorryCyclist(QPainter& p, double t) {
    junctionBase(p, QPointF(220, 150), 100);
    p.fillRect(QRectF(258, 210, 12, 160), QColor(180, 70, 60)); // cycle lane
    p.setPen(QPen(col::white, 2));
    p.drawLine(QPointF(256, 210), QPointF(256, 370));
    // lorry: approaches, waits, then turns
    const double front = t < 2.8 ? brakingTo(330, 226, t, 1.6) : 226;
    double heading = 0;
    QPointF f(236, front);
    if (t > 2.8) {
        const double k = clamp01((t - 2.8) / 2.2);
        heading = 90 * k;
        f = QPointF(236 + 60 * std::sin(qDegreesToRadians(heading)), 226 - 40 * k);
    }
    truckTop(p, f, heading, QColor(30, 80, 160));
    if (int(t * 3) % 2 == 0) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 150, 0));
        p.drawEllipse(f + QPointF(17, 2), 4, 4);
    }
    const double by = linear(420, -40, t, 0.0, 3.6);
    p.save();
    p.translate(264, by);
    p.scale(1.3, 1.3);
    cyclistTop(p, QPointF(0, 0), 0);
    p.restore();
}

// film8: a slow farm tractor ahead; broken centre line, nothing oncoming; we overtake it.
void filmOvertake(QPainter& p, double t) {
    movingRoad(p, t, 140);
    const double ty = linear(120, 150, t, 0, 5);
    p.save();
    p.translate(276, ty);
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
    double x = 276, y = 290;
    if (t > 1.0)
        x = linear(276, 206, t, 1.0, 2.0);
    if (t > 1.6)
        y = linear(290, 40, t, 1.6, 3.8);
    if (t > 3.4)
        x = linear(206, 276, t, 3.4, 4.4);
    const int indicator = t > 0.4 && t < 1.8 ? -1 : (t > 3.0 && t < 4.2 ? 1 : 0);
    carTop(p, QPointF(x, y), 0, QColor(210, 40, 40), int(t * 3) % 2 == 0 ? indicator : 0);
}

} // namespace

const std::vector<Film>& films() {
    static const std::vector<Film> list = {
        {QStringLiteral("film1.wmv"), 15, 60, filmStop},
        {QStringLiteral("film2.wmv"), 15, 66, filmZebra},
        {QStringLiteral("film3.wmv"), 15, 75, filmLevelCrossing},
        {QStringLiteral("film4.wmv"), 15, 75, filmViaduct},
        {QStringLiteral("film5.wmv"), 15, 60, filmSignal},
        {QStringLiteral("film6.wmv"), 15, 75, filmAmbulance},
        {QStringLiteral("film7.wmv"), 15, 75, filmLorryCyclist},
        {QStringLiteral("film8.wmv"), 15, 75, filmOvertake},
    };
    return list;
}
