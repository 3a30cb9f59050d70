#include "platform/picturecache.h"

#include "platform/bakedart.h"
#include "platform/errors.h"
#include "platform/textfile.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QMutex>
#include <QMutexLocker>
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
    if (where.isEmpty() || image.isNull())
        return;
    QByteArray bytes = bakedart::encode(image);
    if (bytes.isEmpty())
        return;
    const QRect blank = unshown & image.rect();
    if (!blank.isEmpty()) {
        const qsizetype row = qsizetype(image.width()) * 4;
        for (int y = blank.top(); y <= blank.bottom(); ++y)
            std::memset(bytes.data() + 16 + row * y + qsizetype(blank.left()) * 4, 0,
                        size_t(blank.width()) * 4);
    }
    try {
        QDir().mkpath(where);
        // Pictures of other versions are of no more use.
        QDir dir(where);
        const QString own = QFileInfo(path(name, image.size(), version)).fileName();
        for (const QString& old : dir.entryList({prefix(name) + u"*.kart"}, QDir::Files)) {
            if (!old.endsWith(u'-' + stamp(version) + u".kart"))
                dir.remove(old);
        }
        TextFile::writeBytes(dir.filePath(own), bytes);
    } catch (const KelvanaError&) {
        // A cache: the picture is drawn again next time.
    }
}

} // namespace picturecache
