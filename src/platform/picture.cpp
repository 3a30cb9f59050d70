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
#include <atomic>
#include <cerrno>
#include <chrono>
#include <csetjmp>
#include <cstdio>
#include <functional>
#include <limits>
#include <memory>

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

// Makes the picture's room in `rows` and an image over it in `out`, which holds the room as long
// as it (or a copy of it) lives; `out` is left null when there is no memory for it.
void shareRoom(DecodedRows* rows, int width, int height, QImage* out) {
    const qsizetype bytesPerLine = qsizetype(width) * 4;
    if (width <= 0 || height <= 0 || bytesPerLine > std::numeric_limits<int>::max() / height)
        return;
    rows->pixels.reset(new (std::nothrow) uchar[size_t(bytesPerLine) * size_t(height)]);
    if (!rows->pixels)
        return;
    rows->width = width;
    rows->height = height;
    rows->bytesPerLine = bytesPerLine;
    auto* holder = new std::shared_ptr<uchar[]>(rows->pixels);
    *out = QImage(
        rows->pixels.get(), width, height, bytesPerLine, QImage::Format_RGB32,
        [](void* held) { delete static_cast<std::shared_ptr<uchar[]>*>(held); }, holder);
}

// Decodes a JPEG held in memory into `out` (RGB32). False for anything the decoder refuses
// (a damaged file, CMYK); the caller then leaves the file to the toolkit's reader, which gives
// the reason. `accepted`, when given, is called once the header is taken and the picture's room
// made, before the rows are decoded. With `rows`, the picture's room is theirs and each row is
// told there as soon as it is decoded. Nothing with a destructor lives across the decoder's
// calls, as a failure leaves them by longjmp.
bool decodeJpeg(const unsigned char* data, unsigned long size, QImage* out,
                const std::function<void()>* accepted, DecodedRows* rows) {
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
    if (rows)
        shareRoom(rows, int(info.output_width), int(info.output_height), out);
    else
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
        if (rows) {
            const int ready = int(info.output_scanline);
            rows->ready.store(ready, std::memory_order_release);
            if (ready % 16 == 0 || ready == rows->height)
                rows->ready.notify_all();
        }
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
    void setPending(std::future<Decoded> decoded, std::shared_ptr<const DecodedRows> rows,
                    const QString& path) {
        pending_ = std::move(decoded);
        pendingRows_ = std::move(rows);
        pendingPath_ = path;
        update();
        // Should the area not be painted (hidden, or its window not shown), the next turn of
        // the event loop takes the picture: a posted event below the window's paint request,
        // which comes first when there is one.
        QCoreApplication::postEvent(this, new QEvent(settleEvent()), Qt::LowEventPriority - 1);
    }

    // Takes a pending picture: shows it, or keeps the old one and has the failure reported.
    // The pixels of the picture shown, null when none was.
    const uchar* settle() {
        pendingRows_.reset();
        if (!pending_.valid())
            return nullptr;
        std::future<Decoded> decoding = std::move(pending_);
        const QString path = std::move(pendingPath_);
        std::exception_ptr failed;
        const uchar* shown = nullptr;
        try {
            Decoded decoded = decoding.get();
            if (decoded.image.isNull()) {
                failed = failure(path, decoded.reason);
            } else {
                shown = decoded.image.constBits();
                picture::show(this, std::move(decoded.image), path);
            }
        } catch (...) {
            failed = std::current_exception();
        }
        // Reported from the event loop: never from inside a paint, nor in the middle of
        // another picture's load.
        if (failed)
            QTimer::singleShot(0, qApp, [failed] { ErrorHandler::report(failed); });
        return shown;
    }

protected:
    bool event(QEvent* event) override {
        if (event->type() != settleEvent())
            return QLabel::event(event);
        settle();
        return true;
    }

    void paintEvent(QPaintEvent* event) override {
        QPainter p(this);
        const QRect rect = event->rect();
        // The rows of `rect` painted from a picture still decoding: they are copied as they
        // come, so that little is left to copy when the last row is decoded.
        QRect copied;
        if (pending_.valid()) {
            const std::shared_ptr<const DecodedRows> rows = pendingRows_;
            if (rows && rows->pixels && QSize(rows->width, rows->height) == size())
                copied = copyWhileDecoding(p, *rows, rect);
            const uchar* shown = settle();
            // The new picture is painted now; the repaint its setting asked for is not needed.
            QCoreApplication::removePostedEvents(this, QEvent::UpdateLater);
            // Rows copied from a picture that is not shown after all are painted over.
            if (!rows || shown != rows->pixels.get())
                copied = QRect();
        }
        const QPixmap shown = pixmap();
        if (shown.isNull()) {
            p.fillRect(rect, Qt::white);
        } else if (shown.size() == size()) {
            // The rows copied are the top of `rect`.
            const QRect rest = rect.adjusted(0, copied.height(), 0, 0);
            if (!rest.isEmpty())
                p.drawPixmap(rest, shown, rest);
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
    // Copies the rows of `rect` from the picture decoding into `rows` as they become final,
    // until all are copied or the decoding ends. The rows copied, from the top of `rect`.
    static QRect copyWhileDecoding(QPainter& p, const DecodedRows& rows, const QRect& rect) {
        const int end = std::min(rect.bottom() + 1, rows.height);
        int done = rect.top();
        for (;;) {
            const int state = rows.ready.load(std::memory_order_acquire);
            const int ready = std::min(state & ~DecodedRows::ended, end);
            if (ready > done) {
                const QImage upper = rows.upper(ready);
                const QRect band(rect.left(), done, rect.width(), ready - done);
                p.drawImage(band, upper, band);
                done = ready;
                continue;
            }
            if (done >= end || (state & DecodedRows::ended))
                break;
            rows.ready.wait(state, std::memory_order_acquire);
        }
        return QRect(rect.left(), rect.top(), rect.width(), std::max(0, done - rect.top()));
    }

    QPixmap scaled_;
    qint64 scaledFrom_ = 0;
    std::future<Decoded> pending_;
    std::shared_ptr<const DecodedRows> pendingRows_;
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

QImage readPicture(const QString& path, QString* reason, const std::function<void()>* accepted,
                   DecodedRows* rows = nullptr) {
    if (isJpegName(path)) {
        QFile file(path);
        if (file.open(QIODevice::ReadOnly)) {
            const QByteArray bytes = file.readAll();
            QImage image;
            if (decodeJpeg(reinterpret_cast<const unsigned char*>(bytes.constData()),
                           static_cast<unsigned long>(bytes.size()), &image, accepted, rows))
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
    return readPicture(path, reason, nullptr);
}

Reading readLater(const QString& path) {
    struct State {
        std::promise<bool> accepted;
        std::promise<Decoded> decoded;
        bool told = false;
    };
    auto state = std::make_shared<State>();
    auto rows = std::make_shared<DecodedRows>();
    Reading reading{state->accepted.get_future(), state->decoded.get_future(), rows};
    decoder().start([state, rows, path] {
        const std::function<void()> accepted = [&state] {
            state->told = true;
            state->accepted.set_value(true);
        };
        try {
            Decoded decoded;
            decoded.image = readPicture(path, &decoded.reason, &accepted, rows.get());
            state->decoded.set_value(std::move(decoded));
        } catch (...) {
            state->decoded.set_exception(std::current_exception());
        }
        // Not accepted: the result is already there when this is heard.
        if (!state->told)
            state->accepted.set_value(false);
        rows->ready.fetch_or(DecodedRows::ended, std::memory_order_release);
        rows->ready.notify_all();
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
            pictureArea->setPending(std::move(started->decoded), started->rows, path);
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
