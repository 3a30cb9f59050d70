#include "platform/picture.h"

#include "platform/errors.h"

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
// the reason. Nothing with a destructor lives across the decoder's calls, as a failure leaves
// them by longjmp.
bool decodeJpeg(const unsigned char* data, unsigned long size, QImage* out) {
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
        } else if (shown.size() == size()) {
            p.drawPixmap(rect, shown, rect);
        } else {
            if (scaled_.size() != size() || scaledFrom_ != shown.cacheKey()) {
                scaled_ = shown.scaled(size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
                scaledFrom_ = shown.cacheKey();
            }
            p.drawPixmap(rect, scaled_, rect);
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

std::exception_ptr failure(const QString& path, const QString& reason) {
    if (!QFileInfo::exists(path))
        return std::make_exception_ptr(FileOpenError(path, systemErrorText(ENOENT)));
    return std::make_exception_ptr(
        KelvanaError(QStringLiteral("Nie można wczytać obrazu \"%1\". %2").arg(path, reason)));
}

QImage readPicture(const QString& path, QString* reason) {
    if (isJpegName(path)) {
        QFile file(path);
        if (file.open(QIODevice::ReadOnly)) {
            const QByteArray bytes = file.readAll();
            QImage image;
            if (decodeJpeg(reinterpret_cast<const unsigned char*>(bytes.constData()),
                           static_cast<unsigned long>(bytes.size()), &image))
                return image;
        }
    }
    QImageReader reader(path);
    QImage image = reader.read();
    if (image.isNull() && reason)
        *reason = reader.errorString();
    return image;
}

} // namespace

QImage read(const QString& path, QString* reason) {
    return readPicture(path, reason);
}

void load(QLabel* area, const QString& path) {
    QString reason;
    QImage image = read(path, &reason);
    if (image.isNull())
        std::rethrow_exception(failure(path, reason));
    show(area, std::move(image), path);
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
