// SPDX-License-Identifier: GPL-3.0-or-later
#include "paint/windowart.h"

#include "paint/windowartpaint.h"

#include "platform/look.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QScreen>
#include <QtMath>

#include <algorithm>
#include <cmath>
#include <functional>
#include <initializer_list>
#include <vector>

namespace windowart {

using namespace paint;

namespace {

// A halo `reach` pixels wide around letters: what a pen twice as wide with round joins draws
// along their outlines (the letters are filled over it afterwards). Stroking the many curves of
// large letters costs far more than this: the letters' coverage is spread to every pixel within
// `reach` of a covered one, on a mask, and laid on in `colour`.
void drawHalo(QPainter& p, std::initializer_list<const QPainterPath*> letters, int reach,
              const QColor& colour) {
    // The letters are measured after the painter's transform, so the mask and `reach` are in the
    // pixels of the target and the halo keeps its width under any scale.
    QRectF bounds;
    for (const QPainterPath* path : letters)
        bounds |= p.worldTransform().map(*path).boundingRect();
    // The spread ends before reach + 1 pixels; the margin goes one further, so the halo is not cut
    // off at the mask's edge.
    const int margin = reach + 2;
    const QRect area = bounds.toAlignedRect().adjusted(-margin, -margin, margin, margin);
    QImage mask(area.size(), QImage::Format_Alpha8);
    mask.fill(0);
    {
        // The inner block ends this painter before the mask's bytes are read below.
        QPainter q(&mask);
        q.setRenderHint(QPainter::Antialiasing);
        // With `true` the painter's transform is combined with this shift and applied to the
        // letters first. The shift is a whole number of pixels, so the letters' antialiasing falls
        // on the same pixel grid as in the target.
        q.translate(-area.topLeft());
        q.setTransform(p.worldTransform(), true);
        for (const QPainterPath* path : letters)
            q.fillPath(*path, Qt::black);
    }
    const int w = mask.width(), h = mask.height();
    // The result goes to a buffer of its own: written back into the mask, spread pixels would be
    // read as letters by later offsets and spread again.
    std::vector<uchar> spread(std::size_t(w) * h, 0);
    for (int dy = -reach - 1; dy <= reach + 1; ++dy) {
        for (int dx = -reach - 1; dx <= reach + 1; ++dx) {
            // offsets just beyond the reach count in part, which softens the halo's edge as a
            // pen's antialiasing does
            const qreal weight = std::clamp(reach + 1 - std::hypot(dx, dy), 0.0, 1.0);
            // The weight in 256ths, for integer arithmetic. With a reach of 3 the offset (3, 0)
            // weighs 256, (4, 0) weighs 0, and (3, 1), 3.16 away, weighs 214, so a coverage of 255
            // there gives 213.
            const int scale = int(weight * 256 + 0.5);
            if (scale == 0)
                continue;
            // These limits keep x + dx inside the row, as the y limits do for the rows: in a mask
            // 10 wide, dx = -3 starts x at 3 and dx = 3 stops it before 7.
            const int x0 = std::max(0, -dx), x1 = std::min(w, w - dx);
            for (int y = std::max(0, -dy); y < std::min(h, h - dy); ++y) {
                const uchar* in = mask.constScanLine(y + dy) + dx;
                uchar* out = spread.data() + std::size_t(y) * w;
                if (scale == 256) {
                    // Takes the strongest neighbour rather than a sum, so the value cannot pass
                    // 255 and close letters do not thicken the halo.
                    for (int x = x0; x < x1; ++x)
                        out[x] = std::max(out[x], in[x]);
                } else {
                    for (int x = x0; x < x1; ++x)
                        out[x] = std::max(out[x], uchar((in[x] * scale) >> 8));
                }
            }
        }
    }
    // One entry for each coverage value, so no pixel needs a multiplication of its own. The halo's
    // alpha is scaled by the coverage, rounded: full coverage with a colour of alpha 200 gives
    // 200, coverage 128 gives 100. The colours are premultiplied as the image format requires.
    QRgb shade[256];
    for (int a = 0; a < 256; ++a)
        shade[a] = qPremultiply(
            qRgba(colour.red(), colour.green(), colour.blue(), (a * colour.alpha() + 127) / 255));
    QImage halo(area.size(), QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < h; ++y) {
        QRgb* out = reinterpret_cast<QRgb*>(halo.scanLine(y));
        const uchar* in = spread.data() + std::size_t(y) * w;
        for (int x = 0; x < w; ++x)
            out[x] = shade[in[x]];
    }
    // The halo is already in transformed pixels, so the transform is dropped while it is placed;
    // otherwise it would apply twice.
    p.save();
    p.resetTransform();
    p.drawImage(area.topLeft(), halo);
    p.restore();
}

// Four overlapping ellipses, about 2.85 * s wide in all: 97 pixels for s = 34.
QPainterPath cloud(QPointF c, qreal s) {
    QPainterPath path;
    path.addEllipse(c + QPointF(-0.9 * s, 0.05 * s), 0.55 * s, 0.38 * s);
    path.addEllipse(c + QPointF(-0.3 * s, -0.2 * s), 0.6 * s, 0.55 * s);
    path.addEllipse(c + QPointF(0.4 * s, -0.05 * s), 0.55 * s, 0.45 * s);
    path.addEllipse(c + QPointF(0.95 * s, 0.1 * s), 0.45 * s, 0.32 * s);
    // Set before simplified(), which merges the ellipses by this rule. Under the default odd-even
    // rule the overlaps would become holes.
    path.setFillRule(Qt::WindingFill);
    return path.simplified();
}

// The largest size from `from` down to `floor` at which `fits` holds, `floor` when none does:
// what trying each size downwards gives, for text that grows with its size. Every size tried
// costs a font of its own, so the search starts at the size where the text at `from`, scaled
// down, would just fit (`widthAtFrom` wide into `width`) and steps from there.
int largestFitting(int from, int floor, qreal widthAtFrom, qreal width,
                   const std::function<bool(int)>& fits) {
    if (widthAtFrom <= width)
        return from;
    // Past the check above widthAtFrom is greater than `width`. A text 520 wide at size 78 starts
    // at int(78 * 426 / 520) = 63 for a width of 426. `floor` must not exceed `from`, as
    // std::clamp requires.
    int size = std::clamp(int(from * width / widthAtFrom), floor, from);
    if (fits(size)) {
        // The estimate may be low, through rounding down or hinting, so larger sizes are tried
        // until one fails. The last call of `fits` may then be for size + 1: a callback that
        // changes a font leaves it at that size, and the caller must set the size again.
        while (size < from && fits(size + 1))
            ++size;
        return size;
    }
    // The estimate was too large. At `floor` the search stops without asking whether the text
    // fits.
    while (size > floor && !fits(size))
        --size;
    return size;
}

// The largest font of `font`'s family, not above its size, in which `text` fits `width`.
QFont fitted(QFont font, const QString& text, qreal width) {
    // Measuring changes the local copy of the font, which is why the chosen size is set once more
    // before the return.
    auto advance = [&](int size) {
        font.setPixelSize(size);
        return QFontMetricsF(font).horizontalAdvance(text);
    };
    // The font must have its size set in pixels; pixelSize() is -1 for one sized in points. The
    // lower limit is 8, or the font's own size when that is smaller still.
    const int from = font.pixelSize();
    const int size = largestFitting(from, std::min(from, 8), advance(from), width,
                                    [&](int size) { return advance(size) <= width; });
    font.setPixelSize(size);
    return font;
}

// Turns a drawing on a transparent canvas into an opaque picture on the key colour: mostly
// transparent pixels become the key colour, the rest are laid over `edge`, and no inner pixel is
// left exactly the key colour.
QImage flattenOnKey(const QImage& art, const QColor& edge) {
    QImage result(art.size(), QImage::Format_RGB32);
    const QRgb key = splashKey.rgb();
    const int edgeRed = edge.red(), edgeGreen = edge.green(), edgeBlue = edge.blue();
    const int width = art.width(), height = art.height();
    for (int y = 0; y < height; ++y) {
        const QRgb* in = reinterpret_cast<const QRgb*>(art.constScanLine(y));
        QRgb* out = reinterpret_cast<QRgb*>(result.scanLine(y));
        for (int x = 0; x < width; ++x) {
            const QRgb pixel = in[x]; // premultiplied
            const int alpha = qAlpha(pixel);
            // The result has no alpha, so each pixel must fall on one side: less than half covered
            // counts as outside.
            if (alpha < 128) {
                out[x] = key;
                continue;
            }
            if (alpha == 255) { // most of the card: nothing of the edge colour to add
                // Adding 0x100 raises green by one, a change too small to see that keeps the pixel
                // apart from the key. It relies on the key's green being below 255, or the carry
                // would reach red.
                out[x] = (pixel & 0xFFFFFF) == (key & 0xFFFFFF) ? pixel + 0x100 : pixel;
                continue;
            }
            // The premultiplied colour already holds its own share, so only the edge's share is
            // added. With alpha 200, a stored red of 100 and an edge red of 50 the result is 100 +
            // 50 * 55 / 255 = 110. The sum cannot exceed 255.
            const int rest = 255 - alpha;
            QRgb value =
                qRgb(qRed(pixel) + edgeRed * rest / 255, qGreen(pixel) + edgeGreen * rest / 255,
                     qBlue(pixel) + edgeBlue * rest / 255);
            if ((value & 0xFFFFFF) == (key & 0xFFFFFF))
                value = qRgb(qRed(value), qGreen(value) + 1, qBlue(value));
            out[x] = value;
        }
    }
    return result;
}

} // namespace

// Paints back to front in fixed coordinates for a 751 x 462 canvas: scenery, sign, lorry, texts,
// then the card's rim. What stays transparent around the card turns into the key colour in
// flattenOnKey() at the end.
static QImage drawnSplash() {
    const QSize size(751, 462);
    QImage art(size, QImage::Format_ARGB32_Premultiplied);
    art.fill(Qt::transparent);
    QPainter p(&art);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);

