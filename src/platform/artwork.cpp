#include "platform/artwork.h"

#include "platform/look.h"

#include <QFontMetricsF>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPainterPathStroker>
#include <QRadialGradient>
#include <QtMath>

#include <algorithm>
#include <cmath>
#include <functional>
#include <initializer_list>
#include <vector>

// Every picture is painted with paths on an image of its final size, antialiased, in one family:
// flat shapes with gentle gradients, a soft navy shadow and a thin navy outline. This file holds
// the palette and the painting helpers (declared again at the top of artwork_icons.cpp, which
// draws the menu icons and the vehicles), the backgrounds, the logo, the more page's pictures and
// the small glyphs.
namespace artwork {

namespace paint {

// The palette (declared again in artwork_icons.cpp, hence extern).
extern const QColor navy{20, 30, 60};
extern const QColor ink{20, 30, 60, 170}; // outlines
extern const QColor blue{62, 124, 204};
extern const QColor deepBlue{30, 70, 140};
extern const QColor green{84, 184, 108};
extern const QColor deepGreen{34, 122, 66};
extern const QColor red{222, 72, 62};
extern const QColor deepRed{160, 34, 34};
extern const QColor amber{242, 184, 44};
extern const QColor steel{214, 221, 232};
extern const QColor rubber{40, 44, 56};
extern const QColor glassTop{220, 238, 252};
extern const QColor glassBottom{126, 172, 222};

QColor alpha(QColor color, int a) {
    color.setAlpha(a);
    return color;
}

QLinearGradient vertical(qreal top, qreal bottom, const QColor& from, const QColor& to) {
    QLinearGradient g(0, top, 0, bottom);
    g.setColorAt(0, from);
    g.setColorAt(1, to);
    return g;
}

QPainterPath rounded(const QRectF& rect, qreal radius) {
    QPainterPath path;
    path.addRoundedRect(rect, radius, radius);
    return path;
}

QPainterPath ellipse(const QPointF& center, qreal rx, qreal ry) {
    QPainterPath path;
    path.addEllipse(center, rx, ry);
    return path;
}

// A closed polygon whose corners are rounded off by up to `radius`.
QPainterPath roundedPolygon(std::initializer_list<QPointF> corners, qreal radius) {
    const std::vector<QPointF> pts(corners);
    const size_t n = pts.size();
    QPainterPath path;
    for (size_t i = 0; i < n; ++i) {
        const QPointF cur = pts[i];
        auto toward = [&](const QPointF& to) {
            const QPointF d = to - cur;
            const qreal len = std::hypot(d.x(), d.y());
            return cur + d * (std::min(radius, len / 2) / len);
        };
        const QPointF in = toward(pts[(i + n - 1) % n]);
        if (i == 0)
            path.moveTo(in);
        else
            path.lineTo(in);
        path.quadTo(cur, toward(pts[(i + 1) % n]));
    }
    path.closeSubpath();
    return path;
}

// Fills a shape and draws its outline (none when the outline is transparent).
void shape(QPainter& p, const QPainterPath& path, const QBrush& fill, const QColor& outline = ink,
           qreal width = 1.0) {
    p.fillPath(path, fill);
    if (outline.alpha() > 0)
        p.strokePath(path, QPen(outline, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
}

// A white sheen over the upper part of a shape.
void gloss(QPainter& p, const QPainterPath& path, int strength = 110, qreal reach = 0.55) {
    const QRectF box = path.boundingRect();
    p.save();
    p.setClipPath(path, Qt::IntersectClip);
    QLinearGradient g(0, box.top(), 0, box.top() + box.height() * reach);
    g.setColorAt(0, QColor(255, 255, 255, strength));
    g.setColorAt(1, QColor(255, 255, 255, 0));
    p.fillRect(box, g);
    p.restore();
}

namespace {

// Three box blurs in each direction, close to a gaussian; the image is premultiplied so every
// channel is blurred alike.
void blur(QImage& image, int radius) {
    if (radius < 1)
        return;
    const int w = image.width(), h = image.height();
    std::vector<QRgb> line(std::max(w, h));
    // The pixels are reached through one pointer: scanLine() per pixel would cost more than the
    // blur itself.
    QRgb* const pixels = reinterpret_cast<QRgb*>(image.bits());
    const qsizetype stride = image.bytesPerLine() / qsizetype(sizeof(QRgb));
    for (int pass = 0; pass < 6; ++pass) {
        const bool horizontal = pass % 2 == 0;
        const int lines = horizontal ? h : w, len = horizontal ? w : h;
        const qsizetype step = horizontal ? 1 : stride;
        for (int l = 0; l < lines; ++l) {
            QRgb* const first = horizontal ? pixels + l * stride : pixels + l;
            auto at = [&](int i) -> QRgb& { return first[i * step]; };
            for (int i = 0; i < len; ++i)
                line[i] = at(i);
            int sum[4] = {0, 0, 0, 0};
            auto add = [&](int i, int sign) {
                if (i < 0 || i >= len)
                    return;
                const QRgb c = line[i];
                sum[0] += sign * qAlpha(c);
                sum[1] += sign * qRed(c);
                sum[2] += sign * qGreen(c);
                sum[3] += sign * qBlue(c);
            };
            for (int i = -radius; i < radius; ++i)
                add(i, 1);
            const int span = 2 * radius + 1;
            for (int i = 0; i < len; ++i) {
                add(i + radius, 1);
                at(i) = qRgba(sum[1] / span, sum[2] / span, sum[3] / span, sum[0] / span);
                add(i - radius, -1);
            }
        }
    }
}

} // namespace

// A soft shadow of a shape, cast `offset` device pixels away.
void shadow(QPainter& p, const QPainterPath& path, QPointF offset = {0, 1.5}, int radius = 2,
            int strength = 80) {
    const QTransform transform = p.worldTransform();
    const int margin = 3 * radius + 2;
    const QRect area =
        transform.map(path).boundingRect().translated(offset).toAlignedRect().adjusted(
            -margin, -margin, margin, margin);
    QImage image(area.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter q(&image);
        q.setRenderHint(QPainter::Antialiasing);
        q.translate(offset - QPointF(area.topLeft()));
        q.setTransform(transform, true);
        q.fillPath(path, alpha(navy, strength));
    }
    blur(image, radius);
    p.save();
    p.resetTransform();
    p.drawImage(area.topLeft(), image);
    p.restore();
}

// A soft oval shadow on the ground under a vehicle.
void groundShadow(QPainter& p, const QPointF& center, qreal rx, qreal ry) {
    p.save();
    p.translate(center);
    p.scale(1, ry / rx);
    QRadialGradient g(QPointF(0, 0), rx);
    g.setColorAt(0, alpha(navy, 90));
    g.setColorAt(0.6, alpha(navy, 45));
    g.setColorAt(1, alpha(navy, 0));
    p.fillRect(QRectF(-rx, -rx, 2 * rx, 2 * rx), g);
    p.restore();
}

QPixmap picture(const QSize& size, const std::function<void(QPainter&)>& draw) {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    draw(p);
    p.end();
    return QPixmap::fromImage(std::move(image));
}

} // namespace paint

using namespace paint;

namespace {

// Small deterministic random numbers, so that a background looks the same every time.
struct Dice {
    quint32 state;
    qreal next() {
        state = state * 1664525u + 1013904223u;
        return (state >> 8) / qreal(1 << 24);
    }
    qreal between(qreal low, qreal high) { return low + (high - low) * next(); }
};

// A blue disc used behind the film buttons' symbols.
void disc(QPainter& p, const QPointF& c, qreal r) {
    const QPainterPath circle = ellipse(c, r, r);
    shadow(p, circle, {0, 1}, 1, 90);
    QRadialGradient g(c - QPointF(r * 0.35, r * 0.5), r * 1.6);
    g.setColorAt(0, QColor(112, 170, 236));
    g.setColorAt(1, deepBlue);
    shape(p, circle, g, alpha(navy, 200));
    gloss(p, circle, 90, 0.5);
}

// ---- The more page's pictures (96 x 96) ----------------------------------------------------

// A pie chart with a bar chart in front of it.
void statisticsIcon(QPainter& p) {
    const QPointF c(40, 42);
    const qreal r = 31;
    const QRectF box(c.x() - r, c.y() - r, 2 * r, 2 * r);
    shadow(p, ellipse(c, r, r), {0, 2}, 2, 80);
    struct Slice {
        qreal start, span;
        QColor from, to;
    };
    const Slice slices[] = {{90, 130, QColor(110, 168, 236), deepBlue},
                            {220, 90, QColor(214, 232, 252), look::skyBlue},
                            {310, 80, look::lightYellow, amber},
                            {30, 60, QColor(130, 214, 144), deepGreen}};
    for (const Slice& s : slices) {
        QPointF shift;
        if (s.start == 30) {
            const qreal mid = qDegreesToRadians(s.start + s.span / 2);
            shift = QPointF(std::cos(mid), -std::sin(mid)) * 5;
        }
        QPainterPath wedge;
        wedge.moveTo(c + shift);
        wedge.arcTo(box.translated(shift), s.start, s.span);
        wedge.closeSubpath();
        QRadialGradient g(c - QPointF(10, 12), r * 1.6);
        g.setColorAt(0, s.from);
        g.setColorAt(1, s.to);
        shape(p, wedge, g, alpha(navy, 170));
        p.strokePath(wedge, QPen(Qt::white, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    }
    gloss(p, ellipse(c, r, r), 70, 0.5);
    QPainterPath bars;
    const qreal heights[] = {20, 32, 46};
    for (int i = 0; i < 3; ++i)
        bars.addRoundedRect(QRectF(52 + i * 13, 88 - heights[i], 10.5, heights[i]), 2, 2);
    shadow(p, bars, {0, 1.5}, 2, 90);
    p.strokePath(bars, QPen(Qt::white, 3));
    shape(p, bars, vertical(42, 88, QColor(130, 214, 144), deepGreen));
    gloss(p, bars, 90, 0.4);
    p.fillPath(rounded(QRectF(48, 87.5, 44, 3), 1.5), navy);
}

// Two circling arrows around a download arrow.
void updatesIcon(QPainter& p) {
    const QPointF c(48, 48);
    const qreal r = 34;
    QPainterPath arrows;
    for (qreal from : {160.0, -20.0}) {
        QPainterPath arc;
        const QRectF box(c.x() - r, c.y() - r, 2 * r, 2 * r);
        arc.arcMoveTo(box, from);
        arc.arcTo(box, from, -118);
        QPainterPathStroker stroke;
        stroke.setWidth(10);
        stroke.setCapStyle(Qt::FlatCap);
        arrows = arrows.united(stroke.createStroke(arc));
        const qreal end = qDegreesToRadians(from - 118);
        const QPointF tip = c + QPointF(std::cos(end), -std::sin(end)) * r;
        const QPointF along(std::sin(end), std::cos(end)), out(std::cos(end), -std::sin(end));
        QPainterPath head;
        head.moveTo(tip + out * 11);
        head.lineTo(tip + along * 14);
        head.lineTo(tip - out * 11);
        head.closeSubpath();
        arrows = arrows.united(head);
    }
    shadow(p, arrows, {0, 2}, 2, 80);
    QLinearGradient g(14, 14, 82, 82);
    g.setColorAt(0, QColor(126, 184, 244));
    g.setColorAt(1, deepBlue);
    shape(p, arrows, g, alpha(navy, 200));
    QPainterPath tray;
    tray.moveTo(35, 59);
    tray.lineTo(35, 67);
    tray.lineTo(61, 67);
    tray.lineTo(61, 59);
    p.strokePath(tray, QPen(alpha(navy, 200), 3.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    const QPainterPath down =
        roundedPolygon({{42, 27}, {54, 27}, {54, 45}, {63, 45}, {48, 63}, {33, 45}, {42, 45}}, 2);
    shadow(p, down, {0, 1.5}, 2, 90);
    shape(p, down, vertical(27, 63, QColor(130, 214, 144), deepGreen), alpha(navy, 190));
    gloss(p, down, 110, 0.5);
}

// An "i" in a blue circle.
void aboutIcon(QPainter& p) {
    const QPointF c(48, 48);
    const QPainterPath circle = ellipse(c, 40, 40);
    shadow(p, circle, {0, 2.5}, 3, 90);
    QRadialGradient g(QPointF(36, 28), 70);
    g.setColorAt(0, QColor(130, 186, 244));
    g.setColorAt(1, deepBlue);
    shape(p, circle, g, alpha(navy, 220));
    p.strokePath(ellipse(c, 36.5, 36.5), QPen(alpha(Qt::white, 200), 2.5));
    gloss(p, ellipse(c, 36, 36), 110, 0.5);
    const QPainterPath i = roundedPolygon({{38, 40},
                                           {53, 40},
                                           {53, 66},
                                           {58, 66},
                                           {58, 72},
                                           {38, 72},
                                           {38, 66},
                                           {43, 66},
                                           {43, 46},
                                           {38, 46}},
                                          1.4);
    const QPainterPath dot = ellipse({48, 28}, 6.2, 6.2);
    shadow(p, i.united(dot), {0, 1.5}, 2, 110);
    p.fillPath(i, Qt::white);
    p.fillPath(dot, Qt::white);
}

} // namespace

// ---- Backgrounds and logo -------------------------------------------------------------------

QPixmap mainBackground(const QSize& size) {
    if (size.isEmpty())
        return QPixmap();
    QImage image(size, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal w = size.width(), h = size.height(), horizon = h * 0.58;
    QLinearGradient sky(0, 0, 0, h);
    sky.setColorAt(0, QColor(13, 30, 66));
    sky.setColorAt(0.58, QColor(28, 78, 132));
    sky.setColorAt(1, QColor(14, 88, 108));
    p.fillRect(image.rect(), sky);

    // a wide glow on the horizon
    p.save();
    p.translate(w / 2, horizon);
    p.scale(1, 0.28);
    QRadialGradient glow(QPointF(0, 0), w * 0.62);
    glow.setColorAt(0, alpha(look::skyBlue, 90));
    glow.setColorAt(0.5, alpha(look::skyBlue, 30));
    glow.setColorAt(1, alpha(look::skyBlue, 0));
    p.fillRect(QRectF(-w, -w * 0.7, 2 * w, w * 1.4), glow);
    p.restore();

    // gentle far hills
    QPainterPath hills;
    hills.moveTo(0, h);
    hills.lineTo(0, horizon - h * 0.02);
    for (int i = 0; i <= 96; ++i) {
        const qreal u = i / 96.0;
        hills.lineTo(w * u, horizon - h * (0.02 + 0.012 * std::sin(u * 9.4 + 0.6) +
                                           0.007 * std::sin(u * 23 + 2)));
    }
    hills.lineTo(w, h);
    hills.closeSubpath();
    p.fillPath(hills,
               vertical(horizon - h * 0.05, h, QColor(16, 58, 92, 150), QColor(10, 54, 74, 200)));

    // the road into the distance
    const qreal cx = w / 2, spread = w * 0.46;
    QPainterPath road;
    road.moveTo(cx - w * 0.004, horizon);
    road.lineTo(cx + w * 0.004, horizon);
    road.lineTo(cx + spread, h);
    road.lineTo(cx - spread, h);
    road.closeSubpath();
    p.fillPath(road, vertical(horizon, h, QColor(30, 60, 96, 120), QColor(8, 22, 44, 190)));
    auto band = [&](qreal t0, qreal t1, qreal across0, qreal across1, const QColor& color) {
        // t: 0 at the horizon, 1 at the bottom; across: -1 left edge .. 1 right edge
        auto at = [&](qreal t, qreal across) {
            return QPointF(cx + across * (w * 0.004 + (spread - w * 0.004) * t),
                           horizon + (h - horizon) * t);
        };
        QPainterPath strip;
        strip.moveTo(at(t0, across0));
        strip.lineTo(at(t0, across1));
        strip.lineTo(at(t1, across1));
        strip.lineTo(at(t1, across0));
        strip.closeSubpath();
        p.fillPath(strip, color);
    };
    band(0.02, 1, -0.97, -0.94, QColor(255, 255, 255, 46));
    band(0.02, 1, 0.94, 0.97, QColor(255, 255, 255, 46));
    for (qreal z = 1.0; z < 40; z *= 1.32) {
        const qreal t1 = 1 / z, t0 = 1 / (z * 1.16);
        band(t0, t1, -0.012, 0.012, QColor(236, 242, 255, int(16 + 44 * t1)));
    }

    // soft bokeh lights, mostly in the sky and at the sides
    Dice dice{20120u};
    const QColor tints[] = {look::skyBlue, Qt::white, QColor(120, 220, 210)};
    for (int i = 0; i < 34; ++i) {
        const QPointF c(dice.between(0, w), dice.between(0, horizon * 1.05));
        const qreal r = h * dice.between(0.012, 0.075);
        const QColor& tint = tints[i % 3];
        const int a = int(dice.between(12, 36));
        QRadialGradient g(c, r);
        g.setColorAt(0, alpha(tint, a));
        g.setColorAt(0.75, alpha(tint, a * 3 / 4));
        g.setColorAt(1, alpha(tint, 0));
        p.fillRect(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r), g);
    }

    // darker corners
    QRadialGradient vignette(QPointF(w / 2, h / 2), std::hypot(w, h) / 2);
    vignette.setColorAt(0.55, QColor(0, 0, 0, 0));
    vignette.setColorAt(1, QColor(4, 10, 26, 110));
    p.fillRect(image.rect(), vignette);
    p.end();
    return QPixmap::fromImage(std::move(image));
}

QPixmap pageBackground(const QSize& size) {
    if (size.isEmpty())
        return QPixmap();
    QImage image(size, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal w = size.width(), h = size.height();
    p.fillRect(image.rect(), vertical(0, h, QColor(250, 252, 255), QColor(230, 239, 250)));

    // a faint dot grid that fades out towards the middle
    const QPointF middle(w / 2, h / 2);
    const qreal far = std::hypot(w, h) / 2;
    p.setPen(Qt::NoPen);
    for (qreal y = 12; y < h; y += 18) {
        for (qreal x = 12; x < w; x += 18) {
            const qreal d = std::hypot(x - middle.x(), y - middle.y()) / far;
            const int a = int(std::clamp((d - 0.35) * 60.0, 0.0, 34.0));
            if (a > 0)
                p.fillRect(QRectF(x - 0.8, y - 0.8, 1.6, 1.6), QColor(90, 130, 190, a));
        }
    }
    // two soft sweeps across the lower right, like a bend in a road
    for (int i = 0; i < 2; ++i) {
        QPainterPath sweep;
        const qreal lift = h * (0.16 + 0.09 * i);
        sweep.moveTo(w * 0.25, h);
        sweep.cubicTo(w * 0.55, h - lift * 0.4, w * 0.75, h - lift * 1.4, w, h - lift * 1.8);
        sweep.lineTo(w, h);
        sweep.closeSubpath();
        p.fillPath(sweep, vertical(h - lift * 1.8, h, alpha(look::skyBlue, 0),
                                   alpha(look::skyBlue, 44 - 16 * i)));
    }
    QRadialGradient light(QPointF(w * 0.2, 0), w * 0.6);
    light.setColorAt(0, QColor(255, 255, 255, 150));
    light.setColorAt(1, QColor(255, 255, 255, 0));
    p.fillRect(image.rect(), light);
    p.end();
    return QPixmap::fromImage(std::move(image));
}

QPixmap logo() {
    return picture({420, 120}, [](QPainter& p) {
        // emblem: a road to the horizon, framed by a ring like a steering wheel's rim
        const QPointF c(60, 60);
        const QPainterPath rim = ellipse(c, 50, 50);
        shadow(p, rim, {0, 2}, 2, 90);
        QRadialGradient ring(c - QPointF(16, 22), 80);
        ring.setColorAt(0, QColor(86, 140, 214));
        ring.setColorAt(1, navy);
        shape(p, rim, ring, alpha(navy, 230));
        const QPainterPath scene = ellipse(c, 42, 42);
        p.save();
        p.setClipPath(scene);
        const qreal horizon = 64;
        p.fillRect(QRectF(10, 10, 100, horizon - 10),
                   vertical(18, horizon, QColor(206, 230, 252), look::skyBlue));
        QRadialGradient sun(QPointF(80, 38), 14);
        sun.setColorAt(0, look::lightYellow);
        sun.setColorAt(0.45, look::lightYellow);
        sun.setColorAt(1, alpha(look::lightYellow, 0));
        p.fillRect(QRectF(60, 20, 40, 40), sun);
        p.fillRect(QRectF(10, horizon, 100, 50),
                   vertical(horizon, 104, QColor(132, 206, 140), QColor(56, 150, 90)));
        const QPainterPath road =
            roundedPolygon({{58.5, horizon}, {61.5, horizon}, {98, 112}, {22, 112}}, 0.5);
        p.fillPath(road, vertical(horizon, 104, QColor(96, 108, 130), QColor(44, 52, 72)));
        p.setPen(QPen(Qt::white, 1.6));
        p.drawLine(QPointF(58.8, horizon + 1), QPointF(27, 106));
        p.drawLine(QPointF(61.2, horizon + 1), QPointF(93, 106));
        for (qreal t : {0.12, 0.3, 0.58}) {
            const qreal y0 = horizon + (106 - horizon) * t, y1 = y0 + 3 + 14 * t;
            p.fillPath(
                roundedPolygon({{59.7 - t, y0}, {60.3 + t, y0}, {61 + 2 * t, y1}, {59 - 2 * t, y1}},
                               0.3),
                look::lightYellow);
        }
        p.restore();
        gloss(p, scene, 90, 0.45);
        p.strokePath(scene, QPen(alpha(Qt::white, 210), 2));

        // the name and a line under it
        QFont font = look::serif(64, true);
        QFontMetricsF metrics(font);
        const QString name = QStringLiteral("Kelvana");
        const qreal room = 420 - 126 - 4;
        if (metrics.horizontalAdvance(name) > room) {
            font.setPixelSize(int(64 * room / metrics.horizontalAdvance(name)));
            metrics = QFontMetricsF(font);
        }
        QPainterPath title;
        title.addText(126, 70, font, name);
        shadow(p, title, {0, 2}, 2, 70);
        p.fillPath(title, vertical(70 - metrics.ascent(), 70, QColor(44, 74, 134), navy));
        const qreal width = metrics.horizontalAdvance(name);
        QLinearGradient accent(128, 0, 128 + width, 0);
        accent.setColorAt(0, amber);
        accent.setColorAt(0.5, look::lightYellow);
        accent.setColorAt(1, alpha(look::skyBlue, 0));
        p.fillPath(rounded(QRectF(128, 80, width, 3), 1.5), accent);
        QFont small = look::sans(15);
        small.setLetterSpacing(QFont::AbsoluteSpacing, 0.6);
        p.setFont(small);
        p.setPen(QColor(52, 72, 112));
        p.drawText(QPointF(128, 103), QStringLiteral("trener egzaminu teoretycznego"));
    });
}

// ---- The more page's pictures and the glyphs ----------------------------------------------

QPixmap moreIcon(MoreIcon icon) {
    return picture({96, 96}, [icon](QPainter& p) {
        switch (icon) {
        case MoreIcon::Statistics:
            statisticsIcon(p);
            break;
        case MoreIcon::Updates:
            updatesIcon(p);
            break;
        case MoreIcon::About:
            aboutIcon(p);
            break;
        }
    });
}

QPixmap minimizeGlyph() {
    return picture({18, 16}, [](QPainter& p) {
        const QPainterPath button = rounded(QRectF(0.5, 0.5, 17, 15), 3.5);
        p.fillPath(button, vertical(0, 16, QColor(112, 166, 230), deepBlue));
        p.strokePath(button, QPen(QColor(190, 220, 250, 160), 1));
        p.fillPath(rounded(QRectF(4.5, 10, 9, 2.6), 1.3), Qt::white);
    });
}

QPixmap closeGlyph() {
    return picture({18, 16}, [](QPainter& p) {
        const QPainterPath button = rounded(QRectF(0.5, 0.5, 17, 15), 3.5);
        p.fillPath(button, vertical(0, 16, QColor(238, 100, 88), QColor(186, 38, 38)));
        p.strokePath(button, QPen(QColor(255, 190, 180, 160), 1));
        p.setPen(QPen(Qt::white, 2, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(6, 5), QPointF(12, 11));
        p.drawLine(QPointF(12, 5), QPointF(6, 11));
    });
}

QPixmap rewindGlyph() {
    return picture({28, 28}, [](QPainter& p) {
        disc(p, {14, 13.5}, 12.5);
        p.fillPath(rounded(QRectF(7.2, 8.5, 2.4, 10), 1), Qt::white);
        for (qreal x : {9.8, 15.4})
            p.fillPath(roundedPolygon({{x, 13.5}, {x + 6, 9}, {x + 6, 18}}, 0.8), Qt::white);
    });
}

QPixmap replayGlyph() {
    return picture({28, 28}, [](QPainter& p) {
        const QPointF c(14, 13.5);
        disc(p, c, 12.5);
        QPainterPath arc;
        const QRectF box(c.x() - 8, c.y() - 8, 16, 16);
        arc.arcMoveTo(box, 110);
        arc.arcTo(box, 110, 270);
        p.strokePath(arc, QPen(Qt::white, 2, Qt::SolidLine, Qt::FlatCap));
        const qreal end = qDegreesToRadians(20.0);
        const QPointF tip = c + QPointF(std::cos(end), -std::sin(end)) * 8;
        const QPointF along(-std::sin(end), -std::cos(end)), out(std::cos(end), -std::sin(end));
        p.fillPath(roundedPolygon({tip + out * 3.6, tip + along * 4.2, tip - out * 3.6}, 0.5),
                   Qt::white);
        p.fillPath(roundedPolygon({{11.6, 10}, {17.6, 13.5}, {11.6, 17}}, 0.6), Qt::white);
    });
}

} // namespace artwork
