// SPDX-License-Identifier: GPL-3.0-or-later
// The catalogue workbook reader over outside bytes. The first byte chooses the shape: 0 takes
// the rest as the .xlsx file itself (the zip layer); otherwise the rest is split at "\n--\n"
// into the sheet's XML and its shared strings, stored in a well-formed workbook zip, so that the
// fuzzer's changes reach the XML reading. Any input either reads or is refused with ImportError.
#include "catalogue/catalogue.h"
#include "catalogue/importerror.h"
#include "fuzzsupport.h"

#include <zlib.h>

namespace {

// Low byte first, as zip fields are stored, whatever the machine's own byte order: 0x4b50 becomes
// 50 4B, the letters "PK".
void put16(QByteArray& out, quint16 v) {
    out.append(char(v & 0xFF)).append(char(v >> 8));
}
void put32(QByteArray& out, quint32 v) {
    put16(out, quint16(v & 0xFFFF));
    put16(out, quint16(v >> 16));
}

// A zip of stored entries.
QByteArray storedZip(const std::vector<std::pair<QByteArray, QByteArray>>& entries) {
    // The central directory has to follow all the entries, so it is gathered in its own buffer
    // during the same loop and appended afterwards.
    QByteArray out, central;
    for (const auto& [name, data] : entries) {
        const quint32 crc =
            quint32(crc32(0, reinterpret_cast<const Bytef*>(data.constData()), uInt(data.size())));
        // Taken before the entry's header is written, since the directory must point at that
        // header: 0 for the first entry, the length of everything written so far for the next.
        const quint32 offset = quint32(out.size());
        put32(out, 0x04034b50);
        put16(out, 20), put16(out, 0), put16(out, 0), put16(out, 0), put16(out, 0);
        // Stored data is not compressed, so the packed and unpacked sizes are the same number.
        put32(out, crc), put32(out, quint32(data.size())), put32(out, quint32(data.size()));
        put16(out, quint16(name.size())), put16(out, 0);
        out += name + data;
        put32(central, 0x02014b50);
        put16(central, 20), put16(central, 20), put16(central, 0), put16(central, 0);
        put16(central, 0), put16(central, 0);
        put32(central, crc), put32(central, quint32(data.size())),
            put32(central, quint32(data.size()));
        put16(central, quint16(name.size())), put16(central, 0), put16(central, 0);
        put16(central, 0), put16(central, 0), put32(central, 0), put32(central, offset);
        central += name;
    }
    // The directory's start, noted before it is appended; the closing record needs it.
    const quint32 at = quint32(out.size());
    out += central;
    put32(out, 0x06054b50);
    put16(out, 0), put16(out, 0), put16(out, quint16(entries.size())),
        put16(out, quint16(entries.size()));
    put32(out, quint32(central.size())), put32(out, at), put16(out, 0);
    return out;
}

// The hidden sheet is listed first and its rId2 has no relationship, so a reader that simply took
// the first sheet would find no part behind it; rId1 leads to the sheet made from the input. Both
// inputs go in unescaped, so they can also break the XML around them.
QByteArray workbook(const QByteArray& sheet, const QByteArray& shared) {
    const QByteArray rel = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/";
    return storedZip({
        {"xl/workbook.xml", "<workbook><sheets><sheet name=\"ukryty\" state=\"hidden\" "
                            "r:id=\"rId2\" xmlns:r=\"x\"/><sheet name=\"katalog\" r:id=\"rId1\" "
                            "xmlns:r=\"x\"/></sheets></workbook>"},
        {"xl/_rels/workbook.xml.rels",
         "<Relationships><Relationship Id=\"rId1\" Type=\"" + rel +
             "worksheet\" Target=\"worksheets/sheet1.xml\"/><Relationship Id=\"rId3\" Type=\"" +
             rel + "sharedStrings\" Target=\"sharedStrings.xml\"/></Relationships>"},
        {"xl/worksheets/sheet1.xml", "<worksheet><sheetData>" + sheet + "</sheetData></worksheet>"},
        {"xl/sharedStrings.xml", "<sst>" + shared + "</sst>"},
    });
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // The shape byte must exist before data[0] is read and size - 1 is computed.
    if (size == 0)
        return 0;
    const QByteArray rest = fuzz::bytes(data + 1, size - 1);
    QByteArray xlsx;
    if (data[0] == 0) {
        xlsx = rest;
    } else {
        // The first separator decides, and its 4 bytes are skipped: "a\n--\nb" splits at 1 and the
        // strings begin at 5. Without one, everything is sheet XML and the shared strings are
        // empty.
        const qsizetype split = rest.indexOf("\n--\n");
        xlsx = split < 0 ? workbook(rest, {}) : workbook(rest.left(split), rest.mid(split + 4));
    }
    // Only ImportError counts as a refusal; another exception type leaves the function and ends
    // the run as a failure.
    try {
        const catalogue::Catalogue c = catalogue::readCatalogue(xlsx, QStringLiteral("f.xlsx"));
        fuzz::check(c.rowsRead == int(c.questions.size()), "rows read differ from questions");
        int last = 0;
        for (const auto& q : c.questions) {
            // Strictly greater, so a repeated row fails too. As last starts at 0, the second test
            // is what keeps row 1 from being a question.
            fuzz::check(q.row > last && q.row > 1, "rows out of order");
            fuzz::check(!q.number.isEmpty() || !q.text.trimmed().isEmpty(), "an empty question");
            last = q.row;
        }
    } catch (const catalogue::ImportError&) {
    }
    return 0;
}
