// Pictures: the JPEG decoder gives the toolkit reader's pixels, and whatever it refuses is left
// to the toolkit, which reads it or names the reason; the picture area paints all of itself.
#include "platform/picture.h"

#include "platform/errorhandler.h"
#include "platform/errors.h"
#include "support/scripteddialogs.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QImageReader>
#include <QImageWriter>
#include <QLabel>
#include <QPainter>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstring>
#include <future>
#include <memory>
#include <thread>

namespace {

QImage scene(QImage::Format format) {
    QImage image(480, 360, QImage::Format_RGB32);
    QPainter p(&image);
    QLinearGradient g(0, 0, 480, 360);
    g.setColorAt(0, QColor(30, 140, 60));
    g.setColorAt(1, QColor(200, 40, 90));
    p.fillRect(image.rect(), g);
    p.setPen(QPen(Qt::white, 7));
    p.drawEllipse(90, 60, 300, 240);
    p.end();
    return image.convertToFormat(format);
}

QByteArray encoded(const QImage& image, const char* format, bool progressive = false) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    writer.setQuality(85);
    writer.setProgressiveScanWrite(progressive);
    EXPECT_TRUE(writer.write(image)) << writer.errorString().toStdString();
    return bytes;
}

struct Case {
    const char* name;
    QByteArray bytes;
    bool reads; // false: a null image and a reason
};

TEST(Picture, ReadsAsTheToolkitReaderDoesAndLeavesTheRestToIt) {
    const QByteArray colour = encoded(scene(QImage::Format_RGB32), "jpeg");
    const Case cases[] = {
        {"colour", colour, true},
        {"grey", encoded(scene(QImage::Format_Grayscale8), "jpeg"), true},
        {"progressive", encoded(scene(QImage::Format_RGB32), "jpeg", true), true},
        {"cut short", colour.left(colour.size() / 2), true}, // the rest comes out grey
        {"a PNG named .jpg", encoded(scene(QImage::Format_RGB32), "png"), true},
        {"not a picture", QByteArray("to nie jest obraz\r\n").repeated(50), false},
        {"empty", QByteArray(), false},
    };
    QTemporaryDir dir;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = dir.filePath(QStringLiteral("obraz.jpg"));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(c.bytes);
        file.close();

        QString reason;
        const QImage image = picture::read(path, &reason);
        QImageReader reader(path);
        const QImage expected = reader.read();
        EXPECT_EQ(!image.isNull(), c.reads);
        if (c.reads) {
            EXPECT_EQ(image.convertToFormat(QImage::Format_RGB32),
                      expected.convertToFormat(QImage::Format_RGB32));
        } else {
            EXPECT_FALSE(reason.isEmpty());
        }
    }
}

TEST(Picture, AnAreaPaintsItsPictureOneToOneWhiteWhenEmptyAndItsRimOverTheEdge) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("scena.png"));
    const QImage image = scene(QImage::Format_RGB32);
    ASSERT_TRUE(image.save(path));

    QLabel* area = picture::newArea(QStringLiteral("ImageTest"), nullptr);
    std::unique_ptr<QLabel> owner(area);
    area->resize(480, 360);
    const QImage empty = area->grab().toImage();
    EXPECT_EQ(empty.pixelColor(240, 180), QColor(Qt::white));

    picture::load(area, path);
    EXPECT_EQ(area->property("picture").toString(), QStringLiteral("scena.png"));
    const QImage shown = area->grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(shown.copy(1, 1, 478, 358), image.copy(1, 1, 478, 358)); // 1:1 inside the rim
    EXPECT_EQ(shown.pixelColor(0, 100), QColor(0x9f, 0xb6, 0xd3));

    // A picture of another size is stretched over the area.
    area->resize(240, 180);
    const QImage half = area->grab().toImage();
    EXPECT_EQ(half.size(), QSize(240, 180));
    EXPECT_NEAR(half.pixelColor(120, 2).red(), image.pixelColor(240, 4).red(), 12);
}

} // namespace
