// SPDX-License-Identifier: GPL-3.0-or-later
#include "draw.h"

#include <QFontDatabase>
#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <QtMath>

namespace draw {

bool loadFonts() {
    const char* files[] = {"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
                           "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"};
    bool ok = true;
    for (const char* f : files)
        ok = QFontDatabase::addApplicationFont(QString::fromLatin1(f)) >= 0 && ok;
    return ok;
}

QFont font(double pixelSize, bool bold) {
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(qMax(1, qRound(pixelSize)));
    f.setBold(bold);
    f.setHintingPreference(QFont::PreferNoHinting);
    f.setStyleStrategy(QFont::PreferAntialias);
    return f;
}

void text(QPainter& p, const QRectF& box, const QString& s, double px, QColor c, bool bold,
          int align) {
    p.save();
    p.setFont(font(px, bold));
    p.setPen(c);
    p.drawText(box, align, s);
    p.restore();
}

void signOnPost(QPainter& p, const QString& id, QPointF c, double size, double groundY) {
    p.save();
    const double w = qMax(2.0, size * 0.07);
    QLinearGradient g(c.x() - w / 2, 0, c.x() + w / 2, 0);
    g.setColorAt(0, QColor(120, 122, 126));
    g.setColorAt(0.5, QColor(200, 202, 206));
    g.setColorAt(1, QColor(110, 112, 116));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawRect(QRectF(c.x() - w / 2, c.y(), w, groundY - c.y()));
    p.restore();
    sign(p, id, c, size);
}

void arrowLine(QPainter& p, QPointF from, QPointF to, double width, QColor c) {
    const QPointF d = to - from;
    const double len = std::hypot(d.x(), d.y());
    if (len < 1e-6)
        return;
    const QPointF ux = d / len;
    const QPointF nx(-ux.y(), ux.x());
    const double head = width * 3.0;
    const QPointF base = to - ux * head;
    p.save();
    p.setPen(QPen(c, width, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(from, base + ux * 1.0);
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    p.drawPolygon(QPolygonF{to, base + nx * head * 0.7, base - nx * head * 0.7});
    p.restore();
}

QPolygonF star(QPointF c, double outer, double inner, int points) {
    QPolygonF poly;
    for (int i = 0; i < points * 2; ++i) {
        const double r = (i % 2 == 0) ? outer : inner;
        const double a = -M_PI / 2 + i * M_PI / points;
        poly << QPointF(c.x() + r * std::cos(a), c.y() + r * std::sin(a));
    }
    return poly;
}

// ---- perspective ----------------------------------------------------------

void skyAndGround(QPainter& p, double horizon, bool night) {
    p.save();
    QLinearGradient sky(0, 0, 0, horizon);
    QLinearGradient ground(0, horizon, 0, kHeight);
    if (night) {
        sky.setColorAt(0, QColor(6, 10, 28));
        sky.setColorAt(1, QColor(28, 36, 64));
        ground.setColorAt(0, QColor(14, 22, 14));
        ground.setColorAt(1, QColor(24, 34, 22));
    } else {
        sky.setColorAt(0, QColor(104, 160, 222));
        sky.setColorAt(1, QColor(206, 228, 246));
        ground.setColorAt(0, QColor(150, 186, 110));
        ground.setColorAt(1, QColor(96, 146, 70));
    }
    p.setPen(Qt::NoPen);
    p.setBrush(sky);
    p.drawRect(QRectF(0, 0, kWidth, horizon));
    p.setBrush(ground);
    p.drawRect(QRectF(0, horizon, kWidth, kHeight - horizon));
    p.restore();
}

void roadSurface(QPainter& p, const Persp& v, double uLeft, double uRight, QColor c) {
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    p.drawPolygon(
        QPolygonF{v.at(uLeft, 2.5), v.at(uRight, 2.5), v.at(uRight, 4000), v.at(uLeft, 4000)});
    p.restore();
}

void roadLine(QPainter& p, const Persp& v, double u, bool dashed, QColor c, double dFrom,
              double width) {
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    auto quad = [&](double d0, double d1) {
        p.drawPolygon(QPolygonF{v.at(u - width / 2, d0), v.at(u + width / 2, d0),
                                v.at(u + width / 2, d1), v.at(u - width / 2, d1)});
    };
    if (!dashed) {
        quad(dFrom, 4000);
    } else {
        // 4 m dash, 8 m gap, continuing to the horizon
        for (double d = dFrom; d < 600; d += 12)
            quad(d, d + 4);
    }
    p.restore();
}

void tree(QPainter& p, const Persp& v, double u, double d) {
    const QPointF base = v.at(u, d);
    const double h = v.px(6, d);
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(110, 78, 46));
    p.drawRect(QRectF(base.x() - h * 0.05, base.y() - h * 0.45, h * 0.1, h * 0.45));
    p.setBrush(QColor(54, 118, 52));
    p.drawEllipse(QPointF(base.x(), base.y() - h * 0.65), h * 0.3, h * 0.36);
    p.setBrush(QColor(74, 142, 64));
    p.drawEllipse(QPointF(base.x() - h * 0.08, base.y() - h * 0.72), h * 0.16, h * 0.18);
    p.restore();
}

void carRear(QPainter& p, const Persp& v, double u, double d, QColor body, bool brake,
             bool hazard) {
    const QPointF g = v.at(u, d);
    const double s = v.px(1, d); // pixels per metre at that distance
    p.save();
    p.translate(g);
    p.scale(s, s);
    p.setPen(Qt::NoPen);
    // shadow and tyres
    p.setBrush(QColor(0, 0, 0, 70));
    p.drawEllipse(QRectF(-1.05, -0.12, 2.1, 0.24));
    p.setBrush(QColor(25, 25, 25));
    p.drawRoundedRect(QRectF(-0.9, -0.35, 0.28, 0.35), 0.05, 0.05);
    p.drawRoundedRect(QRectF(0.62, -0.35, 0.28, 0.35), 0.05, 0.05);
    // body and cabin
    p.setBrush(body);
    p.drawRoundedRect(QRectF(-0.92, -1.0, 1.84, 0.72), 0.12, 0.12);
    p.setBrush(body.darker(115));
    p.drawPolygon(QPolygonF{{-0.78, -1.0}, {0.78, -1.0}, {0.6, -1.45}, {-0.6, -1.45}});
    p.setBrush(QColor(60, 80, 100));
    p.drawPolygon(QPolygonF{{-0.68, -1.04}, {0.68, -1.04}, {0.55, -1.38}, {-0.55, -1.38}});
    // lamps and plate
    const QColor lamp = brake ? QColor(255, 40, 30) : QColor(170, 20, 20);
    p.setBrush(lamp);
    p.drawRect(QRectF(-0.88, -0.9, 0.32, 0.16));
    p.drawRect(QRectF(0.56, -0.9, 0.32, 0.16));
    if (hazard) {
        p.setBrush(QColor(255, 160, 0));
        p.drawEllipse(QPointF(-0.72, -0.68), 0.1, 0.07);
        p.drawEllipse(QPointF(0.72, -0.68), 0.1, 0.07);
    }
    p.setBrush(QColor(240, 240, 240));
    p.drawRect(QRectF(-0.26, -0.62, 0.52, 0.12));
    p.restore();
}

void truckRear(QPainter& p, const Persp& v, double u, double d, QColor cab) {
    const QPointF g = v.at(u, d);
    const double s = v.px(1, d);
    p.save();
    p.translate(g);
    p.scale(s, s);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 70));
    p.drawEllipse(QRectF(-1.4, -0.15, 2.8, 0.3));
    p.setBrush(QColor(25, 25, 25));
    p.drawRect(QRectF(-1.2, -0.55, 0.6, 0.55));
    p.drawRect(QRectF(0.6, -0.55, 0.6, 0.55));
    p.setBrush(cab);
    p.drawRect(QRectF(-1.1, -3.95, 2.2, 0.2)); // top of the cab peeking over the box
    p.setBrush(QColor(226, 226, 220));
    p.drawRect(QRectF(-1.25, -3.8, 2.5, 3.0));
    p.setPen(QPen(QColor(150, 150, 145), 0.05));
    p.drawLine(QPointF(0, -3.75), QPointF(0, -0.85));
    p.drawLine(QPointF(-0.6, -3.75), QPointF(-0.6, -0.85));
    p.drawLine(QPointF(0.6, -3.75), QPointF(0.6, -0.85));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(60, 60, 60));
    p.drawRect(QRectF(-1.25, -0.8, 2.5, 0.2));
    p.setBrush(QColor(190, 25, 25));
    p.drawRect(QRectF(-1.2, -0.78, 0.4, 0.16));
    p.drawRect(QRectF(0.8, -0.78, 0.4, 0.16));
    p.restore();
}