    // Leaves 16 pixels free at the left, right and bottom but 46 at the top, the room into which
    // the sign rises.
    const QRectF card(16, 46, 719, 400);
    QPainterPath cardPath;
    cardPath.addRoundedRect(card, 34, 34);

    // Inside the card: sky, hills, grass and the road.
    p.save();
    // Holds the scenery within the rounded corners. The restore after the road lifts the clip,
    // without which the sign's top would be cut off.
    p.setClipPath(cardPath);
    const qreal horizon = 338;
    QLinearGradient sky(card.topLeft(), QPointF(card.left(), horizon));
    sky.setColorAt(0, QColor(132, 182, 234));
    sky.setColorAt(0.55, QColor(196, 222, 248));
    sky.setColorAt(1, QColor(238, 245, 252));
    p.fillRect(QRectF(card.left(), card.top(), card.width(), horizon - card.top() + 2), sky);
    QRadialGradient glow(QPointF(520, 150), 300);
    glow.setColorAt(0, QColor(255, 255, 255, 120));
    glow.setColorAt(1, QColor(255, 255, 255, 0));
    p.fillRect(card, glow);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 150));
    p.drawPath(cloud(QPointF(640, 96), 34));
    p.setBrush(QColor(255, 255, 255, 110));
    p.drawPath(cloud(QPointF(392, 78), 22));
    p.drawPath(cloud(QPointF(90, 300), 26));

    QPainterPath farHills;
    farHills.moveTo(card.left(), 330);
    farHills.cubicTo(120, 292, 230, 300, 330, 318);
    farHills.cubicTo(430, 336, 520, 288, 640, 300);
    farHills.cubicTo(690, 305, 720, 316, card.right(), 320);
    // The hills run down to 370, below the upper edge of the grass, and the grass to 380, below
    // the start of the road at 366. The overlaps leave no strip of sky between the layers.
    farHills.lineTo(card.right(), 370);
    farHills.lineTo(card.left(), 370);
    farHills.closeSubpath();
    QLinearGradient farShade(0, 290, 0, 360);
    farShade.setColorAt(0, QColor(158, 202, 170));
    farShade.setColorAt(1, QColor(128, 182, 140));
    p.setBrush(farShade);
    p.drawPath(farHills);

    QPainterPath grass;
    grass.moveTo(card.left(), 346);
    grass.cubicTo(200, 330, 420, 350, card.right(), 336);
    grass.lineTo(card.right(), 380);
    grass.lineTo(card.left(), 380);
    grass.closeSubpath();
    QLinearGradient grassShade(0, 330, 0, 372);
    grassShade.setColorAt(0, QColor(126, 186, 96));
    grassShade.setColorAt(1, QColor(86, 150, 70));
    p.setBrush(grassShade);
    p.drawPath(grass);

    const QRectF road(card.left(), 366, card.width(), card.bottom() - 366);
    QLinearGradient asphalt(road.topLeft(), road.bottomLeft());
    asphalt.setColorAt(0, asphaltTop);
    asphalt.setColorAt(1, asphaltBottom);
    p.fillRect(road, asphalt);
    p.fillRect(QRectF(road.left(), road.top(), road.width(), 4), QColor(232, 234, 238));
    p.setBrush(QColor(246, 246, 246, 230));
    // Nine dashes, from x 34 to 658 in steps of 78. The last ends at 704, within the card's right
    // edge at 735.
    for (qreal x = road.left() + 18; x < road.right(); x += 78)
        p.drawRoundedRect(QRectF(x, 404, 46, 5), 2, 2);
    p.restore();

    // The sign at the roadside; its top stands out of the card.
    const QPointF apex(152, 27);
    const qreal side = 206;
    // The gradient runs across the post's 14 pixels, light between two darker sides, so the flat
    // rectangle looks round.
    QLinearGradient post(QPointF(apex.x() - 7, 0), QPointF(apex.x() + 7, 0));
    post.setColorAt(0, QColor(120, 126, 138));
    post.setColorAt(0.45, QColor(228, 232, 238));
    post.setColorAt(1, QColor(104, 110, 122));
    p.setPen(QPen(QColor(80, 86, 98), 1));
    p.setBrush(post);
    // The post comes before the sign, which is then painted over it.
    p.drawRect(QRectF(apex.x() - 7, 190, 14, 186));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 50));
    p.drawEllipse(QPointF(apex.x() + 4, 377), 18, 4);
    drawWarningSign(p, apex, side);

    // A lorry on the road.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 70));
    // The shadow is 4 pixels longer than the lorry's rectangle at each end and is laid down first,
    // so it shows from beneath the lorry.
    p.drawEllipse(QRectF(528, 416, 196, 12));
    drawLorry(p, QRectF(532, 322, 188, 103), false);

    // Name, year and subtitle.
    const qreal textLeft = 286;
    const qreal textWidth = 712 - textLeft;
    const QString name = QStringLiteral("Kelvana");
    const QString year = QStringLiteral("2013");
    QFont nameFont = look::serif(78, true);
    QFont yearFont = look::serif(44);
    // The year stays 44/78 of the name.
    auto titleWidth = [&](int size) {
        // Besides measuring, this sets both fonts to the size tried. The year's size is rounded
        // down: a name of 78 gives 44, one of 60 gives 33.
        nameFont.setPixelSize(size);
        yearFont.setPixelSize(size * 44 / 78);
        return QFontMetricsF(nameFont).horizontalAdvance(name + QLatin1Char(' ')) +
               QFontMetricsF(yearFont).horizontalAdvance(year);
    };
    const int titleSize = largestFitting(78, 20, titleWidth(78), textWidth,
                                         [&](int size) { return titleWidth(size) <= textWidth; });
    // Called for its effect on the fonts, not its result: the search may have tried a larger size
    // last, and the paths below need the chosen one.
    titleWidth(titleSize);
    const qreal baseline = 170;
    QPainterPath title;
    title.addText(textLeft, baseline, nameFont, name);
    // The advance includes the space, so the year starts exactly where the measured title puts it.
    const qreal yearLeft =
        textLeft + QFontMetricsF(nameFont).horizontalAdvance(name + QLatin1Char(' '));
    QPainterPath yearPath;
    yearPath.addText(yearLeft, baseline, yearFont, year);
    // Both words go into one halo, so where their halos meet the white is not laid on twice. It
    // must come before the letters, as it covers their area too.
    drawHalo(p, {&title, &yearPath}, 3, QColor(255, 255, 255, 200));
    QLinearGradient ink(0, baseline - 60, 0, baseline);
    ink.setColorAt(0, QColor(40, 78, 140));
    ink.setColorAt(1, navy);
    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    p.drawPath(title);
    p.setBrush(look::maroon);
    p.drawPath(yearPath);

    const QString subtitle = QStringLiteral("trener egzaminu teoretycznego na prawo jazdy");
    // The subtitle is shrunk on its own to the same width as the title, so the two lines may
    // shrink by different amounts.
    const QFont subtitleFont = fitted(look::sans(19), subtitle, textWidth);
    p.setFont(subtitleFont);
    p.setPen(QColor(36, 62, 108));
    p.drawText(QPointF(textLeft + 3, baseline + 40), subtitle);
    // The line keeps one colour and loses only alpha, from 200 to 0, so it fades out to the right
    // without a change of tint.
    QLinearGradient rule(QPointF(textLeft, 0), QPointF(textLeft + textWidth, 0));
    rule.setColorAt(0, QColor(128, 0, 0, 200));
    rule.setColorAt(1, QColor(128, 0, 0, 0));
    p.fillRect(QRectF(textLeft + 3, baseline + 56, textWidth - 3, 2), rule);

    // A soft plate for the category caption laid over at (376, 280).
    const qreal captionWidth = std::max<qreal>(
        120, QFontMetricsF(look::serif(24)).horizontalAdvance(QStringLiteral("kategoria C")));
    // Sized from the caption in its own font, with 12 pixels to the left of the caption's start
    // and 14 beyond its width. The minimum of 120 makes the plate at least 146 wide.
    const QRectF plate(364, 274, captionWidth + 26, 41);
    p.setPen(QPen(QColor(128, 0, 0, 110), 1.2));
    p.setBrush(QColor(255, 255, 255, 205));
    p.drawRoundedRect(plate, 20, 20);

    // The card's rim.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(255, 255, 255, 170), 2));
    // Inset by 3 with a radius 3 smaller than the card's, so the light line runs parallel to the
    // edge round the corners. No brush is set, or the rim would fill over the whole picture.
    p.drawRoundedRect(card.adjusted(3, 3, -3, -3), 31, 31);
    p.setPen(QPen(navy, 3));
    // Drawn last and centred on the card's outline, the rim covers the edge of the clipped
    // scenery.
    p.drawPath(cardPath);
    // The painting must be finished before flattenOnKey() reads the image's rows. It gets the
    // rim's colour as edge, so the half-covered pixels around the card blend into the rim.
    p.end();

    return flattenOnKey(art, navy);
}

