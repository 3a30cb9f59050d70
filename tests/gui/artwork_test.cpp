// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/artwork.h"

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QSet>
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using artwork::MenuIcon;
using artwork::MoreIcon;

// Checks the application's pictures by measuring their pixels instead of comparing them with
// reference images. allPictures pairs what artwork returns with the expected size and ground, and
// the first two tests walk that list. distinctColours, coverage and detail each reduce an image to
// one number, which a test holds against a threshold. The later tests ask artwork directly about
// category letters, requested sizes and scaled screens, where the pixel count and the size on the
// screen differ.
struct Picture {
    QString name;
    QImage image;
    QSize size;       // the documented size
    bool transparent; // drawn on a transparent background
};

std::vector<Picture> allPictures() {
    std::vector<Picture> all;
    auto add = [&](const QString& name, const QPixmap& pixmap, QSize size, bool transparent) {
        // With ARGB32 a picture stored without alpha reads as alpha 255 everywhere, so coverage
        // can treat icons and backgrounds alike.
        all.push_back(
            {name, pixmap.toImage().convertToFormat(QImage::Format_ARGB32), size, transparent});
    };
    add("main-background", artwork::mainBackground({1920, 1080}), {1920, 1080}, false);
    add("page-background", artwork::pageBackground({937, 648}), {937, 648}, false);
    add("logo", artwork::logo(), {420, 120}, true);
    const std::pair<MenuIcon, const char*> menu[] = {
        {MenuIcon::Learn, "learn"}, {MenuIcon::Exam, "exam"},
        {MenuIcon::Code, "code"},   {MenuIcon::Vehicles, "vehicles"},
        {MenuIcon::Signs, "signs"}, {MenuIcon::Category, "category"},
        {MenuIcon::More, "more"}};
    for (const auto& [icon, name] : menu)
        add(QStringLiteral("menu-%1").arg(name), artwork::menuIcon(icon), {48, 48}, true);
    // X has no picture of its own and brings the shared card into the list, so the card is
    // measured like the others.
    for (QChar code : QStringLiteral("ABCDTX"))
        add(QStringLiteral("category-%1").arg(code), artwork::categoryPicture(code), {96, 96},
            true);
    const std::pair<MoreIcon, const char*> more[] = {{MoreIcon::Statistics, "statistics"},
                                                     {MoreIcon::Updates, "updates"},
                                                     {MoreIcon::About, "about"},
                                                     {MoreIcon::Bank, "bank"}};
    for (const auto& [icon, name] : more)
        add(QStringLiteral("more-%1").arg(name), artwork::moreIcon(icon), {96, 96}, true);
    add("minimize", artwork::minimizeGlyph(), {18, 16}, true);
    add("close", artwork::closeGlyph(), {18, 16}, true);
    add("rewind", artwork::rewindGlyph(), {28, 28}, true);
    add("replay", artwork::replayGlyph(), {28, 28}, true);
    return all;
}

// Samples a grid instead of reading each pixel of a large picture: 1920 by 1080 gives steps of 9
// and 5, so 214 by 216 samples, while a 48 by 48 icon is read whole. The lower bound of 1 matters
// because the integer division gives 0 below 200 pixels and the loops would never advance. Alpha
// is part of a QRgb, so the same colour at two opacities counts twice.
int distinctColours(const QImage& image) {
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); y += std::max(1, image.height() / 200))
        for (int x = 0; x < image.width(); x += std::max(1, image.width() / 200))
            colours.insert(image.pixel(x, y));
    return int(colours.size());
}

// The share of pixels that are more than about half opaque, from 0 to 1. Each comparison adds 0 or
// 1 to the count. The image must not be empty, as the division would then be by zero.
double coverage(const QImage& image) {
    int opaque = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            opaque += qAlpha(image.pixel(x, y)) > 128;
    return double(opaque) / (image.width() * image.height());
}

TEST(Artwork, EveryPictureHasItsSizeAndIsNotAFlatColour) {
    for (const Picture& picture : allPictures()) {
        SCOPED_TRACE(picture.name.toStdString());
        ASSERT_FALSE(picture.image.isNull());
        EXPECT_EQ(picture.image.size(), picture.size);
        // A flat fill would give 1 here; shading or smoothed edges are what bring the count up to
        // 12.
        EXPECT_GE(distinctColours(picture.image), 12);
    }
}