void carFrontLit(QPainter& p, const Persp& v, double u, double d) {
    const QPointF g = v.at(u, d);
    const double s = v.px(1, d);
    p.save();
    p.setPen(Qt::NoPen);
    for (double side : {-0.65, 0.65}) {
        const QPointF c(g.x() + side * s, g.y() - 0.6 * s);
        QRadialGradient glow(c, s * 2.2);
        glow.setColorAt(0, QColor(255, 255, 235, 255));
        glow.setColorAt(0.15, QColor(255, 250, 210, 200));
        glow.setColorAt(1, QColor(255, 250, 210, 0));
        p.setBrush(glow);
        p.drawEllipse(c, s * 2.2, s * 2.2);
    }
    p.restore();
}

void pedestrian(QPainter& p, QPointF feet, double h, QColor c, double stride) {
    p.save();
    p.setPen(QPen(c, h * 0.085, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    const QPointF hip(feet.x(), feet.y() - h * 0.46);
    const QPointF neck(feet.x() + h * 0.04, feet.y() - h * 0.78);
    const double st = h * 0.2 * stride;
    // legs
    p.drawPolyline(QPolygonF{QPointF(hip.x() - st, feet.y()),
                             QPointF(hip.x() - st * 0.3, feet.y() - h * 0.24), hip});
    p.drawPolyline(QPolygonF{QPointF(hip.x() + st, feet.y()),
                             QPointF(hip.x() + st * 0.6, feet.y() - h * 0.22), hip});
    // body
    p.drawLine(hip, neck);
    // arms
    const QPointF shoulder(neck.x() - h * 0.01, neck.y() + h * 0.04);
    p.drawPolyline(QPolygonF{shoulder, QPointF(shoulder.x() + st * 0.6, shoulder.y() + h * 0.15),
                             QPointF(shoulder.x() + st * 0.9, shoulder.y() + h * 0.3)});
    p.drawPolyline(QPolygonF{shoulder, QPointF(shoulder.x() - st * 0.5, shoulder.y() + h * 0.16),
                             QPointF(shoulder.x() - st * 0.8, shoulder.y() + h * 0.3)});
    // head
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    p.drawEllipse(QPointF(neck.x() + h * 0.02, feet.y() - h * 0.9), h * 0.085, h * 0.085);
    p.restore();
}

void cyclistRear(QPainter& p, const Persp& v, double u, double d) {
    const QPointF g = v.at(u, d);
    const double s = v.px(1, d);
    p.save();
    p.translate(g);
    p.scale(s, s);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(20, 20, 20));
    p.drawRoundedRect(QRectF(-0.05, -0.7, 0.1, 0.7), 0.04, 0.04); // rear wheel seen edge-on
    p.setBrush(QColor(220, 30, 30));
    p.drawRect(QRectF(-0.06, -0.82, 0.12, 0.08)); // rear lamp
    p.setBrush(QColor(40, 60, 140));
    p.drawRoundedRect(QRectF(-0.2, -1.05, 0.4, 0.3), 0.08, 0.08); // hips
    p.setBrush(QColor(250, 200, 40));
    p.drawPolygon(QPolygonF{{-0.22, -1.05}, {0.22, -1.05}, {0.26, -1.6}, {-0.26, -1.6}}); // jacket
    p.setPen(QPen(QColor(40, 60, 140), 0.1, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(-0.12, -0.95), QPointF(-0.14, -0.45));
    p.drawLine(QPointF(0.12, -0.95), QPointF(0.14, -0.55));
    p.setPen(QPen(QColor(250, 200, 40), 0.1, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(-0.24, -1.5), QPointF(-0.3, -1.15));
    p.drawLine(QPointF(0.24, -1.5), QPointF(0.3, -1.15));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(230, 190, 160));
    p.drawEllipse(QPointF(0, -1.72), 0.12, 0.13);
    p.setBrush(QColor(230, 60, 40));
    p.drawChord(QRectF(-0.15, -1.9, 0.3, 0.3), 0, 180 * 16); // helmet
    p.restore();
}

// ---- top-down --------------------------------------------------------------

void carTop(QPainter& p, QPointF c, double headingDeg, QColor body, int indicator) {
    p.save();
    p.translate(c);
    p.rotate(headingDeg);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 60));
    p.drawRoundedRect(QRectF(-14, -26, 32, 58), 8, 8);
    p.setBrush(body);
    p.drawRoundedRect(QRectF(-16, -29, 32, 58), 8, 8);
    p.setBrush(body.lighter(125));
    p.drawRoundedRect(QRectF(-12, -9, 24, 22), 4, 4);
    p.setBrush(QColor(50, 66, 86));
    p.drawPolygon(QPolygonF{{-13, -11}, {13, -11}, {11, -19}, {-11, -19}});
    p.drawPolygon(QPolygonF{{-12, 15}, {12, 15}, {10, 21}, {-10, 21}});
    p.setBrush(QColor(255, 246, 190));
    p.drawEllipse(QPointF(-11, -27), 3, 2);
    p.drawEllipse(QPointF(11, -27), 3, 2);
    p.setBrush(QColor(190, 20, 20));
    p.drawRect(QRectF(-14, 26, 6, 3));
    p.drawRect(QRectF(8, 26, 6, 3));
    if (indicator != 0) {
        p.setBrush(QColor(255, 150, 0));
        const double x = indicator < 0 ? -14 : 14;
        p.drawEllipse(QPointF(x, -25), 4, 4);
        p.drawEllipse(QPointF(x, 25), 4, 4);
    }
    p.restore();
}

