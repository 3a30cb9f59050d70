// SPDX-License-Identifier: GPL-3.0-or-later
#include "state/userstore.h"

#include "platform/errorhandler.h"
#include "platform/errors.h"
#include "platform/profileini.h"

#include <QDir>
#include <QFileInfo>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QStandardPaths>
#include <algorithm>
#include <limits>

namespace {

// Lets path() join folder and file name by plain concatenation; a folder that already ends in a
// slash is left alone.
QString withSlash(QString folder) {
    if (!folder.endsWith(u'/'))
        folder += u'/';
    return folder;
}

// Lower case, as the codes appear in file names. ownFiles() builds the program's file names from
// this list, so a category absent here would have its leftovers skipped by removeLeftovers().
const char categoryCodes[] = {'a', 'b', 'c', 'd', 't'};

// Junk in a repetition file: control characters (NUL above all) and bytes the code page has no
// character for.
bool isJunk(QChar c) {
    return c.category() == QChar::Other_Control || c == QChar::ReplacementCharacter;
}

// The entries of a repetition file's lines: junk dropped within a line, and a line that held
// junk and nothing else dropped whole (an empty line stays an entry).
QStringList entriesOf(const QStringList& lines) {
    // The result can be shorter than the input, so an entry's index need not equal its line number
    // in the file.
    QStringList entries;
    entries.reserve(lines.size());
    for (const QString& line : lines) {
        // An empty line passes this test too, since none_of is true over an empty range; that is
        // how it stays an entry.
        if (std::none_of(line.begin(), line.end(), isJunk)) {
            entries.append(line);
            continue;
        }
        QString kept;
        for (QChar c : line) {
            if (!isJunk(c))
                kept.append(c);
        }
        // A line of two NULs ends up empty here and is dropped, while "12" followed by a NUL is
        // kept as "12".
        if (!kept.isEmpty())
            entries.append(kept);
    }
    return entries;
}

} // namespace

UserStore::UserStore() : folder_(defaultFolder()) {}

UserStore::UserStore(const QString& folder) : folder_(withSlash(folder)) {}

// Tries the exact name first, then any spelling of it, then Qt's data location, so the result is
// based on a non-empty APPDATA whenever there is one.
QString UserStore::defaultFolder() {
    const QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    QString appData = environment.value(QStringLiteral("APPDATA"));
    if (appData.isEmpty()) {
        for (const QString& name : environment.keys()) {
            if (name.compare(u"APPDATA", Qt::CaseInsensitive) == 0) {
                appData = environment.value(name);
                // An empty variable under another spelling does not end the search; a later one
                // may still hold a value.
                if (!appData.isEmpty())
                    break;
            }
        }
    }
    if (appData.isEmpty())
        appData = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    return withSlash(appData) + QStringLiteral("Zanbor/");
}

// "B" gives "statsb.ini". Lower-casing here lets callers pass the code in either case.
QString UserStore::statsFile(const QString& kategoria) {
    return QStringLiteral("stats") + kategoria.toLower() + QStringLiteral(".ini");
}

QString UserStore::repeatFile(const QString& kategoria) {
    return QStringLiteral("repeat-") + kategoria.toLower() + QStringLiteral(".txt");
}

QStringList UserStore::ownFiles() {
    QStringList names;
    for (char code : categoryCodes) {
        const QString c(QChar::fromLatin1(code));
        names << statsFile(c) << repeatFile(c);
    }
    return names;
}

// Works in two steps: collect the final names whose temporaries may be removed, then let TextFile
// match them in the folder. The fixed names come from ownFiles(), the question memory's from the
// folder listing.
int UserStore::removeLeftovers() const {
    // The question memory's files carry their bank's id in their names: the names are those of
    // the temporaries present.
    QStringList names = ownFiles();
    // Group 1 is the final name without the temporary's suffix: "pamiec-c-1a2b.txt.x7.tmp" yields
    // "pamiec-c-1a2b.txt". The anchors keep out temporaries whose names merely contain such a
    // text.
    static const QRegularExpression memoryTemporary(
        QStringLiteral("^((pamiec|postep)-[a-z]-[0-9a-z]{1,16}\\.txt)\\.[^.]+\\.tmp$"));
    for (const QString& name : QDir(folder_).entryList({QStringLiteral("*.tmp")}, QDir::Files)) {
        // Several temporaries of one file give the same captured name, which is listed once.
        const QRegularExpressionMatch match = memoryTemporary.match(name);
        if (match.hasMatch() && !names.contains(match.captured(1)))
            names << match.captured(1);
    }
    return TextFile::removeStaleTemporaries(folder_, names);
}

void UserStore::refuse(const QString& message, const QString& consequence) const {
    if (refused_.contains(message))
        return;
    // The message alone is the key, so the same message with another consequence is not reported
    // again. It is stored before the report, so a call made while the report is showing finds it
    // already there.
    refused_.insert(message);
    ErrorHandler::report(message + u' ' + consequence);
}