QImage splash() {
    return drawnSplash();
}

// The pixmap has size * ratio pixels, but the ratio set on it lets the painter work in `size`: 400
// x 300 at ratio 2 is stored as 800 x 600. It is not cleared first, because the opaque gradient
// covers all of it.
QPixmap aboutBackground(const QSize& size, int ratio) {
    QPixmap pixmap(size * ratio);
    pixmap.setDevicePixelRatio(ratio);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r(QPointF(0, 0), QSizeF(size));
    QLinearGradient base(r.topLeft(), r.bottomRight());
    base.setColorAt(0, QColor(236, 244, 253));
    base.setColorAt(0.6, QColor(204, 224, 247));
    base.setColorAt(1, QColor(178, 208, 242));
    p.fillRect(r, base);
    // Soft light circles.
    p.setPen(Qt::NoPen);
    // Each light's place and radius are fractions, so the pattern follows the window's size. The
    // radius is taken from the width alone, which keeps the lights round: 0.30 of a width of 400
    // is 120.
    const struct {
        qreal x, y, radius;
        int alpha;
    } lights[] = {{0.88, 0.08, 0.30, 70}, {0.10, 0.95, 0.35, 45}, {0.62, 0.55, 0.22, 35}};
    for (const auto& light : lights) {
        const QPointF centre = at(r, light.x, light.y);
        const qreal radius = light.radius * r.width();
        QRadialGradient glow(centre, radius);
        glow.setColorAt(0, QColor(255, 255, 255, light.alpha));
        // Fading to nothing exactly at the circle's radius hides its outline.
        glow.setColorAt(1, QColor(255, 255, 255, 0));
        p.setBrush(glow);
        p.drawEllipse(centre, radius, radius);
    }
    // Two thin road lines across the top and a calm band at the bottom for the button.
    p.setPen(QPen(QColor(255, 255, 255, 160), 1.5));
    p.drawLine(QPointF(0, 22), QPointF(r.width(), 22));
    p.setPen(QPen(QColor(128, 0, 0, 60), 1, Qt::DashLine));
    p.drawLine(QPointF(0, 27), QPointF(r.width(), 27));
    // The band has a fixed height of 64 at the bottom whatever the window's size: it starts at 236
    // in a height of 300. Its colours are partly transparent, so the base gradient shows through.
    const qreal bandTop = r.height() - 64;
    QLinearGradient band(QPointF(0, bandTop), r.bottomLeft());
    band.setColorAt(0, QColor(166, 202, 240, 90));
    band.setColorAt(1, QColor(140, 182, 230, 160));
    p.fillRect(QRectF(0, bandTop, r.width(), r.height() - bandTop), band);
    p.setPen(QPen(QColor(255, 255, 255, 190), 1));
    p.drawLine(QPointF(0, bandTop), QPointF(r.width(), bandTop));
    return pixmap;
}