void truckTop(QPainter& p, QPointF frontCentre, double headingDeg, QColor cab) {
    p.save();
    p.translate(frontCentre);
    p.rotate(headingDeg);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 60));
    p.drawRect(QRectF(-16, 3, 38, 150));
    p.setBrush(cab);
    p.drawRoundedRect(QRectF(-19, 0, 38, 30), 4, 4);
    p.setBrush(cab.darker(130));
    p.drawRect(QRectF(-17, 3, 34, 5));
    // mirrors
    p.setBrush(QColor(40, 40, 40));
    p.drawRect(QRectF(-25, 6, 6, 3));
    p.drawRect(QRectF(19, 6, 6, 3));
    p.setBrush(QColor(230, 230, 224));
    p.setPen(QPen(QColor(150, 150, 145), 1));
    p.drawRect(QRectF(-19, 34, 38, 116));
    p.restore();
}

void busTop(QPainter& p, QPointF c, double headingDeg, int indicator) {
    p.save();
    p.translate(c);
    p.rotate(headingDeg);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 60));
    p.drawRect(QRectF(-16, -56, 38, 120));
    p.setBrush(QColor(230, 180, 30));
    p.drawRoundedRect(QRectF(-19, -60, 38, 120), 5, 5);
    p.setBrush(QColor(250, 250, 245));
    p.drawRect(QRectF(-14, -40, 28, 90));
    p.setBrush(QColor(50, 66, 86));
    p.drawRect(QRectF(-17, -58, 34, 8));
    if (indicator != 0) {
        p.setBrush(QColor(255, 150, 0));
        const double x = indicator < 0 ? -17 : 17;
        p.drawEllipse(QPointF(x, -56), 4.5, 4.5);
        p.drawEllipse(QPointF(x, 56), 4.5, 4.5);
    }
    p.restore();
}

