// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <functional>
#include <utility>
#include <vector>

// Reading an .xlsx workbook: a zip of XML parts, read with QXmlStreamReader one row at a time.
namespace catalogue {

// No XML part of a workbook may inflate past this (the catalogue's sheet is a few megabytes).
inline constexpr qint64 xmlPartLimit = 200LL << 20;

struct SheetRow {
    int number = 0;                             // 1-based row number of the sheet
    std::vector<std::pair<int, QString>> cells; // 0-based column, text; in the order written
    QString cell(int column) const;
    bool blank() const; // no cell holds anything but blanks
};

// Hands the rows of the workbook's catalogue sheet to `onRow`, on the calling thread (the shared
// strings are read meanwhile on a thread of their own): the visible sheet named
// "katalog" (case and surrounding blanks aside), otherwise the first visible sheet; hidden
// sheets are never read. Texts come from the shared strings or inline, numbers as their text
// (whole numbers without a fraction), "_xHHHH_" escapes decoded. ImportError, with `label`
// (the workbook's file name) in the message, for anything that is not a readable workbook.
// Returns the sheet's name.
QString readCatalogueSheet(const QByteArray& xlsx, const QString& label,
                           const std::function<void(const SheetRow&)>& onRow);

} // namespace catalogue
