// SPDX-License-Identifier: GPL-3.0-or-later
#include "catalogue/buildfolder.h"

#include "catalogue/importer.h"
#include "catalogue/importerror.h"
#include "catalogue/mediafiles.h"

#include "platform/errors.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <cerrno>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace catalogue {

namespace {

// Whether a folder name is one of our build folders: ".NAME.import-XXXXXX".
bool isBuildFolderName(const QString& name) {
    static const QRegularExpression pattern(QStringLiteral("^\\..+\\.import-[A-Za-z0-9]{6}$"));
    return pattern.match(name).hasMatch();
}

} // namespace

void makeDurable(const QString& folder) {
    const Fd dir(::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.fd < 0 || ::syncfs(dir.fd) != 0)
        throw ImportError(QStringLiteral("Nie można zapisać na dysku folderu \"%1\": %2.")
                              .arg(folder, systemErrorText(errno)));
}

void syncFolder(const QString& folder) {
    const Fd dir(::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.fd >= 0)
        ::fsync(dir.fd);
}

int removeStaleBuildFolders(const QString& folder) {
    int removed = 0;
    const QDir dir(folder);
    for (const QFileInfo& entry :
         dir.entryInfoList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot | QDir::NoSymLinks)) {
        if (!isBuildFolderName(entry.fileName()) || entry.isSymLink() ||
            entry.ownerId() != ::getuid())
            continue;
        // A running import holds the lock on its folder's lock file. A folder without one is
        // taken as stale once it has not changed for ten minutes (an import killed before it
        // made the file).
        const QString lock = entry.filePath() + u'/' + lockFileName;
        const Fd fd(::open(QFile::encodeName(lock).constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW));
        bool stale = false;
        if (fd.fd >= 0)
            stale = ::flock(fd.fd, LOCK_EX | LOCK_NB) == 0;
        else
            stale =
                errno == ENOENT && entry.lastModified().secsTo(QDateTime::currentDateTime()) > 600;
        if (stale && QDir(entry.filePath()).removeRecursively())
            ++removed;
    }
    return removed;
}

} // namespace catalogue