void pedestrianTop(QPainter& p, QPointF c, double headingDeg, QColor coat, double phase) {
    p.save();
    p.translate(c);
    p.rotate(headingDeg);
    p.setPen(Qt::NoPen);
    const double step = 5 * std::sin(phase);
    p.setBrush(QColor(40, 40, 60));
    p.drawEllipse(QPointF(-4, -step), 3, 4.5);
    p.drawEllipse(QPointF(4, step), 3, 4.5);
    p.setBrush(coat);
    p.drawEllipse(QPointF(0, 0), 11, 6);
    p.setBrush(QColor(90, 60, 40));
    p.drawEllipse(QPointF(0, 0), 5, 5);
    p.restore();
}

void cyclistTop(QPainter& p, QPointF c, double headingDeg) {
    p.save();
    p.translate(c);
    p.rotate(headingDeg);
    p.setPen(QPen(QColor(20, 20, 20), 3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(0, -18), QPointF(0, 18));
    p.drawLine(QPointF(-7, -12), QPointF(7, -12));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(250, 200, 40));
    p.drawEllipse(QPointF(0, 2), 8, 5);
    p.setBrush(QColor(230, 60, 40));
    p.drawEllipse(QPointF(0, -2), 4, 4);
    p.restore();
}

void dashedSegment(QPainter& p, QPointF a, QPointF b, double width, double dash, double gap,
                   QColor c) {
    const QPointF d = b - a;
    const double len = std::hypot(d.x(), d.y());
    if (len < 1e-6)
        return;
    const QPointF u = d / len;
    p.save();
    p.setPen(QPen(c, width, Qt::SolidLine, Qt::FlatCap));
    for (double s = 0; s < len; s += dash + gap)
        p.drawLine(a + u * s, a + u * std::min(len, s + dash));
    p.restore();
}

