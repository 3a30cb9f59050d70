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
    picture::Reading reading{accepted.get_future(), decoded.get_future(), nullptr};
    HeldReading() { accepted.set_value(true); }
};

// A held reading whose rows come in as a decoding's do: the first `ready` rows of `image` are
// there, the rest not yet.
struct HeldRows : HeldReading {
    std::shared_ptr<picture::DecodedRows> rows = std::make_shared<picture::DecodedRows>();
    QImage image; // over the rows' pixels

    HeldRows(const QImage& picture, int ready) {
        rows->width = picture.width();
        rows->height = picture.height();
        rows->bytesPerLine = qsizetype(picture.width()) * 4;
        rows->pixels.reset(new uchar[size_t(rows->bytesPerLine) * size_t(rows->height)]);
        image = QImage(rows->pixels.get(), rows->width, rows->height, rows->bytesPerLine,
                       QImage::Format_RGB32);
        for (int y = 0; y < rows->height; ++y)
            std::memcpy(image.scanLine(y), picture.constScanLine(y), size_t(rows->bytesPerLine));
        rows->ready = ready;
        reading.rows = rows;
    }
    // The decoding ends (after its result, as a decoding does).
    void end(picture::Decoded result, int ready) {
        decoded.set_value(std::move(result));
        rows->ready = ready | picture::DecodedRows::ended;
        rows->ready.notify_all();
    }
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
        picture::Reading reading{accepted.get_future(), decoded.get_future(), nullptr};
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

// Painted while it decodes, the area copies the rows already decoded and then each band as it
// comes; the picture painted is the whole new one, 1:1 inside the rim.
TEST_F(DeferredPicture, RowsDecodedSoFarArePaintedAndTheRestAsTheyCome) {
    HeldRows held(second, 100);
    picture::load(area, dir.filePath(QStringLiteral("drugi.jpg")), &held.reading);
    std::thread decoding([&] {
        for (int ready = 116; ready < second.height(); ready += 16) {
            held.rows->ready = ready;
            held.rows->ready.notify_all();
        }
        held.rows->ready = second.height();
        held.end({held.image, QString()}, second.height());
    });
    const QImage painted = area->grab().toImage().convertToFormat(QImage::Format_RGB32);
    decoding.join();
    EXPECT_EQ(painted.copy(1, 1, 478, 358), second.copy(1, 1, 478, 358));
    EXPECT_EQ(area->property("picture").toString(), QStringLiteral("drugi.jpg"));
    EXPECT_TRUE(dialogs.shown().isEmpty());
}

// Rows of a picture whose decoding then fails are painted over: the old picture stands whole.
TEST_F(DeferredPicture, RowsOfAPictureThatFailsArePaintedOverWithTheOldOne) {
    HeldRows held(second, 200);
    picture::load(area, dir.filePath(QStringLiteral("drugi.jpg")), &held.reading);
    held.end({QImage(), QStringLiteral("Uszkodzony plik")}, 200);
    const QImage painted = area->grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(painted.copy(1, 1, 478, 358), first.copy(1, 1, 478, 358));
    QCoreApplication::processEvents();
    EXPECT_EQ(dialogs.errors().size(), 1);
    EXPECT_EQ(area->property("picture").toString(), QStringLiteral("pierwszy.png"));
}

} // namespace
