// SPDX-License-Identifier: GPL-3.0-or-later
#include "paint/artwork.h"

#include "paint/artworkpaint.h"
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
#include <memory>
#include <vector>

// Every picture is painted with paths on an image of its final size, antialiased, in one family:
// flat shapes with gentle gradients, a soft navy shadow and a thin navy outline. This file holds
// the palette and the painting helpers (declared in artworkpaint.h; artwork_icons.cpp draws the
// menu icons and the vehicles with them, artwork_more.cpp the more page's pictures and the small
// glyphs), the backgrounds and the logo.
namespace artwork {

namespace paint {

// The palette.
const QColor navy{20, 30, 60};
const QColor ink{20, 30, 60, 170}; // outlines
const QColor blue{62, 124, 204};
const QColor deepBlue{30, 70, 140};
const QColor green{84, 184, 108};
const QColor deepGreen{34, 122, 66};
const QColor red{222, 72, 62};
const QColor deepRed{160, 34, 34};
const QColor amber{242, 184, 44};
const QColor steel{214, 221, 232};
const QColor rubber{40, 44, 56};
const QColor glassTop{220, 238, 252};
const QColor glassBottom{126, 172, 222};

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
void shape(QPainter& p, const QPainterPath& path, const QBrush& fill, const QColor& outline,
           qreal width) {
    p.fillPath(path, fill);
    if (outline.alpha() > 0)
        p.strokePath(path, QPen(outline, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
}

// A white sheen over the upper part of a shape.
void gloss(QPainter& p, const QPainterPath& path, int strength, qreal reach) {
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

// Three box blurs in each direction, close to a gaussian, of an 8-bit coverage mask. A shadow is
// one colour, so its coverage alone is blurred and the colour is put back afterwards.
void blur(uchar* mask, int w, int h, qsizetype stride, int radius) {
    if (radius < 1 || w < 1 || h < 1)
        return;
    const int span = 2 * radius + 1;
    // sum * scale >> 24 == sum / span for every sum a line can hold
    const quint32 scale = quint32((1u << 24) / span + 1);
    std::vector<uchar> line(w + 2 * radius + 1, 0);
    for (int pass = 0; pass < 3; ++pass) {
        // Across: each row through a zero-padded copy, so that the window needs no bounds checks.
        for (int y = 0; y < h; ++y) {
            uchar* const row = mask + y * stride;
            std::copy(row, row + w, line.begin() + radius);
            quint32 sum = 0;
            for (int i = 0; i < 2 * radius; ++i)
                sum += line[i];
            for (int x = 0; x < w; ++x) {
                sum += line[x + 2 * radius];
                row[x] = uchar((quint64(sum) * scale) >> 24);
                sum -= line[x];
            }
        }
    }
    // Down: all columns at once, row by row, with a running sum per column.
    std::vector<quint32> sums(w);
    std::vector<uchar> column(std::size_t(h + 2 * radius + 1) * w, 0);
    for (int pass = 0; pass < 3; ++pass) {
        for (int y = 0; y < h; ++y)
            std::copy(mask + y * stride, mask + y * stride + w,
                      column.begin() + std::size_t(y + radius) * w);
        std::fill(sums.begin(), sums.end(), 0u);
        for (int i = 0; i < 2 * radius; ++i) {
            const uchar* const src = column.data() + std::size_t(i) * w;
            for (int x = 0; x < w; ++x)
                sums[x] += src[x];
        }
        for (int y = 0; y < h; ++y) {
            const uchar* const entering = column.data() + std::size_t(y + 2 * radius) * w;
            const uchar* const leaving = column.data() + std::size_t(y) * w;
            uchar* const row = mask + y * stride;
            for (int x = 0; x < w; ++x) {
                sums[x] += entering[x];
                row[x] = uchar((quint64(sums[x]) * scale) >> 24);
                sums[x] -= leaving[x];
            }
        }
    }
}

} // namespace

// A soft shadow of a shape, cast `offset` device pixels away.
void shadow(QPainter& p, const QPainterPath& path, QPointF offset, int radius, int strength) {
    const QTransform transform = p.worldTransform();
    const int margin = 3 * radius + 2;
    const QRect area =
        transform.map(path).boundingRect().translated(offset).toAlignedRect().adjusted(
            -margin, -margin, margin, margin);
    QImage mask(area.size(), QImage::Format_Alpha8);
    mask.fill(0);
    {
        QPainter q(&mask);
        q.setRenderHint(QPainter::Antialiasing);
        q.translate(offset - QPointF(area.topLeft()));
        q.setTransform(transform, true);
        q.fillPath(path, QColor(0, 0, 0, strength));
    }
    blur(mask.bits(), mask.width(), mask.height(), mask.bytesPerLine(), radius);
    // The colour back on the blurred coverage, premultiplied.
    QRgb shade[256];
    for (int a = 0; a < 256; ++a)
        shade[a] = qPremultiply(qRgba(navy.red(), navy.green(), navy.blue(), a));
    QImage image(area.size(), QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < image.height(); ++y) {
        const uchar* in = mask.constScanLine(y);
        QRgb* out = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            out[x] = shade[in[x]];
    }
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

namespace {
int pictureRatio = 1;
} // namespace

void setPictureRatio(int ratio) {
    pictureRatio = ratio;
}

QPixmap picture(const QSize& size, const std::function<void(QPainter&)>& draw) {
    QImage image(size * pictureRatio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(pictureRatio);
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

} // namespace

// ---- Backgrounds and logo -------------------------------------------------------------------

namespace {

// Large gradients that are clear over much of the picture are filled only where they show, as a
// few tall whole-pixel rectangles: rectangles fill much faster than curved paths, whole pixels
// leave no seams between them, and a painter shares the rows of a tall one among its threads.
constexpr int bands = 4;

// `brush` is clear outside the oval around `centre` with radii rx and ry.
void fillOval(QPainter& p, const QRect& picture, const QBrush& brush, const QPointF& centre,
              qreal rx, qreal ry) {
    const int top = std::max(picture.top(), int(std::floor(centre.y() - ry)));
    const int bottom = std::min(picture.bottom() + 1, int(std::ceil(centre.y() + ry)));
    for (int i = 0; i < bands && top < bottom; ++i) {
        const int y0 = top + (bottom - top) * i / bands,
                  y1 = top + (bottom - top) * (i + 1) / bands;
        if (y0 >= y1)
            continue;
        // the widest part of the oval within the rows
        const qreal nearest = y0 <= centre.y() && centre.y() <= y1
                                  ? 0
                                  : std::min(std::abs(y0 - centre.y()), std::abs(y1 - centre.y()));
        const qreal half = rx * std::sqrt(std::max(0.0, 1 - (nearest / ry) * (nearest / ry)));
        const int left = std::max(picture.left(), int(std::floor(centre.x() - half)));
        const int right = std::min(picture.right() + 1, int(std::ceil(centre.x() + half)));
        if (left < right)
            p.fillRect(QRect(left, y0, right - left, y1 - y0), brush);
    }
}

// `brush` is clear inside the circle around `centre` with radius r.
void fillAroundCircle(QPainter& p, const QRect& picture, const QBrush& brush, const QPointF& centre,
                      qreal r) {
    const int top = std::max(picture.top(), int(std::ceil(centre.y() - r)));
    const int bottom = std::min(picture.bottom() + 1, int(std::floor(centre.y() + r)));
    if (top > picture.top())
        p.fillRect(QRect(picture.left(), picture.top(), picture.width(), top - picture.top()),
                   brush);
    if (bottom <= picture.bottom())
        p.fillRect(QRect(picture.left(), bottom, picture.width(), picture.bottom() + 1 - bottom),
                   brush);
    for (int i = 0; i < bands && top < bottom; ++i) {
        const int y0 = top + (bottom - top) * i / bands,
                  y1 = top + (bottom - top) * (i + 1) / bands;
        if (y0 >= y1)
            continue;
        // the narrowest part of the circle within the rows, less a pixel
        const qreal farthest = std::max(std::abs(y0 - centre.y()), std::abs(y1 - centre.y()));
        const qreal half = std::sqrt(std::max(0.0, r * r - farthest * farthest)) - 1;
        const int left =
            std::clamp(int(std::floor(centre.x() - half)), picture.left(), picture.right() + 1);
        const int right = std::clamp(int(std::ceil(centre.x() + half)), left, picture.right() + 1);
        if (half <= 0) {
            p.fillRect(QRect(picture.left(), y0, picture.width(), y1 - y0), brush);
            continue;
        }
        if (left > picture.left())
            p.fillRect(QRect(picture.left(), y0, left - picture.left(), y1 - y0), brush);
        if (right <= picture.right())
            p.fillRect(QRect(right, y0, picture.right() + 1 - right, y1 - y0), brush);
    }
}

} // namespace

void paintMainBackground(QPainter& p, const QSize& size) {
    const qreal w = size.width(), h = size.height(), horizon = h * 0.58;
    const QRect area(QPoint(0, 0), size);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 0, h);
    sky.setColorAt(0, QColor(13, 30, 66));
    sky.setColorAt(0.58, QColor(28, 78, 132));
    sky.setColorAt(1, QColor(14, 88, 108));
    p.fillRect(area, sky);

    // a wide glow on the horizon
    QRadialGradient glow(QPointF(0, 0), w * 0.62);
    glow.setColorAt(0, alpha(look::skyBlue, 90));
    glow.setColorAt(0.5, alpha(look::skyBlue, 30));
    glow.setColorAt(1, alpha(look::skyBlue, 0));
    QBrush glowBrush(glow);
    glowBrush.setTransform(QTransform().translate(w / 2, horizon).scale(1, 0.28));
    fillOval(p, area, glowBrush, QPointF(w / 2, horizon), w * 0.62, w * 0.62 * 0.28);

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
    // Their tops all lie above the horizon: below it they cover whole rows, filled as a rectangle.
    const QLinearGradient hillShade =
        vertical(horizon - h * 0.05, h, QColor(16, 58, 92, 150), QColor(10, 54, 74, 200));
    const int below = std::min(size.height(), int(std::ceil(horizon)) + 1);
    p.save();
    p.setClipRect(QRect(0, 0, size.width(), below));
    p.fillPath(hills, hillShade);
    p.restore();
    p.fillRect(QRect(0, below, size.width(), size.height() - below), hillShade);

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

    // darker corners; the middle, where the vignette is clear, is left out
    const qreal reach = std::hypot(w, h) / 2;
    QRadialGradient vignette(QPointF(w / 2, h / 2), reach);
    vignette.setColorAt(0.55, QColor(0, 0, 0, 0));
    vignette.setColorAt(1, QColor(4, 10, 26, 110));
    fillAroundCircle(p, area, vignette, QPointF(w / 2, h / 2), reach * 0.55);
}

QImage mainBackgroundImage(const QSize& size, const QRect&) {
    if (size.isEmpty())
        return QImage();
    QImage image(size, QImage::Format_RGB32);
    QPainter p(&image);
    paintMainBackground(p, size);
    p.end();
    return image;
}

QPixmap mainBackground(const QSize& size) {
    return QPixmap::fromImage(mainBackgroundImage(size, QRect()));
}

QImage pageBackgroundImage(const QSize& size, int ratio) {
    if (size.isEmpty() || ratio < 1)
        return QImage();
    QImage image(size * ratio, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(ratio, ratio);
    const qreal w = size.width(), h = size.height();
    p.fillRect(QRectF(0, 0, w, h), vertical(0, h, QColor(250, 252, 255), QColor(230, 239, 250)));

    // a faint dot grid that fades out towards the middle
    const QPointF middle(w / 2, h / 2);
    const qreal far = std::hypot(w, h) / 2;
    // Each dot is a square 1.6 pixels wide around a pixel corner (at the ratio of 1 four pixels
    // each 0.8 x 0.8 covered), blended here directly in the image's own pixels.
    const int width = image.width(), height = image.height();
    const qreal half = 0.8 * ratio;
    // How much of the pixel from `from` to `from + 1` lies within `half` of `centre`.
    const auto within = [half](int from, qreal centre) {
        return std::clamp(
            std::min(from + 1.0, centre + half) - std::max(qreal(from), centre - half), 0.0, 1.0);
    };
    for (int y = 12; y < size.height(); y += 18) {
        for (int x = 12; x < size.width(); x += 18) {
            const qreal d = std::hypot(x - middle.x(), y - middle.y()) / far;
            const int a = int(std::clamp((d - 0.35) * 60.0, 0.0, 34.0));
            if (a <= 0)
                continue;
            const qreal cx = x * ratio, cy = y * ratio;
            for (int row = int(std::floor(cy - half)); row < int(std::ceil(cy + half)); ++row) {
                if (row < 0 || row >= height)
                    continue;
                QRgb* const line = reinterpret_cast<QRgb*>(image.scanLine(row));
                for (int col = int(std::floor(cx - half)); col < int(std::ceil(cx + half)); ++col) {
                    if (col < 0 || col >= width)
                        continue;
                    const int cover =
                        int(a * within(row, cy) * within(col, cx) * 256 / 255 + 0.5); // of 256
                    const QRgb was = line[col];
                    auto mix = [cover](int from, int to) {
                        return from + (((to - from) * cover + 128) >> 8);
                    };
                    line[col] =
                        qRgb(mix(qRed(was), 90), mix(qGreen(was), 130), mix(qBlue(was), 190));
                }
            }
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
    fillOval(p, QRect(QPoint(0, 0), size), light, QPointF(w * 0.2, 0), w * 0.6, w * 0.6);
    p.end();
    return image;
}

QPixmap pageBackground(const QSize& size) {
    return QPixmap::fromImage(pageBackgroundImage(size));
}

static QPixmap drawnLogo() {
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

QPixmap logo() {
    return drawnLogo();
}

} // namespace artwork
