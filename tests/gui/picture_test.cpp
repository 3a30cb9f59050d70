// SPDX-License-Identifier: GPL-3.0-or-later
// Pictures: the JPEG decoder gives the toolkit reader's pixels, and whatever it refuses is left
// to the toolkit, which reads it or names the reason; the picture area paints all of itself.
#include "platform/picture.h"

#include "platform/errorhandler.h"
#include "platform/errors.h"
#include "support/hostilepictures.h"
#include "support/scripteddialogs.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QImageReader>
#include <QImageWriter>
#include <QLabel>
#include <QPainter>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <sys/stat.h>
#include <thread>

namespace {

// The scene is painted in RGB32 and converted only at the end, so every format asked for shows the
// same picture. The gradient gives smooth colour and the white ring hard edges; the ring starts
// near y = 56, so the top rows are plain gradient.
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

// Encodes in memory, so a test can cut or alter the bytes before they reach a file. Progressive
// scans matter only to the JPEG cases.
QByteArray encoded(const QImage& image, const char* format, bool progressive = false) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    writer.setQuality(85);
    writer.setProgressiveScanWrite(progressive);
    // EXPECT and not ASSERT: a fatal assertion returns nothing, which a function with a return
    // value cannot do.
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
        // Each case reuses one path; Truncate keeps the tail of a longer earlier case out of a
        // shorter one.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(c.bytes);
        file.close();

