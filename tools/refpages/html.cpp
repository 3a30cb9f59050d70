// SPDX-License-Identifier: GPL-3.0-or-later
#include "html.h"

namespace html {

// Turns the characters special to HTML, double quotes included, into entities, so the result fits
// both running text and a quoted attribute. Throughout these functions titles, headings, labels,
// sign codes and names pass through here, while leads, bodies, meanings, cells and list items go
// in as ready HTML. Callers with plain text for one of the latter must escape it themselves, and
// must not escape the former or the entities would show.
QString esc(const QString& text) {
    return text.toHtmlEscaped();
}

// The title fills both the title element and the main heading. The learning note is part of the
// template, so a page cannot be made without it.
QString page(const QString& title, const QString& lead, const QString& body,
             const QList<Link>& seeAlso) {
    QString links;
    for (const Link& link : seeAlso) {
        // The separator goes in front of every link but the first, so none is left dangling at the
        // end.
        if (!links.isEmpty())
            links += QStringLiteral(" &nbsp;&middot;&nbsp; ");
        links += QStringLiteral("<a href=\"%1\">%2</a>").arg(link.file, esc(link.label));
    }
    // All four values go in through one arg() call, which replaces the markers in a single pass.
    // With chained calls, a percent sign followed by a digit inside the lead or body would be
    // taken for a marker and overwritten.
    return QStringLiteral(
               "<!DOCTYPE html>\n<html lang=\"pl\">\n<head>\n<meta charset=\"utf-8\">\n"
               "<title>%1</title>\n"
               "<style>\n"
               "body { font-family: 'DejaVu Sans', Tahoma, sans-serif; font-size: 10pt;"
               " color: #1d2a3a; background-color: #ffffff; }\n"
               "h1 { font-family: 'DejaVu Serif', Georgia, serif; font-size: 19pt;"
               " color: #183262; margin-bottom: 4px; }\n"
               "h2 { font-family: 'DejaVu Serif', Georgia, serif; font-size: 13pt;"
               " color: #183262; margin-top: 16px; margin-bottom: 6px; }\n"
               "p { margin-top: 4px; margin-bottom: 6px; }\n"
               "td { vertical-align: middle; }\n"
               "th { background-color: #dfeaf8; color: #183262; text-align: left; }\n"
               "a { color: #1d5fbf; }\n"
               ".kod { font-weight: bold; color: #183262; white-space: nowrap; }\n"
               ".nazwa { font-weight: bold; }\n"
               ".maly { font-size: 8pt; color: #55657a; }\n"
               "</style>\n</head>\n<body>\n"
               "<h1>%1</h1>\n<p>%2</p>\n%3\n"
               "<table width=\"100%\" cellpadding=\"8\" cellspacing=\"0\" style=\"margin-top: "
               "14px;\">"
               "<tr><td bgcolor=\"#fff8e1\" style=\"border: 1px solid #e8c766;\">"
               "<p class=\"maly\"><b>Materiał do nauki, nie tekst prawny.</b> Ta strona jest "
               "materiałem do nauki przygotowanym dla programu Kelvana na podstawie przepisów "
               "obowiązujących w Polsce; nie jest tekstem prawnym i nie zastępuje ustawy Prawo o "
               "ruchu drogowym ani rozporządzeń. Wiążące są zawsze aktualne przepisy ogłoszone w "
               "Dzienniku Ustaw.</p></td></tr></table>\n"
               "%4"
               "</body>\n</html>\n")
        .arg(esc(title), lead, body,
             links.isEmpty() ? QString()
                             : QStringLiteral("<p class=\"maly\">Zobacz też: %1</p>\n").arg(links));
}

QString signTable(const QList<SignRow>& rows) {
    QString out =
        QStringLiteral("<table width=\"100%\" cellpadding=\"6\" cellspacing=\"0\" border=\"1\" "
                       "style=\"border-color: #c8d6ea; border-collapse: collapse;\">\n"
                       "<tr><th width=\"17%\">Znak</th><th width=\"9%\">Symbol</th><th>Nazwa i "
                       "znaczenie</th></tr>\n");
    for (const SignRow& row : rows) {
        // A row without a picture keeps its first cell, only empty, so the code and name stay
        // under their headings.
        const QString picture =
            row.picture.isEmpty()
                ? QString()
                : QStringLiteral("<img src=\"strony/%1\" width=\"%2\" height=\"%3\" alt=\"%4\">")
                      .arg(row.picture)
                      .arg(row.pictureWidth)
                      .arg(row.pictureHeight)
                      .arg(esc(row.code));
        // The meaning is inserted as HTML and may carry bold text or links.
        out += QStringLiteral("<tr><td align=\"center\">%1</td><td class=\"kod\">%2</td>"
                              "<td><span class=\"nazwa\">%3</span><br>%4</td></tr>\n")
                   .arg(picture, esc(row.code), esc(row.name), row.meaning);
    }
    return out + QStringLiteral("</table>\n");
}

// Header cells are inserted as HTML, just like the body cells. Rows are not padded or cut to the
// header's length, so each caller must supply matching counts.
QString table(const QStringList& header, const QList<QStringList>& rows,
              const QList<int>& widthsPercent) {
    QString out =
        QStringLiteral("<table width=\"100%\" cellpadding=\"6\" cellspacing=\"0\" border=\"1\" "
                       "style=\"border-color: #c8d6ea; border-collapse: collapse;\">\n<tr>");
    for (int i = 0; i < header.size(); ++i) {
        // Widths are optional per column: a missing, zero or negative entry leaves the attribute
        // out and the layout to the viewer. An entry of 40 gives a width of 40%, the second
        // percent sign in the pattern being literal.
        const QString width = i < widthsPercent.size() && widthsPercent[i] > 0
                                  ? QStringLiteral(" width=\"%1%\"").arg(widthsPercent[i])
                                  : QString();
        out += QStringLiteral("<th%1>%2</th>").arg(width, header[i]);
    }
    out += QStringLiteral("</tr>\n");
    // Stripes start afresh in each table: the first row is plain, the second tinted, and so on.
    bool odd = false;
    for (const QStringList& row : rows) {
        out += odd ? QStringLiteral("<tr bgcolor=\"#f5f8fc\">") : QStringLiteral("<tr>");
        for (const QString& cell : row)
            out += QStringLiteral("<td>%1</td>").arg(cell);
        out += QStringLiteral("</tr>\n");
        odd = !odd;
    }
    return out + QStringLiteral("</table>\n");
}

// A table with a single cell carries the background and border. The colour goes straight into the
// attribute, so it must be a value HTML accepts there, such as the default.
QString box(const QString& heading, const QString& body, const QString& colour) {
    return QStringLiteral("<table width=\"100%\" cellpadding=\"8\" cellspacing=\"0\" "
                          "style=\"margin-top: 8px;\"><tr><td bgcolor=\"%1\" "
                          "style=\"border: 1px solid #b9cbe4;\"><b>%2</b><br>%3</td></tr>"
                          "</table>\n")
        .arg(colour, esc(heading), body);
}

QString para(const QString& text) {
    return QStringLiteral("<p>%1</p>\n").arg(text);
}

QString list(const QStringList& items) {
    QString out = QStringLiteral("<ul>\n");
    for (const QString& item : items)
        out += QStringLiteral("<li>%1</li>\n").arg(item);
    return out + QStringLiteral("</ul>\n");
}

// With an anchor, an empty named link is put in front of the text so that a link to # and that
// name lands on the heading. The anchor is not escaped, so keep it to simple letters.
QString h2(const QString& text, const QString& anchor) {
    if (anchor.isEmpty())
        return QStringLiteral("<h2>%1</h2>\n").arg(esc(text));
    return QStringLiteral("<h2><a name=\"%1\"></a>%2</h2>\n").arg(anchor, esc(text));
}

} // namespace html
