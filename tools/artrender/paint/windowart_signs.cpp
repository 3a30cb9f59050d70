// SPDX-License-Identifier: GPL-3.0-or-later
#include "paint/windowartpaint.h"

#include "platform/look.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QtMath>

#include <algorithm>
#include <cmath>
#include <vector>

// The warning sign and the lorry of the splash and the about window, and the geometry helpers
// they are drawn with.
namespace windowart::paint {

const QColor navy{24, 50, 98};
const QColor signRed{206, 32, 41};
const QColor signYellow{255, 204, 0};
const QColor asphaltTop{78, 84, 96};
const QColor asphaltBottom{48, 52, 60};

QPointF at(const QRectF& r, qreal x, qreal y) {
    return {r.left() + x * r.width(), r.top() + y * r.height()};
}

QRectF part(const QRectF& r, qreal x, qreal y, qreal w, qreal h) {
    return {r.left() + x * r.width(), r.top() + y * r.height(), w * r.width(), h * r.height()};
}

// An equilateral triangle standing on its base, apex up.
QPolygonF triangle(QPointF apex, qreal side) {
    const qreal height = side * std::sqrt(3.0) / 2;
    return QPolygonF({apex, QPointF(apex.x() + side / 2, apex.y() + height),
                      QPointF(apex.x() - side / 2, apex.y() + height)});
}

QPolygonF shrunk(const QPolygonF& polygon, qreal factor) {
    const QPointF centre = (polygon[0] + polygon[1] + polygon[2]) / 3;
    QPolygonF result;
    for (const QPointF& point : polygon)
        result << centre + (point - centre) * factor;
    return result;
}

// A lorry seen from its left side, facing right, filling r (about 2 : 1.1). In silhouette form it
// is a black pictogram whose window and wheel hubs show the colour `gap`, as on a road sign.
void drawLorry(QPainter& p, const QRectF& r, bool silhouette, const QColor& gap) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const QColor ink(20, 20, 22);
    const qreal unit = r.height();

    // Cargo box.
    const QRectF box = part(r, 0.0, 0.0, 0.63, 0.70);
    if (silhouette) {
        p.setPen(Qt::NoPen);
        p.setBrush(ink);
        p.drawRoundedRect(box, unit * 0.03, unit * 0.03);
    } else {
        QLinearGradient boxShade(box.topLeft(), box.bottomLeft());
        boxShade.setColorAt(0, QColor(252, 253, 255));
        boxShade.setColorAt(1, QColor(214, 221, 232));
        p.setPen(QPen(QColor(96, 108, 130), std::max(1.0, unit * 0.012)));
        p.setBrush(boxShade);
        p.drawRoundedRect(box, unit * 0.035, unit * 0.035);
        // A blue stripe and the name along the side.
        const QRectF stripe = part(r, 0.0, 0.52, 0.63, 0.07);
        p.setPen(Qt::NoPen);
        p.setBrush(look::skyBlue.darker(115));
        p.drawRect(stripe.adjusted(1, 0, -1, 0));
        QFont font = look::serif(std::max(6, int(unit * 0.2)), true);
        font.setItalic(true);
        p.setFont(font);
        p.setPen(navy);
        p.drawText(part(r, 0.02, 0.12, 0.59, 0.36), Qt::AlignCenter, QStringLiteral("Kelvana"));
        p.setPen(QPen(QColor(150, 160, 180, 140), 1));
        for (int i = 1; i < 4; ++i) {
            const qreal x = box.left() + box.width() * i / 4;
            p.drawLine(QPointF(x, box.top() + 3), QPointF(x, box.top() + box.height() * 0.1));
        }
    }

    // Chassis.
    p.setPen(Qt::NoPen);
    p.setBrush(silhouette ? ink : QColor(58, 62, 70));
    p.drawRect(part(r, 0.02, 0.68, 0.97, 0.09));

    // Cab with a sloped windscreen.
    QPainterPath cab;
    cab.moveTo(at(r, 0.655, 0.78));
    cab.lineTo(at(r, 0.655, 0.26));
    cab.quadTo(at(r, 0.655, 0.18), at(r, 0.70, 0.18));
    cab.lineTo(at(r, 0.86, 0.18));
    cab.quadTo(at(r, 0.89, 0.18), at(r, 0.90, 0.21));
    cab.lineTo(at(r, 0.97, 0.44));
    cab.quadTo(at(r, 1.0, 0.47), at(r, 1.0, 0.52));
    cab.lineTo(at(r, 1.0, 0.78));
    cab.closeSubpath();
    if (silhouette) {
        p.setBrush(ink);
        p.drawPath(cab);
    } else {
        QLinearGradient cabShade(at(r, 0, 0.18), at(r, 0, 0.78));
        cabShade.setColorAt(0, QColor(232, 72, 64));
        cabShade.setColorAt(1, QColor(160, 28, 30));
        p.setPen(QPen(QColor(110, 20, 22), std::max(1.0, unit * 0.012)));
        p.setBrush(cabShade);
        p.drawPath(cab);
        // Door line and handle.
        p.setPen(QPen(QColor(120, 22, 24, 170), std::max(1.0, unit * 0.01)));
        p.drawLine(at(r, 0.70, 0.50), at(r, 0.70, 0.74));
        p.drawLine(at(r, 0.70, 0.50), at(r, 0.90, 0.50));
        p.drawLine(at(r, 0.73, 0.55), at(r, 0.77, 0.55));
    }