void junctionBase(QPainter& p, QPointF c, double w, bool armsIn[4]) {
    bool arms[4] = {true, true, true, true}; // north, east, south, west
    if (armsIn)
        for (int i = 0; i < 4; ++i)
            arms[i] = armsIn[i];
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(col::grass);
    p.drawRect(QRectF(0, 0, kWidth, kHeight));
    // pavements, then carriageways
    const double pave = 12;
    for (int pass = 0; pass < 2; ++pass) {
        const double half = w / 2 + (pass == 0 ? pave : 0);
        p.setBrush(pass == 0 ? QColor(196, 192, 184) : col::asphalt);
        p.drawRect(QRectF(c.x() - half, c.y() - half, 2 * half, 2 * half));
        if (arms[0])
            p.drawRect(QRectF(c.x() - half, -10, 2 * half, c.y() + 10));
        if (arms[2])
            p.drawRect(QRectF(c.x() - half, c.y(), 2 * half, kHeight - c.y() + 10));
        if (arms[1])
            p.drawRect(QRectF(c.x(), c.y() - half, kWidth - c.x() + 10, 2 * half));
        if (arms[3])
            p.drawRect(QRectF(-10, c.y() - half, c.x() + 10, 2 * half));
    }
    // centre lines stop short of the junction box
    const double h = w / 2;
    if (arms[0])
        dashedSegment(p, QPointF(c.x(), c.y() - h - 8), QPointF(c.x(), -10), 3, 16, 12);
    if (arms[2])
        dashedSegment(p, QPointF(c.x(), c.y() + h + 8), QPointF(c.x(), kHeight + 10), 3, 16, 12);
    if (arms[1])
        dashedSegment(p, QPointF(c.x() + h + 8, c.y()), QPointF(kWidth + 10, c.y()), 3, 16, 12);
    if (arms[3])
        dashedSegment(p, QPointF(c.x() - h - 8, c.y()), QPointF(-10, c.y()), 3, 16, 12);
    p.restore();
}

void trafficLightIcon(QPainter& p, QRectF box, int lit) {
    p.save();
    p.setPen(QPen(QColor(10, 10, 10), 1));
    p.setBrush(QColor(34, 34, 34));
    p.drawRoundedRect(box, box.width() * 0.2, box.width() * 0.2);
    const double r = box.width() * 0.32;
    const QColor on[3] = {QColor(255, 40, 30), QColor(255, 190, 0), QColor(40, 230, 80)};
    const QColor off[3] = {QColor(80, 20, 18), QColor(80, 64, 12), QColor(18, 70, 30)};
    for (int i = 0; i < 3; ++i) {
        const bool isOn = (lit == i) || (lit == 3 && i < 2);
        const QPointF c(box.center().x(), box.top() + box.height() * (i * 2 + 1) / 6.0);
        p.setPen(Qt::NoPen);
        if (isOn) {
            QRadialGradient g(c, r * 1.8);
            QColor a = on[i];
            a.setAlpha(120);
            g.setColorAt(0, a);
            a.setAlpha(0);
            g.setColorAt(1, a);
            p.setBrush(g);
            p.drawEllipse(c, r * 1.8, r * 1.8);
        }
        p.setBrush(isOn ? on[i] : off[i]);
        p.drawEllipse(c, r, r);
    }
    p.restore();
}

// ---- side views --------------------------------------------------------------

void wheel(QPainter& p, QPointF c, double r) {
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(25, 25, 25));
    p.drawEllipse(c, r, r);
    p.setBrush(QColor(170, 172, 176));
    p.drawEllipse(c, r * 0.55, r * 0.55);
    p.setBrush(QColor(90, 92, 96));
    p.drawEllipse(c, r * 0.18, r * 0.18);
    p.restore();
}