namespace {
const QString statsRefused =
    QStringLiteral("Program go nie czyta ani nie zmienia: statystyki i ostatnie pytanie tej "
                   "kategorii nie będą zapisywane, dopóki plik nie zostanie usunięty lub "
                   "zmniejszony.");
}

QString UserStore::readini(const QString& fileName, const QString& section, const QString& key,
                           const QString& defaultValue) const {
    // Only the size error is absorbed; any other exception from the read goes on to the caller.
    try {
        return ProfileIni::read(path(fileName), section, key, defaultValue);
    } catch (const FileTooLargeError& e) {
        refuse(e.message(), statsRefused);
        return defaultValue;
    }
}

void UserStore::writeini(const QString& fileName, const QString& section, const QString& key,
                         const QString& value) const {
    try {
        ProfileIni::write(path(fileName), section, key, value);
    } catch (const FileTooLargeError& e) {
        refuse(e.message(), statsRefused);
    }
}

int UserStore::countUp(const QString& fileName, const QString& section, const QString& key) const {
    // Both steps go through readini and writeini, so their treatment of a file that is too large
    // applies here as well. A stored "41" is written back as "42", and 42 is returned.
    const QString stored = readini(fileName, section, key, QStringLiteral("0"));
    int value = 0;
    try {
        value = StrToInt(stored);
    } catch (const ConvertError&) {
        // Thrown again to add the file, section and key, which the conversion itself does not
        // know. The write comes later, so the stored text stays as it was.
        throw ConvertError(stored, path(fileName), section, key);
    }
    // Checked before adding, because signed overflow is undefined in C++.
    if (value == std::numeric_limits<int>::max())
        throw KelvanaError(
            QStringLiteral("Licznik \"%1\" osiągnął największą możliwą wartość.").arg(key));
    const int next = value + 1;
    writeini(fileName, section, key, QString::number(next));
    return next;
}

QString UserStore::nextHistory(const QString& history, QChar outcome) {
    // The newest result stands first and the oldest falls off: "22210" with outcome '1' becomes
    // "12221". A history shorter than four characters grows by one.
    return QString(outcome) + history.left(4);
}

std::optional<QStringList> UserStore::readRepetition(const QString& kategoria) {
    const QString file = repeatFile(kategoria);
    const QString full = path(file);
    // A folder with this name counts as no file. Callers get nullopt both here and for a file over
    // the limit, whereas an existing list without entries gives a list.
    if (!QFileInfo(full).isFile())
        return std::nullopt;
    QByteArray bytes;
    try {
        bytes = TextFile::readRegularFile(full, maxRepetitionSize);
    } catch (const FileTooLargeError& e) {
        refuse(e.message(), QStringLiteral("Program go nie wczytuje ani nie zmienia: lista pytań "
                                           "do powtórki tej kategorii nie będzie zapisana."));
        return std::nullopt;
    }
    const DecodedText decoded = TextFile::decodeWhole(bytes);
    // Remembered only after a successful read, under the bare file name that saveRepetition()
    // looks up.
    repetitionEncodings_.insert(file, decoded.encoding);
    return entriesOf(TextFile::splitLines(decoded.text));
}

bool UserStore::saveRepetition(const QString& kategoria, const QStringList& entries) const {
    const QString file = repeatFile(kategoria);
    const QString full = path(file);
    const QFileInfo info(full);
    // Saving only replaces an existing file; it never makes one.
    if (!info.exists())
        return false;
    // A file too large to have been read is not replaced by a list made without it.
    if (info.size() > maxRepetitionSize)
        return false;
    // The encoding from the last read keeps a UTF-8 or UTF-16 file in its own encoding.
    TextEncoding encoding = repetitionEncodings_.value(file, TextEncoding::Ansi);
    if (encoding == TextEncoding::Ansi && !entries.isEmpty()) {
        // An entry left by dropped junk may begin with characters whose bytes are a byte-order
        // mark ("ţ˙" is FE FF): in ANSI the file would read back as another text, so it is
        // written in UTF-8 with its mark.
        const QByteArray start = TextFile::encode(entries.first().left(3), TextEncoding::Ansi);
        // The marks of UTF-8, UTF-16 little-endian and UTF-16 big-endian. Three characters are
        // enough to test, as the longest mark has three bytes.
        if (start.startsWith("\xEF\xBB\xBF") || start.startsWith("\xFF\xFE") ||
            start.startsWith("\xFE\xFF"))
            encoding = TextEncoding::Utf8Bom;
    }
    TextFile::writeLines(full, entries, encoding);
    return true;
}

void UserStore::forgetBankNumbers() const {
    for (const QString code : {"A", "B", "C", "D", "T"}) {
        // The list is emptied, not deleted, so later saves still find a file to replace. A false
        // result for a category without a file needs no handling.
        saveRepetition(code, {});
        if (QFileInfo::exists(path(statsFile(code))))
            writeini(statsFile(code), QStringLiteral("last"), QStringLiteral("pytanie"),
                     QStringLiteral("1"));
    }
}
