// SPDX-License-Identifier: GPL-3.0-or-later
#include "catalogue/mediasource.h"

#include "catalogue/bankwriter.h"
#include "catalogue/importerror.h"
#include "catalogue/mediafiles.h"

#include "platform/errors.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <algorithm>
#include <cerrno>

namespace catalogue {

MediaSource::MediaSource(const QString& path) {
    const QFileInfo info(path);
    if (info.isDir()) {
        // Symbolic links are followed only to files inside the media folder.
        const QString root = info.canonicalFilePath() + u'/';
        QDirIterator it(path, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        QStringList files;
        while (it.hasNext()) {
            const QString file = it.next();
            const QFileInfo entry = it.fileInfo();
            if (entry.isSymLink() && !entry.canonicalFilePath().startsWith(root))
                continue;
            files << file;
        }
        files.sort(); // the first of files of one name is the same whatever the order read
        for (const QString& file : files)
            add(QFileInfo(file).fileName(), file, -1, file.mid(path.size() + 1));
    } else if (info.isFile()) {
        zip_.emplace(ZipArchive::openFile(path, info.fileName()));
        // No media file is larger than the archive holding it (pictures and films hardly
        // compress); an entry claiming to inflate further is refused while read.
        entryLimit_ = 2 * info.size() + (1 << 20);
        for (qint64 i = 0; i < zip_->entryCount(); ++i) {
            if (zip_->isFolder(i))
                continue;
            // Only the entry's last name is looked at: its folders never make a path.
            const QString entry = zip_->name(i);
            add(entry.mid(std::max(entry.lastIndexOf(u'/'), entry.lastIndexOf(u'\\')) + 1), {}, i,
                entry);
        }
    } else {
        throw ImportError(QStringLiteral("Nie ma folderu ani pliku mediów \"%1\".").arg(path));
    }
    // Field names, in the order of the files' names so that one media set always gives the
    // same ones.
    std::vector<int> order(entries_.size());
    for (size_t k = 0; k < order.size(); ++k)
        order[k] = int(k);
    std::sort(order.begin(), order.end(),
              [&](int a, int b) { return entries_[size_t(a)].name < entries_[size_t(b)].name; });
    QSet<QString> taken;
    for (const int k : order) {
        Entry& e = entries_[size_t(k)];
        e.field = mediaFieldName(e.name);
        const qsizetype dot = e.field.lastIndexOf(u'.');
        for (int n = 2; taken.contains(e.field); ++n)
            e.field = mediaFieldName(e.name).left(dot) + u'~' + QString::number(n) +
                      mediaFieldName(e.name).mid(dot);
        taken.insert(e.field);
    }
}

int MediaSource::find(const QString& media) {
    QString name = media.trimmed();
    name = name.mid(std::max(name.lastIndexOf(u'/'), name.lastIndexOf(u'\\')) + 1)
               .normalized(QString::NormalizationForm_C);
    if (const auto it = exact_.constFind(name); it != exact_.cend())
        return *it;
    const QList<int> candidates = folded_.value(mediaFieldName(media));
    if (candidates.size() > 1)
        notes_ << QStringLiteral("„%1” nie ma pliku o dokładnie tej nazwie, a pasuje do "
                                 "kilku różniących się wielkością liter; użyto „%2”")
                      .arg(media.trimmed(), entries_[size_t(candidates.first())].shown);
    return candidates.isEmpty() ? -1 : candidates.first();
}

bool MediaSource::copy(int k, const QString& target, QString* reason) const {
    if (!inZip())
        return copyMediaFile(file(k), target, filmFileLimit, reason);
    QFile out(target);
    if (!out.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        throw ImportError(QStringLiteral("Nie można zapisać filmu \"%1\": %2.")
                              .arg(target, systemErrorText(errno)));
    bool ok = true;
    try {
        zip_->stream(entries_[size_t(k)].index, entryLimit_, [&](const char* data, qint64 size) {
            ok = out.write(data, size) == size;
            return ok;
        });
    } catch (const ImportError& e) {
        // A damaged entry: this film is left out, the import goes on.
        out.remove();
        *reason = e.message();
        return false;
    }
    if (!ok || !out.flush()) {
        const int error = errno;
        out.remove();
        throw ImportError(QStringLiteral("Nie można zapisać filmu \"%1\": %2.")
                              .arg(target, systemErrorText(error)));
    }
    return true;
}

void MediaSource::add(const QString& rawName, const QString& path, qint64 index,
                      const QString& shown) {
    const QString name = rawName.normalized(QString::NormalizationForm_C);
    if (mediaFieldName(name).isEmpty())
        return;
    if (const auto it = exact_.constFind(name); it != exact_.cend()) {
        notes_ << QStringLiteral("w mediach jest kilka plików „%1”; użyto „%2”, pominięto „%3”")
                      .arg(name, entries_[size_t(*it)].shown, shown);
        return;
    }
    exact_.insert(name, int(entries_.size()));
    folded_[mediaFieldName(name)].push_back(int(entries_.size()));
    entries_.push_back({name, path, index, shown, {}});
}

} // namespace catalogue
