// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/profileini.h"

#include "platform/errors.h"
#include "platform/textfile.h"

#include <QByteArrayList>
#include <QFileInfo>
#include <QStringDecoder>
#include <cerrno>
#include <optional>

namespace ProfileIni {

namespace {

// The file as its lines, each with its own line break kept, so that a write changes one line
// and leaves every other byte as it was: comments, blank lines, lines that are no entries,
// sections the program does not know.
struct Line {
    QByteArray text;   // without its line break
    QByteArray ending; // "\r\n", "\n", "\r" or nothing (the last line)
};

QList<Line> splitLines(const QByteArray& bytes) {
    QList<Line> lines;
    qsizetype at = 0;
    while (at < bytes.size()) {
        qsizetype end = at;
        while (end < bytes.size() && bytes[end] != '\n' && bytes[end] != '\r')
            ++end;
        Line line{bytes.mid(at, end - at), {}};
        if (end < bytes.size()) {
            const qsizetype breakLength =
                bytes[end] == '\r' && end + 1 < bytes.size() && bytes[end + 1] == '\n' ? 2 : 1;
            line.ending = bytes.mid(end, breakLength);
            end += breakLength;
        }
        lines.append(line);
        at = end;
    }
    return lines;
}

// Names are compared as text, without regard to case; the files hold Windows-1250.
QString decode(const QByteArray& bytes) {
    QStringDecoder decoder("windows-1250", QStringConverter::Flag::Stateless);
    return decoder.decode(bytes);
}

bool sameName(const QByteArray& stored, const QString& wanted) {
    return decode(stored).compare(wanted, Qt::CaseInsensitive) == 0;
}

// The name of a section header ("[name]", blanks around it ignored), or nothing. A line with
// no closing bracket is no header.
std::optional<QByteArray> sectionName(const QByteArray& text) {
    const QByteArray line = text.trimmed();
    const qsizetype close = line.indexOf(']');
    if (!line.startsWith('[') || close < 0)
        return std::nullopt;
    return line.mid(1, close - 1).trimmed();
}

struct Entry {
    QByteArray key; // as the file spells it
    QByteArray value;
};

// An entry line ("key=value", blanks around either ignored); comments (";", "#") are none.
std::optional<Entry> entry(const QByteArray& text) {
    const QByteArray line = text.trimmed();
    if (line.isEmpty() || line.startsWith(';') || line.startsWith('#') || line.startsWith('['))
        return std::nullopt;
    const qsizetype equals = line.indexOf('=');
    if (equals < 0)
        return std::nullopt;
    return Entry{line.left(equals).trimmed(), line.mid(equals + 1).trimmed()};
}

// Where a key stands. Sections of one name count as one section and a key given twice has its
// last value, as in files read by earlier versions of the program: a write changes the value
// that a read returns.
struct Place {
    qsizetype section = -1;   // the first header of the section; -1: no such section
    qsizetype key = -1;       // the key's last entry line; -1: no such key in the section
    qsizetype lastEntry = -1; // the last entry line of the section's first part (or its header)
};

Place find(const QList<Line>& lines, const QString& section, const QString& key) {
    Place place;
    bool inside = false;
    bool firstPart = false;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (const auto name = sectionName(lines[i].text)) {
            inside = sameName(*name, section);
            firstPart = inside && place.section < 0;
            if (firstPart)
                place.section = place.lastEntry = i;
            continue;
        }
        if (!inside)
            continue;
        if (const auto e = entry(lines[i].text)) {
            if (firstPart)
                place.lastEntry = i;
            if (sameName(e->key, key))
                place.key = i;
        }
    }
    return place;
}

QByteArray toBytes(const QString& text) {
    return TextFile::encode(text, TextEncoding::Ansi);
}

} // namespace

QString read(const QString& path, const QString& section, const QString& key,
             const QString& defaultValue) {
    QByteArray bytes;
    try {
        bytes = TextFile::readRegularFile(path, maxFileSize);
    } catch (const FileOpenError&) {
        return defaultValue;
    }
    const QList<Line> lines = splitLines(bytes);
    const Place place = find(lines, section, key);
    if (place.key < 0)
        return defaultValue;
    return decode(entry(lines[place.key].text)->value);
}

void write(const QString& path, const QString& section, const QString& key, const QString& value) {
    QByteArray bytes;
    if (QFileInfo::exists(path)) {
        try {
            bytes = TextFile::readRegularFile(path, maxFileSize);
        } catch (const FileOpenError& e) {
            throw FileWriteError(path, e.reason());
        }
    }
    QList<Line> lines = splitLines(bytes);
    const Place place = find(lines, section, key);
    const QByteArray crlf("\r\n");
    if (place.key >= 0) {
        // The entry keeps its key's spelling and its indentation; only the value changes.
        Line& line = lines[place.key];
        qsizetype indent = 0;
        while (indent < line.text.size() && QChar::isSpace(uchar(line.text[indent])))
            ++indent;
        line.text = line.text.left(indent) + entry(line.text)->key + '=' + toBytes(value);
    } else {
        // Windows line breaks, as in files made on the systems the program came from.
        const Line added{toBytes(key) + '=' + toBytes(value), crlf};
        if (place.section >= 0) {
            Line& before = lines[place.lastEntry];
            if (before.ending.isEmpty())
                before.ending = crlf;
            lines.insert(place.lastEntry + 1, added);
        } else {
            if (!lines.isEmpty()) {
                if (lines.last().ending.isEmpty())
                    lines.last().ending = crlf;
                lines.append(Line{{}, crlf});
            }
            lines.append(Line{'[' + toBytes(section) + ']', crlf});
            lines.append(added);
        }
    }
    QByteArray out;
    out.reserve(bytes.size() + 64);
    for (const Line& line : std::as_const(lines))
        out += line.text + line.ending;
    TextFile::writeBytes(path, out);
}

} // namespace ProfileIni