void carSide(QPainter& p, double x0, double gy, double m, QColor body) {
    // x0 = rear bumper; car is 4.4 m long
    p.save();
    p.setPen(QPen(body.darker(160), 1.2));
    p.setBrush(body);
    QPainterPath path;
    path.moveTo(x0, gy - 0.35 * m);
    path.lineTo(x0, gy - 0.95 * m);
    path.lineTo(x0 + 0.5 * m, gy - 1.0 * m);
    path.lineTo(x0 + 1.2 * m, gy - 1.45 * m);
    path.lineTo(x0 + 2.9 * m, gy - 1.45 * m);
    path.lineTo(x0 + 3.5 * m, gy - 0.98 * m);
    path.lineTo(x0 + 4.35 * m, gy - 0.85 * m);
    path.lineTo(x0 + 4.4 * m, gy - 0.35 * m);
    path.closeSubpath();
    p.drawPath(path);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(60, 80, 100));
    p.drawPolygon(
        QPolygonF{QPointF(x0 + 1.3 * m, gy - 1.38 * m), QPointF(x0 + 2.05 * m, gy - 1.38 * m),
                  QPointF(x0 + 2.05 * m, gy - 1.02 * m), QPointF(x0 + 0.95 * m, gy - 1.02 * m)});
    p.drawPolygon(
        QPolygonF{QPointF(x0 + 2.15 * m, gy - 1.38 * m), QPointF(x0 + 2.85 * m, gy - 1.38 * m),
                  QPointF(x0 + 3.35 * m, gy - 1.02 * m), QPointF(x0 + 2.15 * m, gy - 1.02 * m)});
    p.setBrush(QColor(255, 240, 170));
    p.drawRect(QRectF(x0 + 4.28 * m, gy - 0.82 * m, 0.1 * m, 0.12 * m));
    p.setBrush(QColor(190, 20, 20));
    p.drawRect(QRectF(x0, gy - 0.9 * m, 0.08 * m, 0.15 * m));
    p.restore();
    wheel(p, QPointF(x0 + 0.85 * m, gy - 0.32 * m), 0.32 * m);
    wheel(p, QPointF(x0 + 3.55 * m, gy - 0.32 * m), 0.32 * m);
}

void trailerSide(QPainter& p, double x0, double gy, double m) {
    // light trailer, 3 m box, drawbar reaching 1 m further forward
    p.save();
    p.setPen(QPen(QColor(80, 80, 80), 1.2));
    p.setBrush(QColor(180, 184, 190));
    p.drawRect(QRectF(x0, gy - 1.05 * m, 2.6 * m, 0.6 * m));
    p.setPen(QPen(QColor(60, 60, 60), 0.08 * m));
    p.drawLine(QPointF(x0 + 2.6 * m, gy - 0.55 * m), QPointF(x0 + 3.6 * m, gy - 0.45 * m));
    p.restore();
    wheel(p, QPointF(x0 + 1.3 * m, gy - 0.3 * m), 0.3 * m);
}

void truckSide(QPainter& p, double x0, double gy, double m, QColor cab) {
    // rigid lorry, 10 m long, 4 m high; x0 = rear of the body
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(50, 50, 50));
    p.drawRect(QRectF(x0 + 0.4 * m, gy - 1.15 * m, 9.2 * m, 0.3 * m)); // chassis
    p.setPen(QPen(QColor(150, 150, 144), 1.2));
    p.setBrush(QColor(232, 232, 226));
    p.drawRect(QRectF(x0, gy - 4.0 * m, 7.4 * m, 2.85 * m)); // box
    p.setPen(QPen(cab.darker(150), 1.2));
    p.setBrush(cab);
    QPainterPath c;
    c.moveTo(x0 + 7.6 * m, gy - 0.8 * m);
    c.lineTo(x0 + 7.6 * m, gy - 3.3 * m);
    c.lineTo(x0 + 9.6 * m, gy - 3.3 * m);
    c.lineTo(x0 + 10.0 * m, gy - 2.4 * m);
    c.lineTo(x0 + 10.0 * m, gy - 0.8 * m);
    c.closeSubpath();
    p.drawPath(c);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(60, 80, 100));
    p.drawPolygon(
        QPolygonF{QPointF(x0 + 8.6 * m, gy - 3.1 * m), QPointF(x0 + 9.5 * m, gy - 3.1 * m),
                  QPointF(x0 + 9.85 * m, gy - 2.35 * m), QPointF(x0 + 8.6 * m, gy - 2.35 * m)});
    p.restore();
    wheel(p, QPointF(x0 + 1.6 * m, gy - 0.5 * m), 0.5 * m);
    wheel(p, QPointF(x0 + 2.7 * m, gy - 0.5 * m), 0.5 * m);
    wheel(p, QPointF(x0 + 8.6 * m, gy - 0.5 * m), 0.5 * m);
}

