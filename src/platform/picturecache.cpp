#include "platform/picturecache.h"

#include "platform/bakedart.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QMutex>
#include <QMutexLocker>
#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <fcntl.h>
#include <memory>
#include <sys/uio.h>
#include <unistd.h>
#include <vector>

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

// Bytes to write to a file, gathered into as few system calls as may be: pieces that follow
// one another in memory are joined, and up to IOV_MAX pieces go in one writev().
class Gather {
public:
    explicit Gather(int fd) : fd_(fd) {}

    // False when an earlier write failed.
    bool add(const char* data, qsizetype size) {
        if (size <= 0)
            return true;
        if (!pieces_.empty()) {
            iovec& last = pieces_.back();
            if (static_cast<const char*>(last.iov_base) + last.iov_len == data) {
                last.iov_len += size_t(size);
                return true;
            }
        }
        if (pieces_.size() == size_t(IOV_MAX) && !flush())
            return false;
        pieces_.push_back({const_cast<char*>(data), size_t(size)});
        return true;
    }

    // Writes what is gathered; false when the system refuses it.
    bool flush() {
        size_t first = 0;
        while (first < pieces_.size()) {
            const int count = int(std::min(pieces_.size() - first, size_t(IOV_MAX)));
            const ssize_t done = ::writev(fd_, pieces_.data() + first, count);
            if (done < 0) {
                if (errno == EINTR)
                    continue;
                return false;
            }
            // A short write leaves the rest of a piece, and the pieces after it.
            size_t left = size_t(done);
            while (first < pieces_.size() && left >= pieces_[first].iov_len)
                left -= pieces_[first++].iov_len;
            if (left > 0) {
                pieces_[first].iov_base = static_cast<char*>(pieces_[first].iov_base) + left;
                pieces_[first].iov_len -= left;
            }
        }
        pieces_.clear();
        return true;
    }

private:
    int fd_;
    std::vector<iovec> pieces_;
};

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
    QImage image =
        bakedart::decode(reinterpret_cast<const char*>(mapped), bytes, [file] { file->close(); });
    if (image.size() != size)
        return QImage();
    return image;
}

void write(const QString& name, const QImage& image, const QString& version, const QRect& unshown) {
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
    // one. The rows go from the picture itself to the system in a few gathered writes, the
    // undrawn part as black: no copy of the picture is made, nor one write a row.
    const QString target = path(name, image.size(), version);
    const QByteArray temporary = QFile::encodeName(
        target + QStringLiteral(".%1.tmp").arg(QCoreApplication::applicationPid()));
    const int fd = ::open(temporary.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0)
        return;
    const qsizetype row = qsizetype(image.width()) * 4;
    const QRect blank = unshown & image.rect();
    const QByteArray black(qsizetype(blank.width()) * 4, '\0');
    Gather out(fd);
    bool written = out.add(header.constData(), header.size());
    for (int y = 0; written && y < image.height(); ++y) {
        const char* pixels = reinterpret_cast<const char*>(image.constScanLine(y));
        if (blank.isEmpty() || y < blank.top() || y > blank.bottom()) {
            written = out.add(pixels, row);
            continue;
        }
        const qsizetype left = qsizetype(blank.left()) * 4;
        const qsizetype after = left + black.size();
        written = out.add(pixels, left) && out.add(black.constData(), black.size()) &&
                  out.add(pixels + after, row - after);
    }
    written = written && out.flush();
    if (::close(fd) != 0)
        written = false;
    if (!written || std::rename(temporary.constData(), QFile::encodeName(target).constData()) != 0)
        ::unlink(temporary.constData());
}

} // namespace picturecache