static QPixmap drawnAboutPicture(int ratio) {
    QPixmap pixmap(QSize(344, 257) * ratio);
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);

    // A green verge fading out to the left, then the road on it.
    QRadialGradient verge(QPointF(236, 222), 150);
    verge.setColorAt(0, QColor(130, 190, 110, 230));
    verge.setColorAt(0.75, QColor(130, 190, 110, 120));
    verge.setColorAt(1, QColor(130, 190, 110, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(verge);
    // The gradient is round with radius 150, but the ellipse is only 36 high: the verge fades out
    // towards its left end while its upper and lower edges stay visible.
    p.drawEllipse(QPointF(236, 222), 150, 36);

    const QRectF road(96, 206, 248, 38);
    // The road gets an image of its own because the fade at its end works on everything already
    // painted; on the main pixmap it would fade the verge as well. It has the same ratio, so it
    // lands at its proper size.
    QImage roadImage(road.size().toSize() * ratio, QImage::Format_ARGB32_Premultiplied);
    roadImage.setDevicePixelRatio(ratio);
    roadImage.fill(Qt::transparent);
    {
        QPainter q(&roadImage);
        q.setRenderHint(QPainter::Antialiasing);
        const QRectF local(QPointF(0, 0), road.size());
        QLinearGradient asphalt(local.topLeft(), local.bottomLeft());
        asphalt.setColorAt(0, asphaltTop);
        asphalt.setColorAt(1, asphaltBottom);
        q.fillRect(local, asphalt);
        q.fillRect(QRectF(0, 0, local.width(), 3), QColor(232, 234, 238));
        q.setPen(Qt::NoPen);
        q.setBrush(QColor(246, 246, 246));
        for (qreal x = 8; x < local.width(); x += 44)
            q.drawRoundedRect(QRectF(x, 20, 26, 3.5), 1.5, 1.5);
        // Fade both ends.
        q.setCompositionMode(QPainter::CompositionMode_DestinationIn);
        // In this mode the gradient's alpha multiplies what is there and its colour does not
        // count. The road appears over its first 30 %, about 74 of 248 pixels, and vanishes over
        // the last 6 %, about 15.
        QLinearGradient fade(local.topLeft(), local.topRight());
        fade.setColorAt(0, QColor(0, 0, 0, 0));
        fade.setColorAt(0.3, QColor(0, 0, 0, 255));
        fade.setColorAt(0.94, QColor(0, 0, 0, 255));
        fade.setColorAt(1, QColor(0, 0, 0, 0));
        q.fillRect(local, fade);
    }
    p.drawImage(road.topLeft(), roadImage);

    // The sign behind the lorry.
    const QPointF apex(304, 14);
    const qreal side = 64;
    QLinearGradient post(QPointF(apex.x() - 3, 0), QPointF(apex.x() + 3, 0));
    post.setColorAt(0, QColor(120, 126, 138));
    post.setColorAt(0.45, QColor(228, 232, 238));
    post.setColorAt(1, QColor(104, 110, 122));
    p.setPen(Qt::NoPen);
    p.setBrush(post);
    // The post's foot at y 210 lies just below the road's upper edge at 206, so it stands on the
    // road; the lorry is painted over it later.
    p.drawRect(QRectF(apex.x() - 3, 60, 6, 150));
    drawWarningSign(p, apex, side);

    // The lorry with its shadow.
    p.setBrush(QColor(0, 0, 0, 80));
    p.drawEllipse(QRectF(122, 207, 198, 9));
    drawLorry(p, QRectF(118, 106, 200, 110), false);
    return pixmap;
}

QPixmap aboutPicture(int ratio) {
    return drawnAboutPicture(ratio);
}

// One path is stroked several times, each layer over the last. The canvas holds the widest stroke
// with its shadow: 88 + 11 + 2 = 101 of 105 pixels to the right.
static QPixmap drawnTick() {
    QPixmap pixmap(105, 105);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    path.moveTo(18, 55);
    path.lineTo(42, 79);
    path.lineTo(88, 25);
    // The offset is applied between save and restore, so it moves one layer only and does not add
    // up over the calls.
    auto stroke = [&](const QBrush& brush, qreal width, QPointF offset = {}) {
        p.save();
        p.translate(offset);
        p.setPen(QPen(brush, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
        p.drawPath(path);
        p.restore();
    };
    stroke(QColor(0, 0, 0, 60), 22, {2, 3});
    stroke(QColor(0, 96, 32), 22);
    QLinearGradient fill(QPointF(0, 20), QPointF(0, 85));
    fill.setColorAt(0, QColor(120, 232, 96));
    fill.setColorAt(1, QColor(16, 156, 48));
    // A stroke of 14 over one of 22 leaves a dark rim 4 wide on either side.
    stroke(fill, 14);
    // The thin light line is moved up and left, opposite to the shadow, so the light seems to come
    // from the upper left.
    stroke(QColor(255, 255, 255, 110), 3, {-2, -3});
    return pixmap;
}

QPixmap tick() {
    return drawnTick();
}

static QPixmap drawnCross() {
    QPixmap pixmap(73, 73);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    path.moveTo(17, 17);
    path.lineTo(56, 56);
    // The second moveTo starts a separate arm without a line joining it to the first. With both
    // arms in one path each layer is a single stroke, so the translucent shadow is not darker
    // where they cross.
    path.moveTo(56, 17);
    path.lineTo(17, 56);
    auto stroke = [&](const QBrush& brush, qreal width, QPointF offset = {}) {
        p.save();
        p.translate(offset);
        p.setPen(QPen(brush, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
        p.drawPath(path);
        p.restore();
    };
    stroke(QColor(0, 0, 0, 60), 19, {1.5, 2.5});
    stroke(QColor(128, 0, 0), 19);
    QLinearGradient fill(QPointF(0, 12), QPointF(0, 62));
    fill.setColorAt(0, QColor(255, 110, 96));
    fill.setColorAt(1, QColor(200, 20, 24));
    // 12 over 19 leaves a dark rim of 3.5 on either side.
    stroke(fill, 12);
    return pixmap;
}

QPixmap cross() {
    return drawnCross();
}

} // namespace windowart