void tractorSemiSide(QPainter& p, double x0, double gy, double m, QColor cab) {
    // tractor unit with a 13.6 m semi-trailer, 16.5 m overall; x0 = rear of the trailer
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(50, 50, 50));
    p.drawRect(QRectF(x0 + 11.0 * m, gy - 1.2 * m, 5.0 * m, 0.3 * m));
    p.drawRect(QRectF(x0 + 11.4 * m, gy - 1.55 * m, 1.2 * m, 0.35 * m)); // fifth wheel
    p.setPen(QPen(QColor(150, 150, 144), 1.2));
    p.setBrush(QColor(232, 232, 226));
    p.drawRect(QRectF(x0, gy - 4.0 * m, 13.6 * m, 2.7 * m));
    p.setPen(QPen(QColor(90, 90, 90), 0.12 * m));
    p.drawLine(QPointF(x0 + 9.5 * m, gy - 1.3 * m),
               QPointF(x0 + 9.5 * m, gy - 0.2 * m)); // landing gear
    p.setPen(QPen(cab.darker(150), 1.2));
    p.setBrush(cab);
    QPainterPath c;
    c.moveTo(x0 + 14.2 * m, gy - 0.9 * m);
    c.lineTo(x0 + 14.2 * m, gy - 3.7 * m);
    c.lineTo(x0 + 16.2 * m, gy - 3.7 * m);
    c.lineTo(x0 + 16.5 * m, gy - 2.6 * m);
    c.lineTo(x0 + 16.5 * m, gy - 0.9 * m);
    c.closeSubpath();
    p.drawPath(c);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(60, 80, 100));
    p.drawPolygon(
        QPolygonF{QPointF(x0 + 15.2 * m, gy - 3.5 * m), QPointF(x0 + 16.1 * m, gy - 3.5 * m),
                  QPointF(x0 + 16.38 * m, gy - 2.6 * m), QPointF(x0 + 15.2 * m, gy - 2.6 * m)});
    p.restore();
    for (double x : {1.2, 2.5, 3.8})
        wheel(p, QPointF(x0 + x * m, gy - 0.5 * m), 0.5 * m);
    wheel(p, QPointF(x0 + 12.2 * m, gy - 0.5 * m), 0.5 * m);
    wheel(p, QPointF(x0 + 15.6 * m, gy - 0.5 * m), 0.5 * m);
}

void busSide(QPainter& p, double x0, double gy, double m) {
    p.save();
    p.setPen(QPen(QColor(150, 110, 10), 1.2));
    p.setBrush(QColor(236, 186, 40));
    p.drawRoundedRect(QRectF(x0, gy - 3.1 * m, 12 * m, 2.8 * m), 0.3 * m, 0.3 * m);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(60, 80, 100));
    for (int i = 0; i < 7; ++i)
        p.drawRect(QRectF(x0 + (0.5 + i * 1.45) * m, gy - 2.8 * m, 1.25 * m, 1.0 * m));
    p.drawRect(QRectF(x0 + 11.2 * m, gy - 2.8 * m, 0.7 * m, 1.5 * m)); // windscreen side
    p.setBrush(QColor(90, 110, 130));
    p.drawRect(QRectF(x0 + 10.3 * m, gy - 2.8 * m, 0.85 * m, 2.3 * m)); // front door
    p.drawRect(QRectF(x0 + 5.4 * m, gy - 2.8 * m, 0.85 * m, 2.3 * m));  // middle door
    p.restore();
    wheel(p, QPointF(x0 + 2.6 * m, gy - 0.5 * m), 0.5 * m);
    wheel(p, QPointF(x0 + 9.3 * m, gy - 0.5 * m), 0.5 * m);
}

