// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

class QByteArray;

// Media files read and copied from a folder: regular files only, every read bounded; and the
// file descriptor the import's own system calls use.
namespace catalogue {

// A file descriptor closed when it goes.
struct Fd {
    int fd = -1;
    explicit Fd(int f) : fd(f) {}
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    ~Fd();
};

// The largest picture and film a media folder may hand over; a larger file is no picture or film
// of the catalogue (its pictures are well under a megabyte, its films a few).
constexpr qint64 pictureFileLimit = 64LL << 20;
constexpr qint64 filmFileLimit = 1LL << 30;

// The whole of a media file, read to its size as stated when opened; false with the reason.
bool readMediaFile(const QString& path, qint64 limit, QByteArray* bytes, QString* reason);

// Copies a file's bytes into a new file `target` (no sync: the folder is made durable once, as
// a whole). A source that cannot be read gives false with the reason (a film is then left out);
// a target that cannot be written is an ImportError.
bool copyMediaFile(const QString& path, const QString& target, qint64 limit, QString* reason);

// Copies a folder's files and sub-folders, leaving out the sub-folders named in `skip`.
void copyTree(const QString& from, const QString& to, const QStringList& skip);

} // namespace catalogue
