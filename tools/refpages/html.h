// SPDX-License-Identifier: GPL-3.0-or-later
// The HTML of the reference pages: one look for all of them, made for QTextBrowser's subset of
// HTML (tables, headings, pictures, simple CSS).
#pragma once

#include <QList>
#include <QString>

namespace html {

QString esc(const QString& text);

// A whole page: title, heading, a lead paragraph, the body, the learning-material note and
// links to the neighbouring pages.
struct Link {
    QString file, label;
};
QString page(const QString& title, const QString& lead, const QString& body,
             const QList<Link>& seeAlso = {});

// One row of a sign table. `picture` is the file name in strony/ (empty for none).
struct SignRow {
    QString code, name, meaning, picture;
    int pictureWidth = 0, pictureHeight = 0;
};
QString signTable(const QList<SignRow>& rows);

// A plain table: header cells, then rows of cells (cells are HTML).
QString table(const QStringList& header, const QList<QStringList>& rows,
              const QList<int>& widthsPercent = {});
// A coloured box with a heading and HTML text.
QString box(const QString& heading, const QString& body, const QString& colour = "#eef5ff");
QString para(const QString& text);
QString list(const QStringList& items);
QString h2(const QString& text, const QString& anchor = {});

} // namespace html
