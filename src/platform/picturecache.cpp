#include "platform/picturecache.h"

#include "platform/bakedart.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QMutex>
#include <QMutexLocker>
#include <cstdio>
#include <cstring>
#include <memory>

namespace picturecache {

namespace {

QMutex mutex;
QString& folderSetting() {
    static QString folder;
    return folder;
}

// The version and the toolkit's, as a short name part.
QString stamp(const QString& version) {
    return QString::fromLatin1(
        QCryptographicHash::hash((version + u'/' + QLatin1String(qVersion())).toUtf8(),
                                 QCryptographicHash::Sha1)
            .toHex()
            .left(12));
}

QString prefix(const QString& name) {
    return name + u'-';
}

} // namespace

void setFolder(const QString& folder) {
    QMutexLocker lock(&mutex);
    folderSetting() = folder;
}

QString folder() {
    QMutexLocker lock(&mutex);
    return folderSetting();
}

QString path(const QString& name, const QSize& size, const QString& version) {
    return folder() + u'/' + prefix(name) +
           QStringLiteral("%1x%2-%3.kart").arg(size.width()).arg(size.height()).arg(stamp(version));
}

QImage read(const QString& name, const QSize& size, const QString& version) {
    if (folder().isEmpty() || size.isEmpty())
        return QImage();
    auto file = std::make_shared<QFile>(path(name, size, version));
    if (!file->open(QIODevice::ReadOnly))
        return QImage();
    const qint64 bytes = file->size();
    uchar* mapped = file->map(0, bytes);
    if (!mapped)
        return QImage();
    // The mapping lasts as long as the image (and the file object that holds it).
    QImage image = bakedart::decode(reinterpret_cast<const char*>(mapped), bytes,
                                    [file] { file->close(); });
    if (image.size() != size)
        return QImage();
    return image;
}

void write(const QString& name, const QImage& image, const QString& version,
           const QRect& unshown) {
    const QString where = folder();
    const QByteArray header = bakedart::encodeHeader(image);
    if (where.isEmpty() || header.isEmpty())
        return;
    QDir().mkpath(where);
    // Pictures of other versions are of no more use.
    QDir dir(where);
    for (const QString& old : dir.entryList({prefix(name) + u"*.kart"}, QDir::Files)) {
        if (!old.endsWith(u'-' + stamp(version) + u".kart"))
            dir.remove(old);
    }

    // Written beside its place and renamed into it: a reader sees the old file or the whole new
    // one. The rows are written from the picture itself, the undrawn part as black.
    const QString target = path(name, image.size(), version);
    QFile out(target + QStringLiteral(".%1.tmp").arg(QCoreApplication::applicationPid()));
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return;
    bool written = out.write(header) == header.size();
    const qsizetype row = qsizetype(image.width()) * 4;
    const QRect blank = unshown & image.rect();
    QByteArray line(row, Qt::Uninitialized);
    for (int y = 0; written && y < image.height(); ++y) {
        const char* pixels = reinterpret_cast<const char*>(image.constScanLine(y));
        if (y >= blank.top() && y <= blank.bottom() && !blank.isEmpty()) {
            std::memcpy(line.data(), pixels, size_t(row));
            std::memset(line.data() + qsizetype(blank.left()) * 4, 0, size_t(blank.width()) * 4);
            pixels = line.constData();
        }
        written = out.write(pixels, row) == row;
    }
    out.close();
    if (!written || std::rename(QFile::encodeName(out.fileName()).constData(),
                                QFile::encodeName(target).constData()) != 0)
        QFile::remove(out.fileName());
}

} // namespace picturecache
