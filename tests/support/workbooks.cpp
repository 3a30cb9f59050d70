// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/workbooks.h"

#include <QFile>
#include <QTemporaryFile>
#include <gtest/gtest.h>
#include <list>
#include <xlsxwriter.h>
#include <zip.h>

namespace workbooks {

// Builds workbook files for tests in two ways. writeXlsx() hands sheets of strings to
// libxlsxwriter and gets a regular workbook, while handmadeXlsx() pastes XML text into the parts
// of a package, so a caller can also make malformed ones. The second way runs through zipBytes(),
// which lets writeZip() fill a temporary file and reads it back. The names here must keep the
// order of the Column enum, because rows are filled by those numbers.
QStringList catalogueHeader() {
    return {"Lp",          "Numer pytania",  "Pytanie",   "Odpowiedź A",      "Odpowiedź B",
            "Odpowiedź C", "Poprawna odp",   "Media",     "Zakres struktury", "Liczba punktów",
            "Kategorie",   "Migowy pytanie", "Migowy A",  "Migowy B",         "Migowy C",
            "Pytanie ENG", "Odp A ENG",      "Odp B ENG", "Odp C ENG",        "Pytanie DE",
            "Odp A DE",    "Odp B DE",       "Odp C DE",  "Pytanie UA",       "Odp A UA",
            "Odp B UA",    "Odp C UA"};
}

void writeXlsx(const QString& path, const std::vector<Sheet>& sheets) {
    lxw_workbook* workbook = workbook_new(QFile::encodeName(path).constData());
    ASSERT_NE(workbook, nullptr);
    for (const Sheet& sheet : sheets) {
        lxw_worksheet* ws = workbook_add_worksheet(workbook, sheet.name.toUtf8().constData());
        ASSERT_NE(ws, nullptr);
        // Writes one cell. In a numeric column "3" becomes the number 3, but text that does not
        // parse stays a string; an empty string leaves the cell out of the sheet.
        auto put = [&](int row, int column, const QString& text, bool asNumber) {
            bool ok = false;
            const double value = text.toDouble(&ok);
            if (asNumber && ok)
                worksheet_write_number(ws, lxw_row_t(row), lxw_col_t(column), value, nullptr);
            else if (!text.isEmpty())
                worksheet_write_string(ws, lxw_row_t(row), lxw_col_t(column),
                                       text.toUtf8().constData(), nullptr);
        };
        for (int c = 0; c < sheet.header.size(); ++c)
            put(0, c, sheet.header[c], false);
        // The header takes row 0 of the library's zero-based rows, so rows[0] lands in spreadsheet
        // row 2.
        for (size_t r = 0; r < sheet.rows.size(); ++r)
            for (int c = 0; c < sheet.rows[r].size(); ++c)
                put(int(r) + 1, c, sheet.rows[r][c], sheet.numbers.count(c) > 0);
        if (sheet.hidden)
            worksheet_hide(ws);
    }
    // The file is written here, and the workbook is freed with it, so its pointers are dead
    // afterwards.
    ASSERT_EQ(workbook_close(workbook), LXW_NO_ERROR);
}

void writeZip(const QString& path, const std::vector<std::pair<QString, QByteArray>>& entries) {
    int code = 0;
    zip_t* archive =
        zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &code);
    ASSERT_NE(archive, nullptr) << code;
    for (const auto& [name, bytes] : entries) {
        // The last argument 0 leaves the buffer with the caller and libzip does not copy it. The
        // bytes are read in zip_close(), so `entries` must stay unchanged until then; binding by
        // reference keeps the pointer on the caller's data.
        zip_source_t* source =
            zip_source_buffer(archive, bytes.constData(), zip_uint64_t(bytes.size()), 0);
        ASSERT_NE(source, nullptr);
        // Without an overwrite flag a second entry of the same name fails here.
        ASSERT_GE(zip_file_add(archive, name.toUtf8().constData(), source, ZIP_FL_ENC_UTF_8), 0)
            << name.toStdString() << zip_strerror(archive);
    }
    ASSERT_EQ(zip_close(archive), 0);
}

QByteArray zipBytes(const std::vector<std::pair<QString, QByteArray>>& entries) {
    QTemporaryFile file;
    // Opening creates the file and gives it a name; closing keeps it on disk until `file` is
    // destroyed, so writeZip() can fill it by name.
    EXPECT_TRUE(file.open());
    file.close();
    writeZip(file.fileName(), entries);
    QFile in(file.fileName());
    EXPECT_TRUE(in.open(QIODevice::ReadOnly));
    return in.readAll();
}

QByteArray handmadeXlsx(const QString& sheetXml, const QString& sharedXml,
                        const QString& workbookExtra) {
    const QString ns = QStringLiteral(
        "xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
        "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\"");
    const QString rel =
        QStringLiteral("http://schemas.openxmlformats.org/officeDocument/2006/relationships/");
    std::vector<std::pair<QString, QByteArray>> parts{
        {"_rels/.rels",
         (QStringLiteral("<?xml version=\"1.0\"?><Relationships xmlns=\"http://schemas."
                         "openxmlformats.org/package/2006/relationships\"><Relationship "
                         "Id=\"rId1\" Type=\"") +
          rel + QStringLiteral("officeDocument\" Target=\"xl/workbook.xml\"/></Relationships>"))
             .toUtf8()},
        {"xl/workbook.xml", (QStringLiteral("<?xml version=\"1.0\"?><workbook ") + ns +
                             QStringLiteral("><sheets>") + workbookExtra +
                             QStringLiteral("<sheet name=\"katalog\" sheetId=\"1\" "
                                            "r:id=\"rId1\"/></sheets></workbook>"))
                                .toUtf8()},
        {"xl/_rels/workbook.xml.rels",
         (QStringLiteral("<?xml version=\"1.0\"?><Relationships xmlns=\"http://schemas."
                         "openxmlformats.org/package/2006/relationships\">"
                         "<Relationship Id=\"rId1\" Type=\"") +
          rel +
          QStringLiteral("worksheet\" Target=\"worksheets/sheet1.xml\"/>"
                         "<Relationship Id=\"rId2\" Type=\"") +
          rel +
          QStringLiteral("worksheet\" Target=\"/xl/worksheets/hidden.xml\"/>"
                         "<Relationship Id=\"rId3\" Type=\"") +
          rel + QStringLiteral("sharedStrings\" Target=\"sharedStrings.xml\"/></Relationships>"))
             .toUtf8()},
        {"xl/worksheets/sheet1.xml",
         (QStringLiteral("<?xml version=\"1.0\"?><worksheet ") + ns +
          QStringLiteral("><sheetData>") + sheetXml + QStringLiteral("</sheetData></worksheet>"))
             .toUtf8()},
    };
    // The relationship rId3 names this part even when it is left out.
    if (!sharedXml.isEmpty())
        parts.push_back({"xl/sharedStrings.xml", (QStringLiteral("<?xml version=\"1.0\"?><sst ") +
                                                  ns + u'>' + sharedXml + QStringLiteral("</sst>"))
                                                     .toUtf8()});
    return zipBytes(parts);
}

} // namespace workbooks
