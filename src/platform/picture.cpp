#include "platform/picture.h"

#include "platform/errorhandler.h"
#include "platform/errors.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QLabel>
#include <QPaintEvent>
#include <QPainter>
#include <QThreadPool>
#include <QTimer>
#include <chrono>
#include <functional>
#include <memory>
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
// the reason. `accepted`, when given, is called once the header is taken and the picture's room
// made, before the rows are decoded. Nothing with a destructor lives across the decoder's calls,
// as a failure leaves them by longjmp.
bool decodeJpeg(const unsigned char* data, unsigned long size, QImage* out,
                const std::function<void()>* accepted) {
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
    if (accepted)
        (*accepted)();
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

void show(QLabel* area, QImage image, const QString& path);
std::exception_ptr failure(const QString& path, const QString& reason);

// Pictures decode on a thread of their own: the shared pool stays free for the toolkit, which
// splits large fills across it while the page is painted (and waits for every part).
struct Decoder : QThreadPool {
    Decoder() {
        setMaxThreadCount(1);
        setExpiryTimeout(-1); // a learner shows question after question
    }
};

QThreadPool& decoder() {
    static Decoder pool;
    return pool;
}

QEvent::Type settleEvent() {
    static const auto type = QEvent::Type(QEvent::registerEventType());
    return type;
}

class PictureArea : public QLabel {
public:
    explicit PictureArea(QWidget* parent) : QLabel(parent) {
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

    // The rest of a reading of `path` that is still decoding; shown at the next paint.
    void setPending(std::future<Decoded> decoded, const QString& path) {
        pending_ = std::move(decoded);
        pendingPath_ = path;
        update();
        // Should the area not be painted (hidden, or its window not shown), the next turn of
        // the event loop takes the picture: a posted event below the window's paint request,
        // which comes first when there is one.
        QCoreApplication::postEvent(this, new QEvent(settleEvent()), Qt::LowEventPriority - 1);
    }

    // Takes a pending picture: shows it, or keeps the old one and has the failure reported.
    void settle() {
        if (!pending_.valid())
            return;
        std::future<Decoded> decoding = std::move(pending_);
        const QString path = std::move(pendingPath_);
        std::exception_ptr failed;
        try {
            Decoded decoded = decoding.get();
            if (decoded.image.isNull())
                failed = failure(path, decoded.reason);
            else
                picture::show(this, std::move(decoded.image), path);
        } catch (...) {
            failed = std::current_exception();
        }
        // Reported from the event loop: never from inside a paint, nor in the middle of
        // another picture's load.
        if (failed)
            QTimer::singleShot(0, qApp, [failed] { ErrorHandler::report(failed); });
    }

protected:
    bool event(QEvent* event) override {
        if (event->type() != settleEvent())
            return QLabel::event(event);
        settle();
        return true;
    }

    void paintEvent(QPaintEvent* event) override {
        if (pending_.valid()) {
            settle();
            // The new picture is painted now; the repaint its setting asked for is not needed.
            QCoreApplication::removePostedEvents(this, QEvent::UpdateLater);
        }
        QPainter p(this);
        const QPixmap shown = pixmap();
        if (shown.isNull()) {
            p.fillRect(event->rect(), Qt::white);
        } else if (shown.size() == size()) {
            p.drawPixmap(event->rect(), shown, event->rect());
        } else {
            if (scaled_.size() != size() || scaledFrom_ != shown.cacheKey()) {
                scaled_ = shown.scaled(size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
                scaledFrom_ = shown.cacheKey();
            }
            p.drawPixmap(event->rect(), scaled_, event->rect());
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
    std::future<Decoded> pending_;
    QString pendingPath_;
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

QImage readPicture(const QString& path, QString* reason, const std::function<void()>* accepted) {
    if (isJpegName(path)) {
        QFile file(path);
        if (file.open(QIODevice::ReadOnly)) {
            const QByteArray bytes = file.readAll();
            QImage image;
            if (decodeJpeg(reinterpret_cast<const unsigned char*>(bytes.constData()),
                           static_cast<unsigned long>(bytes.size()), &image, accepted))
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

QImage read(const QString& path, QString* reason) { return readPicture(path, reason, nullptr); }

Reading readLater(const QString& path) {
    struct State {
        std::promise<bool> accepted;
        std::promise<Decoded> decoded;
        bool told = false;
    };
    auto state = std::make_shared<State>();
    Reading reading{state->accepted.get_future(), state->decoded.get_future()};
    decoder().start([state, path] {
        const std::function<void()> accepted = [&state] {
            state->told = true;
            state->accepted.set_value(true);
        };
        try {
            Decoded decoded;
            decoded.image = readPicture(path, &decoded.reason, &accepted);
            state->decoded.set_value(std::move(decoded));
        } catch (...) {
            state->decoded.set_exception(std::current_exception());
        }
        // Not accepted: the result is already there when this is heard.
        if (!state->told)
            state->accepted.set_value(false);
    });
    return reading;
}

void load(QLabel* area, const QString& path, Reading* started) {
    auto* pictureArea = dynamic_cast<PictureArea*>(area);
    if (pictureArea)
        pictureArea->settle(); // a picture still decoding from before comes first
    QString reason;
    QImage image;
    if (started && started->decoded.valid()) {
        if (started->accepted.get() && pictureArea &&
            started->decoded.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
            pictureArea->setPending(std::move(started->decoded), path);
            return;
        }
        Decoded decoded = started->decoded.get();
        image = std::move(decoded.image);
        reason = std::move(decoded.reason);
    } else {
        image = read(path, &reason);
    }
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
