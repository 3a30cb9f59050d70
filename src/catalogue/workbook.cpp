// SPDX-License-Identifier: GPL-3.0-or-later
#include "catalogue/workbook.h"

#include "catalogue/importerror.h"
#include "catalogue/ziparchive.h"

#include <QHash>
#include <QRegularExpression>
#include <QXmlStreamReader>
#include <cmath>
#include <exception>
#include <thread>

namespace catalogue {
namespace {

constexpr int maxColumns = 16384; // XFD
constexpr int maxRows = 1048576;
// Far beyond any catalogue (a few tens of thousands of texts), and a bound on the memory a part
// of empty items could take.
constexpr qsizetype maxSharedStrings = 4'000'000;

// Never returns, so callers go on without a return of their own.
[[noreturn]] void failMalformed(const QString& label, const QString& reason) {
    throw ImportError(QStringLiteral("Plik \"%1\" nie jest poprawnym skoroszytem katalogu: %2.")
                          .arg(label, reason));
}

// A reader that refuses document type declarations: a workbook part never has one, so no
// entity of the document's own can be declared, let alone expanded.
class PartReader {
public:
    PartReader(const QByteArray& bytes, QString part, const QString& label)
        : xml_(bytes), part_(std::move(part)), label_(label) {
        xml_.setEntityExpansionLimit(64);
    }
    // False means the end of the document was reached: damaged XML throws from check() instead. A
    // plain `while (next())` loop therefore sees either the whole part or an exception.
    bool next() {
        if (xml_.atEnd())
            return false;
        const auto token = xml_.readNext();
        if (token == QXmlStreamReader::DTD)
            failMalformed(label_, QStringLiteral("część \"%1\" zawiera deklarację DTD").arg(part_));
        if (token == QXmlStreamReader::Invalid)
            check();
        return token != QXmlStreamReader::Invalid && !xml_.atEnd();
    }
    void check() const {
        if (xml_.hasError())
            failMalformed(label_, QStringLiteral("uszkodzony XML w części \"%1\" (wiersz %2: %3)")
                                      .arg(part_)
                                      .arg(xml_.lineNumber())
                                      .arg(xml_.errorString()));
    }
    bool isStart(QStringView name) const { return xml_.isStartElement() && xml_.name() == name; }
    bool isEnd(QStringView name) const { return xml_.isEndElement() && xml_.name() == name; }
    bool isStartElement() const { return xml_.isStartElement(); }
    // The first match wins, and an absent attribute gives a null string. Asking for "id" finds
    // "r:id" on a sheet, but not "sheetId".
    QString attribute(QStringView name) const {
        // Attributes are matched by their local name: writers differ in their prefixes.
        for (const auto& a : xml_.attributes())
            if (a.name() == name)
                return a.value().toString();
        return {};
    }
    // The text of the element just started, skipping its child elements' markup.
    QString text() {
        QString out;
        // The element itself is already open, hence 1. The loop stops on its own end tag, so the
        // caller's next() continues with what follows the element.
        int depth = 1;
        while (depth > 0 && next()) {
            if (xml_.isStartElement())
                ++depth;
            else if (xml_.isEndElement())
                --depth;
            else if (xml_.isCharacters())
                out += xml_.text();
        }
        check();
        return out;
    }
    // Skips the rest of the element just started.
    void skip() {
        // Counting depth rather than names lets an element contain another of its own name without
        // ending early.
        int depth = 1;
        while (depth > 0 && next()) {
            if (xml_.isStartElement())
                ++depth;
            else if (xml_.isEndElement())
                --depth;
        }
        check();
    }
    // The text of a string item (<si> or <is>) just started: its <t> parts, in order, phonetic
    // runs left out.
    QString stringItem() {
        QString out;
        // Copied, because the reader's name changes with the next token.
        const QString end = xml_.name().toString();
        while (next()) {
            if (isEnd(end))
                break;
            // A phonetic run has <t> elements of its own, so it must be skipped whole before the
            // test for <t> can see them. Formatting runs are simply walked through: two runs
            // holding "ab" and "c" give "abc".
            if (isStart(u"rPh") || isStart(u"phoneticPr"))
                skip();
            else if (isStart(u"t"))
                out += text();
        }
        check();
        return out;
    }

private:
    QXmlStreamReader xml_;
    QString part_;
    const QString& label_;
};

// Excel writes characters XML cannot carry as "_xHHHH_"; "_x005F_" escapes an underscore.
QString unescape(QString text) {
    if (!text.contains(QLatin1String("_x")))
        return text;
    static const QRegularExpression escape(QStringLiteral("_x([0-9A-Fa-f]{4})_"));
    QString out;
    qsizetype from = 0;
    // Matches are sought in the original text only, so decoded characters are never decoded again:
    // "_x005F_x000A_" becomes the literal text "_x000A_".
    for (auto it = escape.globalMatch(text); it.hasNext();) {
        const auto match = it.next();
        // In "a_x000A_b" the match covers positions 1 to 7: "a" is copied, a line feed added, and
        // `from` becomes 8, leaving "b" for the tail after the loop.
        out += QStringView(text).mid(from, match.capturedStart() - from);
        out += QChar(char16_t(match.capturedView(1).toUInt(nullptr, 16)));
        from = match.capturedEnd();
    }
    out += QStringView(text).mid(from);
    return out;
}

// A number cell's text: whole numbers without a fraction or exponent ("3", not "3.0" or "3E0").
QString numberText(const QString& raw) {
    bool ok = false;
    const double value = raw.trimmed().toDouble(&ok);
    // Below 1e15 a double holds every whole number exactly, so the conversion to qint64 loses
    // nothing. Fractions such as "2.5", and text that is no number, keep their trimmed form.
    if (ok && std::isfinite(value) && value == std::floor(value) && std::fabs(value) < 1e15)
        return QString::number(qint64(value));
    return raw.trimmed();
}

// "BC12" -> column 54, row 12; false for anything else.
bool parseReference(QStringView ref, int& column, int& row) {
    qsizetype i = 0;
    int col = 0;
    // Letters count in base 26 with A as 1: "BC" is 2 * 26 + 3 = 55, stored as 54 because columns
    // start at 0. A fourth letter is left for the row number, which then fails to convert.
    while (i < ref.size() && ref[i] >= u'A' && ref[i] <= u'Z' && i < 3)
        col = col * 26 + (ref[i++].unicode() - u'A' + 1);
    if (i == 0 || col > maxColumns)
        return false;
    bool ok = false;
    const int r = ref.mid(i).toInt(&ok);
    // toInt() accepts a leading sign, so "A+5" would pass as row 5 without the explicit test.
    if (!ok || r < 1 || r > maxRows || ref.mid(i).startsWith(u'+') || ref.mid(i).startsWith(u'-'))
        return false;
    column = col - 1;
    row = r;
    return true;
}

QString folderOf(const QString& part) {
    // The slash is kept, so a name can be appended directly: "xl/workbook.xml" gives "xl/", and a
    // part at the root gives an empty string.
    const auto slash = part.lastIndexOf(u'/');
    return slash < 0 ? QString() : part.left(slash + 1);
}

// A relationship's target as a part name: relative to the source part's folder, or from the
// package root when it starts with "/"; "." and ".." segments resolved within the package.
QString resolveTarget(const QString& sourceFolder, const QString& target) {
    // From "xl/", the target "../xl/worksheets/sheet1.xml" resolves to "xl/worksheets/sheet1.xml".
    const QString joined = target.startsWith(u'/') ? target.mid(1) : sourceFolder + target;
    QStringList parts;
    for (const auto& segment : joined.split(u'/', Qt::SkipEmptyParts)) {
        if (segment == u".")
            continue;
        if (segment == u"..") {
            // A ".." at the root has nothing to remove and is ignored, so a name cannot climb out
            // of the package.
            if (!parts.isEmpty())
                parts.removeLast();
            continue;
        }
        parts << segment;
    }
    return parts.join(u'/');
}

// Holds references only: the archive and the label must outlive it.
struct Package {
    const ZipArchive& zip;
    const QString& label;