TEST(Artwork, IconsStandOnATransparentGroundAndBackgroundsAreOpaque) {
    for (const Picture& picture : allPictures()) {
        SCOPED_TRACE(picture.name.toStdString());
        const double covered = coverage(picture.image);
        if (picture.transparent) {
            const int right = picture.size.width() - 1, bottom = picture.size.height() - 1;
            // An alpha of up to 8 out of 255 is let through, so a faint trace of a smoothed edge
            // in a corner does not fail the test.
            for (const QPoint corner :
                 {QPoint(0, 0), QPoint(right, 0), QPoint(0, bottom), QPoint(right, bottom)})
                EXPECT_LE(qAlpha(picture.image.pixel(corner)), 8)
                    << corner.x() << "," << corner.y();
            EXPECT_GT(covered, 0.12);
            // Small glyphs may fill nearly all of their area. An 18 by 16 glyph that leaves just
            // its four corners clear covers 284 of 288 pixels, about 0.986, which passes 0.99 but
            // would fail the 0.9 asked of larger pictures.
            EXPECT_LT(covered, picture.size.width() < 30 ? 0.99 : 0.9);
        } else {
            // Exact equality works here because a count divided by itself is exactly 1.0; a single
            // translucent pixel is enough to fail.
            EXPECT_EQ(covered, 1.0);
        }
    }
}

TEST(Artwork, EveryCategoryHasItsOwnPictureAndUnknownOnesShareTheCard) {
    const QString codes = QStringLiteral("ABCDT");
    std::vector<QImage> images;
    for (QChar code : codes)
        images.push_back(artwork::categoryPicture(code).toImage());
    const QImage card = artwork::categoryPicture(QChar('X')).toImage();
    for (size_t i = 0; i < images.size(); ++i) {
        EXPECT_NE(images[i], card) << codes[int(i)].toLatin1();
        // Starting at i + 1 compares each pair once, ten pairs for five letters. QImage compares
        // size and pixels, so two separately made copies of one picture would be caught as equal.
        for (size_t j = i + 1; j < images.size(); ++j)
            EXPECT_NE(images[i], images[j])
                << codes[int(i)].toLatin1() << " " << codes[int(j)].toLatin1();
    }
    EXPECT_EQ(artwork::categoryPicture(QChar('E')).toImage(), card);
    // Index 2 is the C of "ABCDT": a lower-case letter must find the same picture and not fall
    // back to the card.
    EXPECT_EQ(artwork::categoryPicture(QChar('c')).toImage(), images[2]);
}

TEST(Artwork, BackgroundsFollowTheAskedSize) {
    EXPECT_EQ(artwork::mainBackground({1089, 650}).size(), QSize(1089, 650));
    EXPECT_EQ(artwork::mainBackground({1366, 768}).size(), QSize(1366, 768));
    EXPECT_EQ(artwork::pageBackground({400, 300}).size(), QSize(400, 300));
    // An empty size must give a null pixmap, not a picture of some default size.
    EXPECT_TRUE(artwork::mainBackground({0, 0}).isNull());
}

// How sharply neighbouring pixels differ: the mean square of their differences, which an edge
// spread over more pixels (a picture stretched from fewer pixels) lowers.
double detail(const QImage& image) {
    // RGB32 keeps one 32-bit value per pixel, which is what lets the scan lines below be read as
    // QRgb.
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    double sum = 0;
    for (int y = 0; y + 1 < rgb.height(); ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        const QRgb* next = reinterpret_cast<const QRgb*>(rgb.constScanLine(y + 1));
        for (int x = 0; x + 1 < rgb.width(); ++x) {
            // Each pixel is compared with its right and lower neighbours, so the loops stop one
            // short of the last row and column. Squaring is what rewards sharpness: a jump of 100
            // between two pixels adds 10000, while the same change made in two steps of 50 adds
            // only 5000.
            for (QRgb other : {line[x + 1], next[x]}) {
                const int step = qGray(line[x]) - qGray(other);
                sum += step * step;
            }
        }
    }
    // The divisor is the pixel count, not the number of pairs, so the result is meant for
    // comparing images of equal size.
    return sum / (double(rgb.width()) * rgb.height());
}

