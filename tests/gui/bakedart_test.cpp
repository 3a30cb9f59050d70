// The baked pictures: every fixed-size picture is stored in the program exactly as its drawing
// function draws it, and found by the name that function asks for; the stored form refuses
// what is not its own. The backgrounds drawn ahead are the ones drawn in place.
#include "artbake/bakelist.h"
#include "platform/artwork.h"
#include "platform/bakedart.h"

#include <gtest/gtest.h>

namespace {

QImage comparable(const QImage& image) {
    return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

TEST(BakedArt, EveryPictureIsStoredAsItIsDrawnAndFoundByItsName) {
    ASSERT_TRUE(bakedart::enabled());
    for (const artbake::Picture& picture : artbake::pictures()) {
        SCOPED_TRACE(picture.name.toStdString());
        const QImage stored = bakedart::image(picture.name);
        ASSERT_FALSE(stored.isNull());
        // Through its public function the picture comes from the store, not drawn anew.
        const int missing = bakedart::missing();
        const QImage shown = picture.draw();
        EXPECT_EQ(bakedart::missing(), missing);
        bakedart::setEnabled(false);
        const QImage drawn = picture.draw();
        bakedart::setEnabled(true);
        EXPECT_EQ(comparable(shown), comparable(drawn));
        EXPECT_EQ(comparable(stored), comparable(drawn));
    }
    EXPECT_TRUE(bakedart::image(QStringLiteral("no-such-picture")).isNull());
}

TEST(BakedArt, TheStoredFormTakesOnlyItsOwnBytes) {
    QImage image(5, 3, QImage::Format_ARGB32_Premultiplied);
    image.fill(QColor(10, 200, 30, 128));
    image.setPixel(4, 2, qRgba(1, 2, 3, 4));
    const QByteArray bytes = bakedart::encode(image);
    ASSERT_EQ(bytes.size(), 16 + 5 * 3 * 4);
    EXPECT_EQ(bakedart::decode(bytes), image);
    // Bytes read in place need not be aligned for the pixels.
    const QByteArray shifted = QByteArray(1, '\0') + bytes;
    EXPECT_EQ(bakedart::decode(QByteArray::fromRawData(shifted.constData() + 1, bytes.size())),
              image);

    QByteArray otherMagic = bytes;
    otherMagic[0] = 'X';
    const QByteArray cases[] = {QByteArray(), bytes.left(15), bytes.left(bytes.size() - 1),
                                bytes + QByteArray(1, '\0'), otherMagic};
    for (const QByteArray& wrong : cases)
        EXPECT_TRUE(bakedart::decode(wrong).isNull()) << wrong.size();
    // Only 32-bit pixels are stored.
    EXPECT_TRUE(bakedart::encode(image.convertToFormat(QImage::Format_RGB888)).isEmpty());
    EXPECT_TRUE(bakedart::encode(QImage()).isEmpty());
}

TEST(BakedArt, TheWindowBackgroundLeavesOnlyWhatIsCoveredUndrawn) {
    const QSize size(1000, 700);
    const QRect covered(100, 50, 700, 500);
    const QImage whole = artwork::mainBackground(size).toImage();
    const QImage part = artwork::mainBackgroundImage(size, covered);
    ASSERT_EQ(part.size(), size);
    for (int y = 0; y < size.height(); y += 7) {
        for (int x = 0; x < size.width(); x += 7) {
            if (!covered.contains(x, y)) {
                ASSERT_EQ(part.pixel(x, y), whole.pixel(x, y)) << x << "," << y;
            }
        }
    }
}

} // namespace