void motorcycleSide(QPainter& p, double x0, double gy, double m) {
    const double r = 0.33 * m;
    const QPointF rear(x0 + r, gy - r), front(x0 + r + 1.45 * m, gy - r);
    wheel(p, rear, r);
    wheel(p, front, r);
    p.save();
    p.setPen(QPen(QColor(60, 60, 60), 0.07 * m, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(front, QPointF(front.x() - 0.3 * m, gy - 1.05 * m)); // fork
    p.drawLine(rear, QPointF(rear.x() + 0.6 * m, gy - 0.55 * m));   // swingarm
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(200, 30, 40));
    QPainterPath body;
    body.moveTo(rear.x() - 0.05 * m, gy - 0.8 * m);
    body.lineTo(rear.x() + 1.25 * m, gy - 1.0 * m);
    body.lineTo(rear.x() + 1.0 * m, gy - 0.5 * m);
    body.lineTo(rear.x() + 0.4 * m, gy - 0.45 * m);
    body.closeSubpath();
    p.drawPath(body);
    p.setBrush(QColor(80, 80, 84));
    p.drawRect(QRectF(rear.x() + 0.45 * m, gy - 0.55 * m, 0.45 * m, 0.3 * m)); // engine
    // rider
    p.setPen(QPen(QColor(30, 30, 60), 0.16 * m, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPolyline(QPolygonF{QPointF(rear.x() + 0.9 * m, gy - 0.45 * m),
                             QPointF(rear.x() + 0.75 * m, gy - 0.75 * m),
                             QPointF(rear.x() + 0.4 * m, gy - 0.95 * m)});
    p.setPen(QPen(QColor(40, 40, 44), 0.2 * m, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(rear.x() + 0.4 * m, gy - 0.95 * m),
               QPointF(rear.x() + 0.65 * m, gy - 1.55 * m));
    p.setPen(QPen(QColor(40, 40, 44), 0.1 * m, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(rear.x() + 0.6 * m, gy - 1.45 * m),
               QPointF(rear.x() + 1.1 * m, gy - 1.15 * m));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(240, 240, 240));
    p.drawEllipse(QPointF(rear.x() + 0.72 * m, gy - 1.72 * m), 0.17 * m, 0.16 * m); // helmet
    p.setBrush(QColor(40, 50, 70));
    p.drawRect(QRectF(rear.x() + 0.76 * m, gy - 1.76 * m, 0.13 * m, 0.07 * m)); // visor
    p.restore();
}

void farmTractorSide(QPainter& p, double x0, double gy, double m) {
    // x0 = rear of the tractor
    p.save();
    p.setPen(QPen(QColor(20, 90, 30), 1.2));
    p.setBrush(QColor(40, 140, 60));
    p.drawRect(QRectF(x0 + 1.0 * m, gy - 1.6 * m, 2.6 * m, 0.7 * m)); // bonnet
    p.setBrush(QColor(40, 140, 60));
    p.drawRect(QRectF(x0 + 0.2 * m, gy - 2.7 * m, 1.3 * m, 1.3 * m)); // cab
    p.setBrush(QColor(180, 210, 230));
    p.drawRect(QRectF(x0 + 0.35 * m, gy - 2.55 * m, 1.0 * m, 0.8 * m));
    p.setPen(QPen(QColor(40, 40, 40), 0.08 * m));
    p.drawLine(QPointF(x0 + 3.0 * m, gy - 1.6 * m), QPointF(x0 + 3.0 * m, gy - 2.3 * m)); // exhaust
    p.restore();
    wheel(p, QPointF(x0 + 0.75 * m, gy - 0.75 * m), 0.75 * m);
    wheel(p, QPointF(x0 + 3.1 * m, gy - 0.45 * m), 0.45 * m);
}

void dimension(QPainter& p, QPointF a, QPointF b, const QString& label, QColor c) {
    const QPointF mid = (a + b) / 2;
    arrowLine(p, mid, a, 2, c);
    arrowLine(p, mid, b, 2, c);
    const bool vertical = std::abs(b.x() - a.x()) < std::abs(b.y() - a.y());
    QRectF box = vertical ? QRectF(mid.x() + 6, mid.y() - 12, 120, 24)
                          : QRectF(mid.x() - 80, mid.y() - 28, 160, 24);
    text(p, box, label, 16, c, true,
         vertical ? int(Qt::AlignLeft | Qt::AlignVCenter) : int(Qt::AlignCenter));
}

} // namespace draw
