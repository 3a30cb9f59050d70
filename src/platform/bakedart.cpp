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
    if (image.isNull())
        ++misses;
    return image;
}

QByteArray encode(const QImage& image) {
    if (image.isNull() || !stored(image.format()))
        return QByteArray();
    const qsizetype row = qsizetype(image.width()) * 4;
    QByteArray data(headerSize + row * image.height(), Qt::Uninitialized);
    char* out = data.data();
    std::memcpy(out, magic, 4);
    qToLittleEndian<quint32>(quint32(image.width()), out + 4);
    qToLittleEndian<quint32>(quint32(image.height()), out + 8);
    qToLittleEndian<quint32>(quint32(image.format()), out + 12);
    for (int y = 0; y < image.height(); ++y)
        std::memcpy(out + headerSize + row * y, image.constScanLine(y), size_t(row));
    return data;
}

QImage decode(const QByteArray& data) {
    if (data.size() < headerSize || std::memcmp(data.constData(), magic, 4) != 0)
        return QImage();
    const char* in = data.constData();
    const quint32 width = qFromLittleEndian<quint32>(in + 4);
    const quint32 height = qFromLittleEndian<quint32>(in + 8);
    const auto format = QImage::Format(qFromLittleEndian<quint32>(in + 12));
    if (width == 0 || height == 0 || width > 8192 || height > 8192 || !stored(format) ||
        qsizetype(data.size()) != headerSize + qsizetype(width) * 4 * height)
        return QImage();
    // The image keeps the bytes and reads its pixels from them in place: the program's own
    // read-only data for a stored picture, which is not copied. Pixels must be 4-byte aligned;
    // bytes that are not are copied first.
    const bool aligned = reinterpret_cast<quintptr>(in + headerSize) % 4 == 0;
    auto* bytes = new QByteArray(aligned ? data : QByteArray(data.constData(), data.size()));
    return QImage(reinterpret_cast<const uchar*>(bytes->constData()) + headerSize, int(width),
                  int(height), qsizetype(width) * 4, format,
                  [](void* kept) { delete static_cast<QByteArray*>(kept); }, bytes);
}

} // namespace bakedart
