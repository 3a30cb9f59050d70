// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "catalogue/ziparchive.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace catalogue {

// The media files, from a folder (with its sub-folders) or a zip. A catalogue's media name is
// found by its file name exactly, else regardless of letter case and of ".jpeg" for ".jpg".
// Each file gets a field name of its own for the bank: its name in lower case, with "~2", "~3"
// before the extension where files' names differ only in letter case.
class MediaSource {
public:
    explicit MediaSource(const QString& path);

    // The file a catalogue media name names, or -1; a name matching several files regardless
    // of case and none exactly takes the first, with a note.
    int find(const QString& media);

    QString field(int k) const { return entries_[size_t(k)].field; }
    bool inZip() const { return zip_.has_value(); }
    QString file(int k) const { return entries_[size_t(k)].path; }
    const QStringList& notes() const { return notes_; }

    // A zip entry's bytes (the archive serves one reader: the calling thread).
    QByteArray read(int k) const { return zip_->read(entries_[size_t(k)].index, entryLimit_); }

    // Copies the film as it is; false, with the reason, when it cannot be read.
    bool copy(int k, const QString& target, QString* reason) const;

private:
    struct Entry {
        QString name;  // the file's name, NFC
        QString path;  // in a folder
        qint64 index;  // in a zip
        QString shown; // for notes: the path in the folder or the zip
        QString field; // its bank field name
    };

    void add(const QString& rawName, const QString& path, qint64 index, const QString& shown);

    std::vector<Entry> entries_;
    QHash<QString, int> exact_;         // file name -> entry
    QHash<QString, QList<int>> folded_; // mediaFieldName -> entries
    QStringList notes_;
    std::optional<ZipArchive> zip_;
    qint64 entryLimit_ = 0;
};

} // namespace catalogue