    // Side window.
    QPolygonF window(
        {at(r, 0.70, 0.26), at(r, 0.865, 0.26), at(r, 0.925, 0.44), at(r, 0.70, 0.44)});
    if (silhouette) {
        p.setPen(Qt::NoPen);
        p.setBrush(gap);
        p.drawPolygon(window);
    } else {
        QLinearGradient glass(at(r, 0.7, 0.26), at(r, 0.9, 0.44));
        glass.setColorAt(0, QColor(214, 236, 252));
        glass.setColorAt(1, QColor(112, 160, 212));
        p.setPen(QPen(QColor(60, 20, 20), std::max(1.0, unit * 0.01)));
        p.setBrush(glass);
        p.drawPolygon(window);
        p.setPen(QPen(QColor(255, 255, 255, 150), std::max(1.0, unit * 0.02)));
        p.drawLine(at(r, 0.74, 0.42), at(r, 0.80, 0.28));
        // Mirror, headlight and bumper.
        p.setPen(QPen(QColor(40, 40, 46), std::max(1.0, unit * 0.02), Qt::SolidLine, Qt::RoundCap));
        p.drawLine(at(r, 0.93, 0.30), at(r, 0.955, 0.27));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 230, 140));
        p.drawRoundedRect(part(r, 0.975, 0.58, 0.025, 0.06), 1, 1);
    }
    p.setPen(Qt::NoPen);
    p.setBrush(silhouette ? ink : QColor(40, 42, 48));
    p.drawRoundedRect(part(r, 0.955, 0.69, 0.05, 0.1), 1.5, 1.5);

    // Wheels.
    const qreal radius = unit * 0.13;
    for (qreal x : {0.13, 0.29, 0.85}) {
        const QPointF centre = at(r, x, 0.84);
        if (silhouette) {
            p.setBrush(ink);
            p.drawEllipse(centre, radius, radius);
            p.setBrush(gap);
            p.drawEllipse(centre, radius * 0.38, radius * 0.38);
        } else {
            p.setBrush(QColor(30, 31, 35));
            p.drawEllipse(centre, radius, radius);
            QRadialGradient hub(centre - QPointF(radius * 0.15, radius * 0.15), radius * 0.6);
            hub.setColorAt(0, QColor(236, 238, 242));
            hub.setColorAt(1, QColor(132, 138, 150));
            p.setBrush(hub);
            p.drawEllipse(centre, radius * 0.55, radius * 0.55);
            p.setBrush(QColor(70, 72, 80));
            p.drawEllipse(centre, radius * 0.16, radius * 0.16);
        }
    }
    p.restore();
}

// A convex polygon grown by `reach` all round, its corners rounded: the shape a pen `2 * reach`
// wide with round joins covers when it draws the polygon filled, as one outline to fill.
QPainterPath grown(const QPolygonF& polygon, qreal reach) {
    const int n = int(polygon.size());
    QPointF centre;
    for (const QPointF& point : polygon)
        centre += point / n;
    // The outward normal of the edge from polygon[i] to polygon[i + 1].
    auto normal = [&](int i) {
        const QPointF from = polygon[i], to = polygon[(i + 1) % n];
        const QPointF along = to - from;
        QPointF out = QPointF(along.y(), -along.x()) / std::hypot(along.x(), along.y());
        if (QPointF::dotProduct(out, (from + to) / 2 - centre) < 0)
            out = -out;
        return out;
    };
    // Angles as arcTo counts them: anticlockwise on the screen, y downwards.
    auto angle = [](const QPointF& v) { return qRadiansToDegrees(std::atan2(-v.y(), v.x())); };
    QPainterPath path;
    path.moveTo(polygon[0] + normal(0) * reach);
    for (int k = 1; k <= n; ++k) {
        const int i = k % n;
        const QPointF corner = polygon[i];
        const QPointF in = normal((i + n - 1) % n), out = normal(i);
        path.lineTo(corner + in * reach);
        qreal sweep = angle(out) - angle(in);
        while (sweep > 180)
            sweep -= 360;
        while (sweep <= -180)
            sweep += 360;
        path.arcTo(QRectF(corner - QPointF(reach, reach), QSizeF(2 * reach, 2 * reach)), angle(in),
                   sweep);
    }
    path.closeSubpath();
    return path;
}

// A warning sign: yellow triangle in a red rim with rounded corners, a lorry pictogram inside.
// Each ring is the triangle grown by half its width, filled: the next, opaque, covers all of
// the previous one but its outer edge.
void drawWarningSign(QPainter& p, QPointF apex, qreal side) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const QPolygonF outer = triangle(apex, side);
    const qreal rounding = side * 0.07;
    // A thin white border around the red rim, as on real signs, then the rim itself.
    p.fillPath(grown(outer, rounding + side * 0.0175), QColor(70, 20, 20));
    p.fillPath(grown(outer, rounding + side * 0.011), QColor(250, 250, 250));
    QLinearGradient rim(outer[0], outer[1]);
    rim.setColorAt(0, signRed.lighter(112));
    rim.setColorAt(1, signRed.darker(108));
    p.fillPath(grown(outer, rounding), rim);
    // Yellow face.
    const QPolygonF inner = shrunk(outer, 0.70);
    QLinearGradient face(inner[0], (inner[1] + inner[2]) / 2);
    face.setColorAt(0, signYellow.lighter(112));
    face.setColorAt(1, signYellow);
    p.fillPath(grown(inner, rounding * 0.4), face);
    // Pictogram.
    const qreal baseY = inner[1].y();
    const qreal w = side * 0.42;
    const qreal h = w * 0.55;
    drawLorry(p, QRectF(apex.x() - w / 2, baseY - h - side * 0.07, w, h), true, signYellow);
    p.restore();
}

} // namespace windowart::paint
