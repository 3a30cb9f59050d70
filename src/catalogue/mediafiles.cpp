// SPDX-License-Identifier: GPL-3.0-or-later
#include "catalogue/mediafiles.h"

#include "catalogue/importerror.h"

#include "platform/errors.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace catalogue {
namespace {

// Opens a media file for reading: a regular file only (never a device or a pipe), no larger than
// `limit`. Returns the descriptor and its size, or -1 with the reason.
int openMediaFile(const QString& path, qint64 limit, qint64* size, QString* reason) {
    const QByteArray native = QFile::encodeName(path);
    // The kind of file is known only after fstat below, so the open itself must be harmless:
    // O_NONBLOCK keeps it from waiting on a pipe without a writer, and O_NOCTTY keeps a terminal
    // from becoming the controlling one.
    const int fd = ::open(native.constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) {
        *reason = QStringLiteral("nie można otworzyć pliku (%1)").arg(systemErrorText(errno));
        return -1;
    }
    struct stat st {};
    // Asked of the descriptor, not the path, so the file judged here is the one read later even if
    // the path is replaced meanwhile.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        *reason = QStringLiteral("to nie jest zwykły plik");
        return -1;
    }
    if (st.st_size > limit) {
        ::close(fd);
        *reason = QStringLiteral("plik ma %1 MB, więcej niż %2 MB, które przyjmuje import")
                      .arg(st.st_size >> 20)
                      .arg(limit >> 20);
        return -1;
    }
    *size = st.st_size;
    return fd;
}

} // namespace

Fd::~Fd() {
    // A failed open leaves -1 here, and there is nothing to close.
    if (fd >= 0)
        ::close(fd);
}

bool readMediaFile(const QString& path, qint64 limit, QByteArray* bytes, QString* reason) {
    qint64 size = 0;
    // The descriptor belongs to `in` from here, so every return closes it; on failure
    // openMediaFile() has already set the reason.
    const Fd in(openMediaFile(path, limit, &size, reason));
    if (in.fd < 0)
        return false;
    // Sized once from the stated size: a file that grows meanwhile is read only that far, and an
    // empty file gives an empty array and true.
    bytes->resize(qsizetype(size));
    qint64 got = 0;
    while (got < size) {
        const ssize_t n = ::read(in.fd, bytes->data() + got, size_t(size - got));
        if (n < 0 && errno == EINTR)
            continue;
        // Zero means the file shrank after it was opened. `bytes` then keeps its full size with
        // only the first `got` bytes read, so it is of use only when the result is true.
        if (n <= 0) {
            *reason = n < 0 ? QStringLiteral("błąd odczytu (%1)").arg(systemErrorText(errno))
                            : QStringLiteral("plik skończył się wcześniej, niż podawał");
            return false;
        }
        got += n;
    }
    return true;
}

bool copyMediaFile(const QString& path, const QString& target, qint64 limit, QString* reason) {
    qint64 size = 0;
    const Fd in(openMediaFile(path, limit, &size, reason));
    if (in.fd < 0)
        return false;
    const QByteArray native = QFile::encodeName(target);
    // O_EXCL makes an existing target an error, so the unlinks below remove only a file this call
    // created.
    const Fd out(::open(native.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644));
    if (out.fd < 0)
        throw ImportError(QStringLiteral("Nie można zapisać pliku \"%1\": %2.")
                              .arg(target, systemErrorText(errno)));
    // Takes the error by value because unlink may change errno. It always throws.
    auto writeFailed = [&](int error) {
        ::unlink(native.constData());
        throw ImportError(QStringLiteral("Nie można zapisać pliku \"%1\": %2.")
                              .arg(target, systemErrorText(error)));
    };
    qint64 copied = 0;
    bool plain = false; // copy_file_range unavailable between these files: read and write
    std::vector<char> buffer;
    while (copied < size) {
        ssize_t n = -1;
        if (!plain) {
            // Null offsets use and advance the descriptors' own positions, so the read and write
            // path can take over wherever this one stopped.
            n = ::copy_file_range(in.fd, nullptr, out.fd, nullptr, size_t(size - copied), 0);
            if (n < 0 &&
                (errno == EXDEV || errno == ENOSYS || errno == EOPNOTSUPP || errno == EINVAL)) {
                plain = true;
                continue;
            }
            if (n < 0 && errno == EINTR)
                continue;
            // These errors concern the target and end the import; other errors fall through to the
            // check below and count against the source.
            if (n < 0 && (errno == ENOSPC || errno == EDQUOT || errno == EROFS || errno == EFBIG))
                writeFailed(errno);
        } else {
            buffer.resize(1 << 20);
            n = ::read(in.fd, buffer.data(),
                       size_t(std::min<qint64>(qint64(buffer.size()), size - copied)));
            if (n < 0 && errno == EINTR)
                continue;
            if (n > 0) {
                // A write may take only part of the chunk; the source's position is already past
                // it, so all of it must go out before the next read.
                for (ssize_t written = 0; written < n;) {
                    const ssize_t w = ::write(out.fd, buffer.data() + written, size_t(n - written));
                    if (w < 0 && errno == EINTR)
                        continue;
                    if (w <= 0)
                        writeFailed(w < 0 ? errno : ENOSPC);
                    written += w;
                }
            }
        }
        if (n <= 0) {
            *reason = n < 0 ? QStringLiteral("błąd odczytu (%1)").arg(systemErrorText(errno))
                            : QStringLiteral("plik skończył się wcześniej, niż podawał");
            ::unlink(native.constData());
            return false;
        }
        copied += n;
    }
    return true;
}

void copyTree(const QString& from, const QString& to, const QStringList& skip) {
    if (!QDir().mkpath(to))
        throw ImportError(QStringLiteral("Nie można utworzyć folderu \"%1\".").arg(to));
    const QDir source(from);
    for (const QFileInfo& entry :
         source.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden)) {
        // Applies to this level only: the recursion passes an empty list, so the same name deeper
        // down is copied.
        if (skip.contains(entry.fileName()))
            continue;
        const QString target = to + u'/' + entry.fileName();
        QString reason;
        if (entry.isDir())
            copyTree(entry.filePath(), target, {});
        else if (!copyMediaFile(entry.filePath(), target, filmFileLimit, &reason))
            throw ImportError(
                QStringLiteral("Nie można skopiować \"%1\": %2.").arg(entry.filePath(), reason));
    }
}

} // namespace catalogue
