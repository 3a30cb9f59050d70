// SPDX-License-Identifier: GPL-3.0-or-later
#include "bank/questionbank.h"

#include "bank/split.h"
#include "platform/errors.h"
#include "platform/textfile.h"

#include <QDir>
#include <QFileInfo>

namespace bank {

namespace {
RecordReadObserver& recordReadObserver() {
    static RecordReadObserver observer;
    return observer;
}
} // namespace

void setRecordReadObserver(RecordReadObserver observer) {
    recordReadObserver() = std::move(observer);
}

QString programFolder() {
    return QDir::currentPath();
}

QString specialistFileName(const QString& kategoria) {
    if (kategoria == u"B")
        return QStringLiteral("02x.dll");
    if (kategoria == u"C")
        return QStringLiteral("02xc.dll");
    if (kategoria == u"A")
        return QStringLiteral("bazaa.txt");
    if (kategoria == u"D")
        return QStringLiteral("bazad.txt");
    if (kategoria == u"T")
        return QStringLiteral("bazat.txt");
    return {};
}

std::optional<Location> locate(const QString& kategoria, int n) {
    return locate(kategoria, n, numbering().podstawowych);
}

std::optional<Location> locate(const QString& kategoria, int n, int wspolnych) {
    if (n <= 0)
        return std::nullopt;
    if (n <= wspolnych)
        return Location{basicFileName, n, Layout::Basic};
    const QString file = specialistFileName(kategoria);
    if (file.isEmpty())
        return std::nullopt;
    return Location{file, n - wspolnych, Layout::Specialist};
}

QStringList readLines(const QString& fileName) {
    return TextFile::readLines(programFolder() + u'/' + fileName).lines;
}

QStringList readRecord(const QString& fileName, int line) {
    // The file is read afresh, from its start as far as the line asked for, which alone is
    // decoded.
    if (const RecordReadObserver& observer = recordReadObserver())
        observer(fileName, line);
    QStringList fields;
    Split(TextFile::readLine(programFolder() + u'/' + fileName, line), &fields);
    return fields;
}

std::optional<QStringList> readQuestion(const QString& kategoria, int n) {
    const auto location = locate(kategoria, n);
    if (!location)
        return std::nullopt;
    return readRecord(location->fileName, location->line);
}

int categoryTotal(const QString& kategoria) {
    return numbering().total(kategoria);
}

std::optional<QStringList> readOriginal(const QString& fileName, int line) {
    const QString name = QStringLiteral("pl-") + fileName;
    if (!QFileInfo(programFolder() + u'/' + name).isFile())
        return std::nullopt;
    return readRecord(name, line);
}

Media resolveMedia(const QString& field) {
    Media media;
    const QString folder = programFolder() + QStringLiteral("/obrazki_kelvac/filmy/");
    media.path = folder + field;
    const QFileInfo info(media.path);
    if (!info.isFile())
        return media;
    // A field is a file name in the media folder; one that climbs out of it ("../..", an
    // absolute path) names no media.
    if (!QDir::cleanPath(info.absoluteFilePath())
             .startsWith(QDir::cleanPath(QFileInfo(folder).absoluteFilePath()) + u'/'))
        return media;
    const QString name = info.fileName();
    const qsizetype dot = name.lastIndexOf(u'.');
    QString extension = dot < 0 ? QString() : name.mid(dot);
    // Catalogues name their files in any letter case, and name .mp4 films .wmv at times.
    const bool imported = QFileInfo(programFolder() + u'/' + numberingFileName).isFile();
    if (imported)
        extension = extension.toLower();
    if (extension == u".wmv" || extension == u".mp4")
        media.kind = MediaKind::Film;
    else if (extension == u".jpg" || (imported && (extension == u".jpeg" || extension == u".png")))
        media.kind = MediaKind::Picture;
    return media;
}

QString picturePath(const QString& name) {
    return programFolder() + QStringLiteral("/obrazki_kelvac/") + name;
}

} // namespace bank
