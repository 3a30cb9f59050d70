// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <set>
#include <utility>
#include <vector>

// Catalogue workbooks made by the tests themselves: with libxlsxwriter as a spreadsheet program
// writes them, or part by part for the shapes a writer never makes.
namespace workbooks {

// The catalogue's 27 header names, as the ministry writes them (the sign-language and translation
// headers are our own names: only their count matters).
QStringList catalogueHeader();

// Column numbers of the catalogue's own columns in catalogueHeader().
enum Column {
    Lp = 0,
    Number,
    Text,
    AnswerA,
    AnswerB,
    AnswerC,
    Correct,
    Media,
    Scope,
    Points,
    Categories
};

struct Sheet {
    QString name;
    bool hidden = false;
    QStringList header;
    std::vector<QStringList> rows; // below the header; a cell of `numbers` written as a number
    std::set<int> numbers;         // columns written as numbers where the text is one
};

// An .xlsx file written by libxlsxwriter (shared strings, numbers as numbers).
void writeXlsx(const QString& path, const std::vector<Sheet>& sheets);

// A zip of the given entries (names stored as given, "../" and "/" included), deflated.
void writeZip(const QString& path, const std::vector<std::pair<QString, QByteArray>>& entries);
QByteArray zipBytes(const std::vector<std::pair<QString, QByteArray>>& entries);

// A workbook of one sheet "katalog" written part by part: `sheetXml` is the <sheetData> content,
// `sharedXml` the <sst> content (no sharedStrings part when empty).
QByteArray handmadeXlsx(const QString& sheetXml, const QString& sharedXml = {},
                        const QString& workbookExtra = {});

} // namespace workbooks
