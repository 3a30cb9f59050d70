// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <functional>
#include <memory>

struct zip;

namespace catalogue {

// Bytes of the DOS code page 852 as text.
QString fromCodePage852(const QByteArray& bytes);

// A zip archive opened read-only with libzip, from a file or from bytes in memory. Entry
// names are only ever looked at, never used as paths. Every read is bounded: an entry that
// inflates past the bound is refused while it is read, whatever its header claims.
// ImportError for an archive that cannot be read, with `label` (the file's name) in the message.
class ZipArchive {
public:
    static ZipArchive openFile(const QString& path, const QString& label);
    // The bytes must outlive the archive.
    static ZipArchive openBytes(const QByteArray& bytes, const QString& label);

    ZipArchive(ZipArchive&&) noexcept;
    ZipArchive& operator=(ZipArchive&&) noexcept;
    ~ZipArchive();

    qint64 entryCount() const;
    // The entry's name: UTF-8 when marked so or valid as such, else read as code page 852 (a zip
    // made on a Polish Windows); empty for a bad index.
    QString name(qint64 index) const;
    bool isFolder(qint64 index) const;
    // The uncompressed size the archive claims (only a hint: reads are bounded regardless).
    quint64 claimedSize(qint64 index) const;
    // Index of the entry with exactly this name, or -1.
    qint64 find(const QString& name) const;

    // The whole entry, refused with ImportError past `limit` bytes.
    QByteArray read(qint64 index, qint64 limit) const;
    // Streams the entry to `sink` in pieces, refused with ImportError past `limit` bytes or
    // where the entry is damaged; a sink returning false stops the copy (the call then returns
    // false).
    bool stream(qint64 index, qint64 limit,
                const std::function<bool(const char*, qint64)>& sink) const;

private:
    ZipArchive(zip* archive, QString label) : archive_(archive), label_(std::move(label)) {}
    zip* archive_ = nullptr;
    QString label_;
};

} // namespace catalogue