        QString reason;
        const QImage image = picture::read(path, &reason);
        QImageReader reader(path);
        const QImage expected = reader.read();
        // The reader's own result is compared only for cases that should read; for the others a
        // null image and a filled reason are enough.
        EXPECT_EQ(!image.isNull(), c.reads);
        if (c.reads) {
            // Images of different formats never compare equal, so both sides are brought to RGB32
            // before their pixels are compared.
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
    // The area has no parent to delete it, so the test owns it.
    std::unique_ptr<QLabel> owner(area);
    area->resize(480, 360);
    // grab() paints the widget into a pixmap without showing it on a screen.
    const QImage empty = area->grab().toImage();
    EXPECT_EQ(empty.pixelColor(240, 180), QColor(Qt::white));

    picture::load(area, path);
    // The property holds the file name without its folder.
    EXPECT_EQ(area->property("picture").toString(), QStringLiteral("scena.png"));
    const QImage shown = area->grab().toImage().convertToFormat(QImage::Format_RGB32);
    // One pixel is left out on each side, 480 - 2 = 478 by 360 - 2 = 358, because the rim is
    // painted over the picture there.
    EXPECT_EQ(shown.copy(1, 1, 478, 358), image.copy(1, 1, 478, 358)); // 1:1 inside the rim
    EXPECT_EQ(shown.pixelColor(0, 100), QColor(0x9f, 0xb6, 0xd3));

    // A picture of another size is stretched over the area.
    area->resize(240, 180);
    const QImage half = area->grab().toImage();
    EXPECT_EQ(half.size(), QSize(240, 180));
    // At half size, point (120, 2) shows what was at (240, 4): below the rim and above the ring.
    // Scaling blends neighbouring pixels, hence the tolerance of 12.
    EXPECT_NEAR(half.pixelColor(120, 2).red(), image.pixelColor(240, 4).red(), 12);
}

// A small file that declares a huge picture is refused from its header: nothing is decoded
// (the peak memory stays where it was), and the reason names the size.
TEST(Picture, APictureDeclaringMoreThanTheBoundIsRefusedBeforeDecoding) {
    const QByteArray jpeg = encoded(scene(QImage::Format_RGB32), "jpeg");
    const QByteArray png = encoded(scene(QImage::Format_RGB32), "png");
    struct Bomb {
        const char* name;
        QByteArray bytes;
        // Kept as UTF-8 because the × sign is not ASCII; it is the size expected in the message.
        const char* size;
    };
    // 30000×30000 is 900 million points, far over 32 million. 20000×10 is only 200,000 and must be
    // refused as well, so the number of points cannot be the sole test. The last case puts PNG
    // bytes under a .jpg name.
    const Bomb bombs[] = {
        {"bomba.jpg", declaring(jpeg, {30000, 30000}), "30000×30000"},
        {"dlugi.jpg", declaring(jpeg, {20000, 10}), "20000×10"},
        {"bomba.png", declaring(png, {30000, 30000}), "30000×30000"},
        {"png-jako.jpg", declaring(png, {30000, 30000}), "30000×30000"},
    };
    QTemporaryDir dir;
    // Measured after the source pictures are encoded, so that their cost does not count against
    // the readers.
    const qint64 peakBefore = peakMemoryKb();
    for (const Bomb& b : bombs) {
        SCOPED_TRACE(b.name);
        const QString path = dir.filePath(QString::fromLatin1(b.name));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(b.bytes);
        file.close();
        QString reason;
        EXPECT_TRUE(picture::read(path, &reason).isNull());
        // Both values go into one arg() call, so a path that happens to contain %2 is not filled
        // in itself.
        EXPECT_EQ(reason, QStringLiteral("Nie można wczytać obrazu \"%1\": obraz jest zbyt duży "
                                         "(%2 punktów, najwyżej 32 mln punktów).")
                              .arg(path, QString::fromUtf8(b.size)));
        QLabel area;
        // read() reports a refusal by a null image and a reason, load() by an exception that
        // leaves the label without a pixmap.
        EXPECT_THROW(picture::load(&area, path), KelvanaError);
        EXPECT_TRUE(area.pixmap().isNull());
    }
    // Decoding 30000×30000 at four bytes a point would take about 3.6 GB, so a limit of 64 MB
    // shows up even one full decode.
    EXPECT_LT(peakMemoryKb() - peakBefore, 64 * 1024) << "kB more at the peak";
    // Within the bound the same picture reads.
    const QString fine = dir.filePath(QStringLiteral("duzy.jpg"));
    // scaled() ignores proportions by default, so the size is exactly 3000×2000: 6 million points,
    // under the 32 million. This comes after the memory check, since it does decode.
    ASSERT_TRUE(scene(QImage::Format_RGB32).scaled(3000, 2000).save(fine, "JPG"));
    EXPECT_EQ(picture::read(fine).size(), QSize(3000, 2000));
}

// What is not a regular file in a picture's place is refused at once: a FIFO (whose opening
// would wait for a writer for good), a folder, a file over the bound.
TEST(Picture, OnlyARegularFileOfABoundedSizeIsRead) {
    QTemporaryDir dir;
    const QString fifo = dir.filePath(QStringLiteral("kolejka.jpg"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString folder = dir.filePath(QStringLiteral("folder.jpg"));
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString sparse = dir.filePath(QStringLiteral("rzadki.jpg"));
    QFile file(sparse);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // Extending the file writes no data, so on a file system with sparse files it takes almost no
    // disk space. The qint64 comes first because the product, about 107 thousand million,
    // overflows an int.
    ASSERT_TRUE(file.resize(qint64(100) * 1024 * 1024 * 1024));
    file.close();
    // Each refusal has its own message, with %1 standing for the path. The last path is never
    // created, so it covers a missing file.
    const std::pair<QString, QString> cases[] = {
        {fifo, QStringLiteral("Nie można otworzyć pliku \"%1\": to nie jest zwykły plik.")},
        {folder, QStringLiteral("Nie można otworzyć pliku \"%1\": podana ścieżka jest folderem.")},
        {sparse, QStringLiteral("Plik \"%1\" jest zbyt duży (100,0 GB, najwyżej 64,0 MB).")},
        {dir.filePath(QStringLiteral("brak.jpg")),
         QStringLiteral("Nie można otworzyć pliku \"%1\": nie można odnaleźć określonego pliku.")},
    };
    for (const auto& [path, message] : cases) {
        SCOPED_TRACE(path.toStdString());
        QString reason;
        EXPECT_TRUE(picture::read(path, &reason).isNull());
        EXPECT_EQ(reason, message.arg(path));
    }
}

} // namespace
