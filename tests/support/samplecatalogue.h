// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A small generated catalogue with every group of category C and the traps of the real one, its
// media, and the workbook written as a spreadsheet program writes it.
#include <QByteArray>
#include <QColor>
#include <QString>
#include <QStringList>
#include <utility>
#include <vector>

namespace samplecatalogue {

struct Question {
    QString number, text, a, b, c, correct, media, scope, points, categories;
};

// 15 questions of category C (basic 101-104 for 3 points, 201-203 for 2, 301-302 for 1;
// specialist 401-402, 501-502, 601-602), then 105 (C1 and CE only), 106 (misspelt scope), 107
// (scope contradicting the answer) and 108 (points "trzy"). 103 names a missing picture; 104's
// text has quotes, commas and a line break; 402's answer C a character beyond Windows-1250.
std::vector<Question> questions();

// The cells of a question's row of the catalogue sheet, numbered `lp`, in the columns of
// workbooks::catalogueHeader() (the translations' columns empty).
QStringList rowCells(const Question& q, int lp);

// The sheet "katalog" (numbers as numbers, three rows of the row counter alone at the end) after
// a hidden sheet "W trakcie weryfikacji" holding question 9999.
void writeWorkbook(const QString& path, const std::vector<Question>& questions);

QByteArray jpeg(int width, int height, QColor colour);
QByteArray film();
// The media, by their paths in the media folder or zip: sub-folders, upper-case and ".jpeg"
// names, spaces and Polish letters, and a picture no question names.
std::vector<std::pair<QString, QByteArray>> media(const QByteArray& film);

} // namespace samplecatalogue