    QByteArray part(const QString& name, bool required) const {
        const qint64 index = zip.find(name);
        // A missing optional part looks the same as an empty one; callers treat both as nothing to
        // read.
        if (index < 0) {
            if (required)
                failMalformed(label, QStringLiteral("brak części \"%1\"").arg(name));
            return {};
        }
        return zip.read(index, xmlPartLimit);
    }

    // Id -> (type, target part) of a part's relationships.
    QHash<QString, std::pair<QString, QString>> relationships(const QString& partName) const {
        // "xl/workbook.xml" has its relationships in "xl/_rels/workbook.xml.rels"; the empty part
        // name gives "_rels/.rels", those of the package itself.
        const QString relsName = folderOf(partName) + QStringLiteral("_rels/") +
                                 partName.mid(folderOf(partName).size()) + QStringLiteral(".rels");
        QHash<QString, std::pair<QString, QString>> out;
        const QByteArray bytes = part(relsName, false);
        if (bytes.isEmpty())
            return out;
        PartReader xml(bytes, relsName, label);
        // External targets lie outside the archive, so they are never resolved to a part name.
        while (xml.next())
            if (xml.isStart(u"Relationship") && xml.attribute(u"TargetMode") != u"External")
                out.insert(xml.attribute(u"Id"),
                           {xml.attribute(u"Type"),
                            resolveTarget(folderOf(partName), xml.attribute(u"Target"))});
        xml.check();
        return out;
    }
};

} // namespace

QString SheetRow::cell(int column) const {
    // Cells that are absent from the row give a null string, the same as an empty text to
    // isEmpty().
    for (const auto& [c, text] : cells)
        if (c == column)
            return text;
    return {};
}

bool SheetRow::blank() const {
    // A row without cells counts as blank too.
    for (const auto& cell : cells)
        if (!cell.second.trimmed().isEmpty())
            return false;
    return true;
}

QString readCatalogueSheet(const QByteArray& xlsx, const QString& label,
                           const std::function<void(const SheetRow&)>& onRow) {
    const ZipArchive zip = ZipArchive::openBytes(xlsx, label);
    const Package package{zip, label};

    // The workbook part, as the package's own relationships name it.
    QString workbookPart = QStringLiteral("xl/workbook.xml");
    // Only the end of the type is compared, because the strict and transitional forms of the
    // format differ in what comes before it. Without such a relationship the usual name above
    // stands.
    for (const auto& [type, target] : package.relationships(QString()))
        if (type.endsWith(QLatin1String("/officeDocument")))
            workbookPart = target;
    const auto workbookRels = package.relationships(workbookPart);

    struct SheetEntry {
        QString name, part;
    };
    std::vector<SheetEntry> visible;
    {
        PartReader xml(package.part(workbookPart, true), workbookPart, label);
        while (xml.next()) {
            if (!xml.isStart(u"sheet"))
                continue;
            const QString state = xml.attribute(u"state");
            // An absent state means visible; hidden sheets are passed over even when their name
            // would match.
            if (!state.isEmpty() && state != u"visible")
                continue;
            const auto rel = workbookRels.value(xml.attribute(u"id"));
            if (!rel.second.isEmpty())
                visible.push_back({xml.attribute(u"name"), rel.second});
        }
        xml.check();
    }
    if (visible.empty())
        failMalformed(label, QStringLiteral("brak widocznego arkusza"));
    // The first visible sheet serves unless one is called "katalog", in any letter case and with
    // spaces around it ignored.
    SheetEntry sheet = visible.front();
    for (const auto& entry : visible)
        if (entry.name.trimmed().compare(QLatin1String("katalog"), Qt::CaseInsensitive) == 0) {
            sheet = entry;
            break;
        }

    // The shared strings are read on a thread of their own while the sheet is read here; the
    // sheet's cells keep their string numbers until both are done.
    QByteArray sharedBytes;
    QString sharedPart;
    for (const auto& [type, target] : workbookRels)
        if (type.endsWith(QLatin1String("/sharedStrings")) && sharedBytes.isEmpty()) {
            // Taken from the archive before the thread starts, since the archive serves one
            // reader; the thread then works on these bytes alone.
            sharedBytes = package.part(target, false);
            sharedPart = target;
        }
    QStringList shared;
    // This and `shared` belong to the thread until it is joined; reading either earlier would be a
    // data race.
    std::exception_ptr sharedFailure;
    std::thread sharedReader([&] {
        // An exception leaving a thread's function would end the program, so it is carried over to
        // the calling thread.
        try {
            if (sharedBytes.isEmpty())
                return;
            PartReader xml(sharedBytes, sharedPart, label);
            while (xml.next())
                if (xml.isStart(u"si")) {
                    if (shared.size() >= maxSharedStrings)
                        failMalformed(label, QStringLiteral("za dużo tekstów we wspólnej tabeli"));
                    // Every item adds one entry, even an empty one, because cells refer to the
                    // strings by position.
                    shared << unescape(xml.stringItem());
                }
            xml.check();
        } catch (...) {
            sharedFailure = std::current_exception(); // rethrown once the thread is joined
        }
    });
    // Destroying a thread not yet joined ends the program, so this joins it when a malformed sheet
    // throws below. Declared after the strings, it is destroyed before them, while the thread may
    // still be writing there.
    struct Joiner {
        std::thread& thread;
        ~Joiner() {
            if (thread.joinable())
                thread.join();
        }
    } joiner{sharedReader};

    // A cell as the sheet states it: a string's number stays a number until the strings are read.
    struct RawCell {
        // Counted from 0. `ref` is filled only for shared strings, where a bad string number may
        // have to be reported.
        int column;
        bool sharedString;
        QString text; // the string's number, or the cell's text
        QString ref;
    };
    struct RawRow {
        int number;
        std::vector<RawCell> cells;
    };
    std::vector<RawRow> rows;

    PartReader xml(package.part(sheet.part, true), sheet.part, label);
    int lastRow = 0;
    while (xml.next()) {
        if (xml.isStart(u"row")) {
            RawRow row;
            const QString r = xml.attribute(u"r");
            bool ok = true;
            row.number = r.isEmpty() ? lastRow + 1 : r.toInt(&ok);
            // Row numbers must rise but may leave gaps: 1, 2, 5 is accepted, a second 2 is not.
            // Since lastRow starts at 0, row 0 is refused as well.
            if (!ok || row.number <= lastRow || row.number > maxRows)
                failMalformed(label, QStringLiteral("zły numer wiersza \"%1\"").arg(r));
            lastRow = row.number;
            int nextColumn = 0;
            while (xml.next() && !xml.isEnd(u"row")) {
                if (!xml.isStart(u"c"))
                    continue;
                // A cell without an address stands right after the one before it: after C1, column
                // 2, it gets column 3.
                int column = nextColumn, cellRow = row.number;
                const QString ref = xml.attribute(u"r");
                // A stated address must lie in this row and not before the next free column. That
                // rules out duplicates and keeps each row's cells in ascending column order.
                if (!ref.isEmpty() && (!parseReference(ref, column, cellRow) ||
                                       cellRow != row.number || column < nextColumn))
                    failMalformed(label, QStringLiteral("zły adres komórki \"%1\"").arg(ref));
                // Reached only by cells without an address, as parseReference() has bounded the
                // others.
                if (column >= maxColumns)
                    failMalformed(label,
                                  QStringLiteral("za dużo kolumn w wierszu %1").arg(row.number));
                nextColumn = column + 1;
                const QString type = xml.attribute(u"t");
                QString value, inlineText;
                bool hasInline = false;
                // Each branch leaves the reader at its child's end tag, so the loop stops at this
                // cell's own end. Other children, such as a formula, are skipped whole and their
                // text never becomes the value.
                while (xml.next() && !xml.isEnd(u"c")) {
                    if (xml.isStart(u"v"))
                        value = xml.text();
                    else if (xml.isStart(u"is")) {
                        inlineText = unescape(xml.stringItem());
                        hasInline = true;
                    } else if (xml.isStartElement())
                        xml.skip();
                }
                // Only type "s" waits for the shared strings. Booleans and error values keep the
                // text the file states, while an absent or other type is taken as a number, so
                // "3.0" becomes "3".
                if (type == u"s")
                    row.cells.push_back({column, true, value, ref});
                else if (type == u"inlineStr")
                    row.cells.push_back(
                        {column, false, hasInline ? inlineText : unescape(value), {}});
                else if (type == u"str" || type == u"e" || type == u"b")
                    row.cells.push_back({column, false, unescape(value), {}});
                else
                    row.cells.push_back({column, false, numberText(value), {}});
            }
            xml.check();
            rows.push_back(std::move(row));
        }
    }
    xml.check();

    // From here on `shared` and `sharedFailure` may be read; the joiner later finds nothing left
    // to join.
    sharedReader.join();
    if (sharedFailure)
        std::rethrow_exception(sharedFailure);
    // One object is reused for all rows, so a callback that wants to keep a row must copy it.
    SheetRow out;
    for (RawRow& raw : rows) {
        out.number = raw.number;
        out.cells.clear();
        for (RawCell& cell : raw.cells) {
            if (cell.sharedString) {
                bool ok = false;
                // String numbers start at 0; a shared-string cell without a value fails the
                // conversion and is refused.
                const int index = cell.text.trimmed().toInt(&ok);
                if (!ok || index < 0 || index >= shared.size())
                    failMalformed(label, QStringLiteral("komórka %1 wskazuje nieistniejący tekst")
                                             .arg(cell.ref.isEmpty() ? QString::number(raw.number)
                                                                     : cell.ref));
                out.cells.emplace_back(cell.column, shared.at(index));
            } else {
                out.cells.emplace_back(cell.column, std::move(cell.text));
            }
        }
        // Runs only after the sheet and the strings have been read in full, so damaged XML hands
        // over no row. A bad string number, however, is found row by row, when earlier rows have
        // already been delivered.
        onRow(out);
    }
    xml.check();
    return sheet.name;
}

} // namespace catalogue
