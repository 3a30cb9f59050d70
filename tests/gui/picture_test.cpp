// Pictures: the JPEG decoder gives the toolkit reader's pixels, and whatever it refuses is left
// to the toolkit, which reads it or names the reason; the picture area paints all of itself,
// and takes over a picture still decoding when it is loaded.
#include "platform/picture.h"

#include "platform/errorhandler.h"
#include "platform/errors.h"
#include "platform/scripteddialogs.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QImageReader>
#include <QImageWriter>
#include <QLabel>
#include <QPainter>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <future>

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
    bool reads;    // false: a null image and a reason
    bool accepted; // taken by the JPEG decoder (not left to the toolkit)
};

TEST(Picture, ReadsAsTheToolkitReaderDoesAndLeavesTheRestToIt) {
    const QByteArray colour = encoded(scene(QImage::Format_RGB32), "jpeg");
    const Case cases[] = {
        {"colour", colour, true, true},
        {"grey", encoded(scene(QImage::Format_Grayscale8), "jpeg"), true, true},
        {"progressive", encoded(scene(QImage::Format_RGB32), "jpeg", true), true, true},
        {"cut short", colour.left(colour.size() / 2), true, true}, // the rest comes out grey
        {"a PNG named .jpg", encoded(scene(QImage::Format_RGB32), "png"), true, false},
        {"not a picture", QByteArray("to nie jest obraz\r\n").repeated(50), false, false},
        {"empty", QByteArray(), false, false},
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
        // Read on a worker thread, the same; accepted only by the JPEG decoder.
        picture::Reading later = picture::readLater(path);
        EXPECT_EQ(later.accepted.get(), c.accepted);
        const picture::Decoded decoded = later.decoded.get();
        EXPECT_EQ(decoded.image, image);
        EXPECT_EQ(decoded.reason, reason);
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

// A reading made by hand, to hold its picture back: accepted, still decoding.
struct HeldReading {
    std::promise<bool> accepted;
    std::promise<picture::Decoded> decoded;
    picture::Reading reading{accepted.get_future(), decoded.get_future()};
    HeldReading() { accepted.set_value(true); }
};

class DeferredPicture : public ::testing::Test {
protected:
    void SetUp() override {
        ErrorHandler::install(&dialogs, QStringLiteral("Kelvana 2012"));
        ASSERT_TRUE(first.save(dir.filePath(QStringLiteral("pierwszy.png"))));
        ASSERT_TRUE(second.save(dir.filePath(QStringLiteral("drugi.jpg")), "PNG"));
        area->resize(480, 360);
        picture::load(area, dir.filePath(QStringLiteral("pierwszy.png")));
    }
    void TearDown() override { ErrorHandler::install(nullptr, QStringLiteral("Kelvana 2012")); }
    QRgb shownPixel() { return area->grab().toImage().pixel(240, 180); }

    QTemporaryDir dir;
    ScriptedDialogs dialogs;
    const QImage first = scene(QImage::Format_RGB32);
    const QImage second = scene(QImage::Format_RGB32).mirrored(true, false);
    std::unique_ptr<QLabel> owner{picture::newArea(QStringLiteral("ImageTest"), nullptr)};
    QLabel* area = owner.get();
};

TEST_F(DeferredPicture, IsShownAtTheAreasNextPaintOrTurnOfTheEventLoop) {
    for (bool painted : {true, false}) {
        SCOPED_TRACE(painted ? "painted" : "event loop");
        picture::load(area, dir.filePath(QStringLiteral("pierwszy.png")));
        HeldReading held;
        picture::load(area, dir.filePath(QStringLiteral("drugi.jpg")), &held.reading);
        // Loaded, not decoded yet: the old picture stands.
        EXPECT_EQ(area->property("picture").toString(), QStringLiteral("pierwszy.png"));
        held.decoded.set_value({second, QString()});
        if (painted)
            EXPECT_EQ(shownPixel(), second.pixel(240, 180));
        else
            QCoreApplication::processEvents();
        EXPECT_EQ(area->property("picture").toString(), QStringLiteral("drugi.jpg"));
        EXPECT_EQ(area->pixmap().toImage().convertToFormat(QImage::Format_RGB32), second);
    }
    EXPECT_TRUE(dialogs.shown().isEmpty());
}

TEST_F(DeferredPicture, AFailurePastTheHeaderKeepsTheOldPictureAndIsReportedAfterwards) {
    HeldReading held;
    const QString path = dir.filePath(QStringLiteral("drugi.jpg"));
    picture::load(area, path, &held.reading);
    held.decoded.set_value({QImage(), QStringLiteral("Uszkodzony plik")});
    EXPECT_EQ(shownPixel(), first.pixel(240, 180));
    EXPECT_TRUE(dialogs.shown().isEmpty()); // never from inside the paint
    QCoreApplication::processEvents();
    ASSERT_EQ(dialogs.errors().size(), 1);
    EXPECT_EQ(dialogs.errors().front().text,
              QStringLiteral("Nie można wczytać obrazu \"%1\". Uszkodzony plik").arg(path));
    EXPECT_EQ(area->property("picture").toString(), QStringLiteral("pierwszy.png"));
}

TEST_F(DeferredPicture, APictureStillDecodingComesBeforeTheNextLoad) {
    HeldReading held;
    picture::load(area, dir.filePath(QStringLiteral("drugi.jpg")), &held.reading);
    held.decoded.set_value({QImage(), QStringLiteral("Uszkodzony plik")});
    picture::load(area, dir.filePath(QStringLiteral("pierwszy.png")));
    QCoreApplication::processEvents();
    EXPECT_EQ(dialogs.errors().size(), 1); // the failure is not lost
    EXPECT_EQ(area->property("picture").toString(), QStringLiteral("pierwszy.png"));
}

TEST_F(DeferredPicture, AReadingRefusedOrDoneIsTakenAtOnceAsBefore) {
    // Not accepted (left to the toolkit, which failed): the error comes from load() itself.
    {
        std::promise<bool> accepted;
        std::promise<picture::Decoded> decoded;
        picture::Reading reading{accepted.get_future(), decoded.get_future()};
        decoded.set_value({QImage(), QStringLiteral("Nieznany format")});
        accepted.set_value(false);
        EXPECT_THROW(picture::load(area, dir.filePath(QStringLiteral("drugi.jpg")), &reading),
                     KelvanaError);
    }
    // Accepted and already decoded: shown at once.
    HeldReading held;
    held.decoded.set_value({second, QString()});
    picture::load(area, dir.filePath(QStringLiteral("drugi.jpg")), &held.reading);
    EXPECT_EQ(area->property("picture").toString(), QStringLiteral("drugi.jpg"));
}

} // namespace
