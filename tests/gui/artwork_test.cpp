// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/artwork.h"

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QSet>
#include <gtest/gtest.h>

#include <vector>

namespace {

using artwork::MenuIcon;
using artwork::MoreIcon;

struct Picture {
    QString name;
    QImage image;
    QSize size;       // the documented size
    bool transparent; // drawn on a transparent background
};

std::vector<Picture> allPictures() {
    std::vector<Picture> all;
    auto add = [&](const QString& name, const QPixmap& pixmap, QSize size, bool transparent) {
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

int distinctColours(const QImage& image) {
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); y += std::max(1, image.height() / 200))
        for (int x = 0; x < image.width(); x += std::max(1, image.width() / 200))
            colours.insert(image.pixel(x, y));
    return int(colours.size());
}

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
        EXPECT_GE(distinctColours(picture.image), 12);
    }
}

TEST(Artwork, IconsStandOnATransparentGroundAndBackgroundsAreOpaque) {
    for (const Picture& picture : allPictures()) {
        SCOPED_TRACE(picture.name.toStdString());
        const double covered = coverage(picture.image);
        if (picture.transparent) {
            const int right = picture.size.width() - 1, bottom = picture.size.height() - 1;
            for (const QPoint corner :
                 {QPoint(0, 0), QPoint(right, 0), QPoint(0, bottom), QPoint(right, bottom)})
                EXPECT_LE(qAlpha(picture.image.pixel(corner)), 8)
                    << corner.x() << "," << corner.y();
            EXPECT_GT(covered, 0.12);
            EXPECT_LT(covered, picture.size.width() < 30 ? 0.99 : 0.9);
        } else {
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
        for (size_t j = i + 1; j < images.size(); ++j)
            EXPECT_NE(images[i], images[j])
                << codes[int(i)].toLatin1() << " " << codes[int(j)].toLatin1();
    }
    EXPECT_EQ(artwork::categoryPicture(QChar('E')).toImage(), card);
    EXPECT_EQ(artwork::categoryPicture(QChar('c')).toImage(), images[2]);
}

TEST(Artwork, BackgroundsFollowTheAskedSize) {
    EXPECT_EQ(artwork::mainBackground({1089, 650}).size(), QSize(1089, 650));
    EXPECT_EQ(artwork::mainBackground({1366, 768}).size(), QSize(1366, 768));
    EXPECT_EQ(artwork::pageBackground({400, 300}).size(), QSize(400, 300));
    EXPECT_TRUE(artwork::mainBackground({0, 0}).isNull());
}

} // namespace
