// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/picture.h"

#include "platform/errors.h"
#include "platform/textfile.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QLabel>
#include <QPaintEvent>
#include <QPainter>
#include <cerrno>
#include <csetjmp>
#include <cstdio>

#include <jpeglib.h>

namespace picture {

namespace {

// The largest picture decoded: 32 million points (128 MB in the window's pixel format), no side
// over 16384 points. The bank's pictures are a few hundred points a side; a file that declares
// more would take seconds and gigabytes to decode.
constexpr qint64 maxPoints = qint64(32) * 1000 * 1000;
constexpr int maxSide = 16384;
// The largest picture file read.
constexpr qint64 maxFileBytes = qint64(64) * 1024 * 1024;

bool withinBounds(QSize size) {
    return size.width() <= maxSide && size.height() <= maxSide &&
           qint64(size.width()) * size.height() <= maxPoints;
}

QString tooLarge(QSize size) {
    return QStringLiteral("obraz jest zbyt duży (%1×%2 punktów, najwyżej %3 mln punktów)")
        .arg(size.width())
        .arg(size.height())
        .arg(maxPoints / 1000000);
}

struct JpegErrors {
    jpeg_error_mgr manager;
    std::jmp_buf escape;
};

[[noreturn]] void leaveDecoder(j_common_ptr info) {
    std::longjmp(reinterpret_cast<JpegErrors*>(info->err)->escape, 1);
}

void ignoreWarning(j_common_ptr, int) {}

// Decodes a JPEG held in memory into `out` (RGB32). False for anything the decoder refuses
// (a damaged file, CMYK); the caller then leaves the file to the toolkit's reader, which gives
// the reason. A picture whose header declares more than the bounds is not decoded: `declared`
// gets its size. Nothing with a destructor lives across the decoder's calls, as a failure leaves
// them by longjmp.
bool decodeJpeg(const unsigned char* data, unsigned long size, QImage* out, QSize* declared) {
    jpeg_decompress_struct info;
    JpegErrors errors;
    info.err = jpeg_std_error(&errors.manager);
    errors.manager.error_exit = leaveDecoder;
    errors.manager.emit_message = ignoreWarning;
    if (setjmp(errors.escape)) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, data, size);
    jpeg_read_header(&info, TRUE);
    if (!withinBounds(QSize(int(info.image_width), int(info.image_height)))) {
        *declared = QSize(int(info.image_width), int(info.image_height));
        jpeg_destroy_decompress(&info);
        return false;
    }
    if (info.jpeg_color_space != JCS_GRAYSCALE && info.jpeg_color_space != JCS_YCbCr &&
        info.jpeg_color_space != JCS_RGB) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    // Little-endian RGB32 is B, G, R, 0xff in memory.
    info.out_color_space = JCS_EXT_BGRX;
    jpeg_start_decompress(&info);
    *out = QImage(int(info.output_width), int(info.output_height), QImage::Format_RGB32);
    if (out->isNull()) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = out->scanLine(int(info.output_scanline));
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return true;
}

bool isJpegName(const QString& path) {
    return path.endsWith(QLatin1String(".jpg"), Qt::CaseInsensitive) ||
           path.endsWith(QLatin1String(".jpeg"), Qt::CaseInsensitive);
}

class PictureArea : public QLabel {
public:
    explicit PictureArea(QWidget* parent) : QLabel(parent) {
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

protected:
    void paintEvent(QPaintEvent* event) override {
        QPainter p(this);
        const QRect rect = event->rect();
        const QPixmap shown = pixmap();
        if (shown.isNull()) {
            p.fillRect(rect, Qt::white);
        } else if (shown.size() == size() && devicePixelRatioF() == 1.0) {
            p.drawPixmap(rect, shown, rect);
        } else {
            // Scaled once to the device pixels the area covers, so a scaled screen shows the
            // picture at its own resolution rather than stretched from the logical size.
            const qreal ratio = devicePixelRatioF();
            const QSize device = (QSizeF(size()) * ratio).toSize();
            if (scaled_.size() != device || scaledFrom_ != shown.cacheKey()) {
                scaled_ = shown.scaled(device, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
                scaled_.setDevicePixelRatio(ratio);
                scaledFrom_ = shown.cacheKey();
            }
            p.drawPixmap(rect, scaled_,
                         QRectF(QPointF(rect.topLeft()) * ratio, QSizeF(rect.size()) * ratio));
        }
        // The rim, as four one-pixel bands (a stroked rectangle costs several times more).
        const QColor rim(0x9f, 0xb6, 0xd3);
        const int w = width(), h = height();
        p.fillRect(0, 0, w, 1, rim);
        p.fillRect(0, h - 1, w, 1, rim);
        p.fillRect(0, 1, 1, h - 2, rim);
        p.fillRect(w - 1, 1, 1, h - 2, rim);
    }

private:
    QPixmap scaled_;
    qint64 scaledFrom_ = 0;
};

void show(QLabel* area, QImage image, const QString& path) {
    area->setPixmap(QPixmap::fromImage(std::move(image)));
    area->setProperty("picture", QFileInfo(path).fileName());
}

QString pictureMessage(const QString& path, const QString& reason) {
    return QStringLiteral("Nie można wczytać obrazu \"%1\": %2.").arg(path, reason);
}

// Reads and decodes a picture file; KelvanaError (FileOpenError when it cannot be read at all)
// naming the file and the reason when it gives no picture.
QImage decodeFile(const QString& path) {
    // Only a regular file of a bounded size: a FIFO or a device in a picture's place would
    // keep the window waiting for good.
    const QByteArray bytes = TextFile::readRegularFile(path, maxFileBytes);
    if (isJpegName(path)) {
        QImage image;
        QSize declared;
        if (decodeJpeg(reinterpret_cast<const unsigned char*>(bytes.constData()),
                       static_cast<unsigned long>(bytes.size()), &image, &declared))
            return image;
        if (declared.isValid())
            throw KelvanaError(pictureMessage(path, tooLarge(declared)));
    }
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    // The size the file declares is checked before anything is decoded; the toolkit's own
    // limit stands behind it for readers that cannot tell their size first.
    reader.setAllocationLimit(int(maxPoints * 4 / (1024 * 1024)));
    const QSize declared = reader.size();
    if (declared.isValid() && !withinBounds(declared))
        throw KelvanaError(pictureMessage(path, tooLarge(declared)));
    QImage image = reader.read();
    if (image.isNull()) {
        // The reader's own words are English: its kind of error is worded here.
        QString reason;
        switch (reader.error()) {
        case QImageReader::UnsupportedFormatError:
            reason = QStringLiteral("to nie jest obraz w obsługiwanym formacie");
            break;
        case QImageReader::InvalidDataError:
            reason = QStringLiteral("plik obrazu jest uszkodzony");
            break;
        case QImageReader::DeviceError:
            reason = QStringLiteral("błąd odczytu pliku");
            break;
        default:
            reason = QStringLiteral("plik nie zawiera obrazu, który można odczytać");
            break;
        }
        throw KelvanaError(pictureMessage(path, reason));
    }
    return image;
}

} // namespace

QImage read(const QString& path, QString* reason) {
    try {
        return decodeFile(path);
    } catch (const KelvanaError& e) {
        if (reason)
            *reason = e.message();
        return {};
    }
}

void load(QLabel* area, const QString& path) {
    show(area, decodeFile(path), path);
}

void loadIfPresent(QLabel* area, const QString& path) {
    if (!QFileInfo(path).isFile())
        return;
    QImage image = read(path);
    if (!image.isNull())
        show(area, std::move(image), path);
}

QLabel* newArea(const QString& objectName, QWidget* parent) {
    auto* area = new PictureArea(parent);
    area->setObjectName(objectName);
    return area;
}

} // namespace picture