// On a screen at a scale above 1 the backgrounds hold the screen's pixels, made from their
// pictures for twice the scale: sharper than the pictures for the scale of 1 stretched.
TEST(Artwork, BackgroundsForAScaledScreenAreDrawnInItsPixels) {
    struct Case {
        const char* name;
        // A function pointer carries no default arguments, so each call through it has to give the
        // ratio.
        QPixmap (*background)(const QSize&, qreal);
        QSize size;
    };
    for (const Case& c : {Case{"window", artwork::mainBackground, {1280, 720}},
                          Case{"page", artwork::pageBackground, {937, 648}}}) {
        SCOPED_TRACE(c.name);
        // The fractional ratio brings in rounding: 937 by 648 at 1.55 becomes 1452 by 1004 pixels,
        // and dividing back gives about 936.8 by 647.7, which must round to the size asked for.
        for (qreal ratio : {1.55, 2.0}) {
            const QPixmap shown = c.background(c.size, ratio);
            EXPECT_EQ(shown.size(), (QSizeF(c.size) * ratio).toSize()) << ratio;
            EXPECT_EQ(shown.devicePixelRatio(), ratio);
            EXPECT_EQ(shown.deviceIndependentSize().toSize(), c.size) << ratio;
        }
        const QPixmap sharp = c.background(c.size, 2);
        // Enlarged to the sharp picture's pixel size, so that detail and the pixel-by-pixel
        // difference compare like with like.
        const QImage stretched = c.background(c.size, 1).toImage().scaled(
            sharp.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        EXPECT_GT(detail(sharp.toImage()), 1.5 * detail(stretched));
        // The same picture: on average within a few levels of the stretched one.
        const QImage a = sharp.toImage().convertToFormat(QImage::Format_RGB32);
        const QImage b = stretched.convertToFormat(QImage::Format_RGB32);
        double difference = 0;
        for (int y = 0; y < a.height(); y += 3) {
            for (int x = 0; x < a.width(); x += 3)
                difference += std::abs(qGray(a.pixel(x, y)) - qGray(b.pixel(x, y)));
        }
        // The loops take every third pixel both ways, and this divisor is the matching number of
        // samples. Where a side is not a multiple of 3 it is slightly too small, which makes the
        // average a little larger, never smaller.
        EXPECT_LT(difference / ((a.width() / 3.0) * (a.height() / 3.0)), 3.0);
    }
}

// On a scaled screen the logo and the buttons' pictures come drawn for twice the scale: twice
// the pixels, the same size on the screen, the same picture; the others as stored.
TEST(Artwork, PicturesForAScaledScreenHaveTwiceThePixels) {
    for (const char* name :
         {"logo", "menu-learn", "category-C", "more-statistics", "glyph-close", "glyph-rewind"}) {
        SCOPED_TRACE(name);
        const QPixmap plain = artwork::pixmap(QLatin1String(name), 1);
        // A ratio of 1.55 still gets the picture for 2, so the pixmap must report 2.0 and not the
        // ratio asked for; otherwise its size on the screen would be wrong.
        const QPixmap sharp = artwork::pixmap(QLatin1String(name), 1.55);
        ASSERT_FALSE(plain.isNull());
        EXPECT_EQ(plain.devicePixelRatio(), 1.0);
        EXPECT_EQ(sharp.size(), plain.size() * 2);
        EXPECT_EQ(sharp.devicePixelRatio(), 2.0);
        EXPECT_EQ(sharp.deviceIndependentSize(), QSizeF(plain.size()));
        // Scaled down to the plain one's pixels, within a few levels of it on average.
        const QImage a = plain.toImage().convertToFormat(QImage::Format_ARGB32);
        const QImage b = sharp.toImage()
                             .scaled(plain.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                             .convertToFormat(QImage::Format_ARGB32);
        double difference = 0;
        for (int y = 0; y < a.height(); ++y) {
            for (int x = 0; x < a.width(); ++x) {
                const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
                difference += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) +
                              std::abs(qBlue(p) - qBlue(q)) + std::abs(qAlpha(p) - qAlpha(q));
            }
        }
        // Four channels are summed for each pixel, hence the 4. Alpha is among them, so a changed
        // outline counts as well as a changed colour. For a 48 by 48 icon the sum must stay below
        // 55296.
        EXPECT_LT(difference / (4.0 * a.width() * a.height()), 6.0);
    }
    // Pictures without a version for twice the scale.
    const QPixmap tick = artwork::pixmap(QStringLiteral("tick"), 2);
    EXPECT_EQ(tick.devicePixelRatio(), 1.0);
    EXPECT_EQ(tick.size(), artwork::pixmap(QStringLiteral("tick"), 1).size());
}

// Parts of a picture of a scaled screen are taken in its own pixels.
TEST(Artwork, APartOfAScaledPictureIsTakenInItsPixels) {
    // At a ratio of 2 these 200 by 100 pixels show as 100 by 50, and a part given in shown units
    // has its position and size doubled: 10, 5, 30, 20 becomes 20, 10, 60, 40. At a ratio of 1 the
    // part comes back unchanged.
    QPixmap picture(200, 100);
    picture.setDevicePixelRatio(2);
    EXPECT_EQ(artwork::pixelsOf(picture, QRect(10, 5, 30, 20)), QRectF(20, 10, 60, 40));
    EXPECT_EQ(artwork::pixelsOf(QPixmap(50, 50), QRect(10, 5, 30, 20)), QRectF(10, 5, 30, 20));
}

} // namespace
