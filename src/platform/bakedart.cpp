/*
 * Fetches ready-made pictures from the program's resources and converts pictures to and from their
 * stored bytes. image() hands a resource's bytes to decode(), which checks the header and wraps
 * the pixels in a QImage. encode() puts the rows behind what encodeHeader() returns, so both
 * directions share one layout and one list of formats. The switch and the count of misses are
 * process-wide and atomic.
 */
#include "platform/bakedart.h"

#include <QResource>
#include <QtEndian>

#include <atomic>
#include <cstring>

namespace bakedart {

namespace {

std::atomic<bool> on{true};
std::atomic<int> misses{0};
constexpr char magic[4] = {'K', 'A', 'R', 'T'};
constexpr int headerSize = 16;

// Each of these takes 4 bytes a pixel, and the size sums below multiply the width by 4, so a
// format of another depth would need those changed too.
bool stored(QImage::Format format) {
    return format == QImage::Format_RGB32 || format == QImage::Format_ARGB32 ||
           format == QImage::Format_ARGB32_Premultiplied;
}

} // namespace

void setEnabled(bool enabled) { on = enabled; }
bool enabled() { return on; }
int missing() { return misses; }

QImage image(const QString& name) {
    if (!on)
        return QImage();
    const QResource resource(QStringLiteral(":/art/") + name);
    QImage image = resource.isValid() ? decode(resource.uncompressedData()) : QImage();
    // A resource that fails the header check counts as a miss just like an absent one.
    if (image.isNull())
        ++misses;
    return image;
}

QByteArray encodeHeader(const QImage& image) {
    if (image.isNull() || !stored(image.format()))
        return QByteArray();
    QByteArray data(headerSize, Qt::Uninitialized);
    char* out = data.data();
    std::memcpy(out, magic, 4);
    qToLittleEndian<quint32>(quint32(image.width()), out + 4);
    qToLittleEndian<quint32>(quint32(image.height()), out + 8);
    qToLittleEndian<quint32>(quint32(image.format()), out + 12);
    return data;
}

QByteArray encode(const QImage& image) {
    QByteArray data = encodeHeader(image);
    if (data.isEmpty())
        return data;
    const qsizetype row = qsizetype(image.width()) * 4;
    data.resize(headerSize + row * image.height());
    char* out = data.data();
    // Copied row by row because the image's own rows may be longer than width * 4.
    for (int y = 0; y < image.height(); ++y)
        std::memcpy(out + headerSize + row * y, image.constScanLine(y), size_t(row));
    return data;
}

namespace {

// The picture's size and format when `data` holds one in the stored form.
bool header(const char* in, qsizetype size, QSize* pictureSize, QImage::Format* format) {
    if (size < headerSize || std::memcmp(in, magic, 4) != 0)
        return false;
    const quint32 width = qFromLittleEndian<quint32>(in + 4);
    const quint32 height = qFromLittleEndian<quint32>(in + 8);
    *format = QImage::Format(qFromLittleEndian<quint32>(in + 12));
    // The size must match exactly, so cut-off bytes and trailing ones are both refused: 18 x 16
    // needs 16 + 72 * 16 = 1168.
    if (width == 0 || height == 0 || width > 8192 || height > 8192 || !stored(*format) ||
        size != headerSize + qsizetype(width) * 4 * height)
        return false;
    *pictureSize = QSize(int(width), int(height));
    return true;
}

// QImage takes a plain function and a void pointer for its clean-up, so the std::function travels
// in this heap object.
struct Release {
    std::function<void()> release;
};

} // namespace

QImage decode(const QByteArray& data) {
    // The image keeps the bytes and reads its pixels from them in place: the program's own
    // read-only data for a stored picture, which is not copied. Pixels must be 4-byte aligned;
    // bytes that are not are copied first.
    const bool aligned = reinterpret_cast<quintptr>(data.constData() + headerSize) % 4 == 0;
    // Held on the heap because the pixels must outlive this call; the image's clean-up deletes it.
    auto* bytes = new QByteArray(aligned ? data : QByteArray(data.constData(), data.size()));
    return decode(bytes->constData(), bytes->size(), [bytes] { delete bytes; });
}

QImage decode(const char* data, qsizetype size, std::function<void()> release) {
    QSize pictureSize;
    QImage::Format format = QImage::Format_Invalid;
    if (!header(data, size, &pictureSize, &format) ||
        reinterpret_cast<quintptr>(data + headerSize) % 4 != 0) {
        if (release)
            release();
        return QImage();
    }
    return QImage(reinterpret_cast<const uchar*>(data) + headerSize, pictureSize.width(),
                  pictureSize.height(), qsizetype(pictureSize.width()) * 4, format,
                  [](void* kept) {
                      auto* owner = static_cast<Release*>(kept);
                      if (owner->release)
                          owner->release();
                      delete owner;
                  },
                  new Release{std::move(release)});
}

} // namespace bakedart
