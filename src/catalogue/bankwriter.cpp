// SPDX-License-Identifier: GPL-3.0-or-later
#include "catalogue/bankwriter.h"

#include "platform/textfile.h"

#include <QRegularExpression>
#include <QStringDecoder>
#include <QStringEncoder>

namespace catalogue {

// Turns a catalogue's questions into the contents of the bank folder's files, in the order the
// placement gives. basicLines() and specialistLines() put each question on a line of comma-joined
// fields, all passed through bankField(), and bankFileBytes() then picks the encoding for the
// whole file. numberingText() and officialNumbersText() return plain text that the caller encodes.
// Questions are reached through the indices the placement holds, so its bank numbers and the
// catalogue's order must belong together.
QString bankField(const QString& text) {
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|\r|\n"));
    QString field = text;
    // CR LF stands first in the pattern, so the pair matches as one break and leaves one space,
    // not two.
    field.replace(lineBreak, QStringLiteral(" "));
    // The bank's text ends at a NUL; an escaped one in the workbook becomes a blank.
    field.replace(QChar(u'\0'), u' ');
    // Doubling comes before the outer quotes are added: a "b" becomes "a ""b""".
    field.replace(u'"', QStringLiteral("\"\""));
    return u'"' + field + u'"';
}

QString mediaFieldName(const QString& media) {
    QString name = media.trimmed();
    // Cuts at the last separator of either kind. With none, both searches give -1 and mid(0) keeps
    // the whole name; "media\A1.JPG" gives "a1.jpg".
    name = name.mid(std::max(name.lastIndexOf(u'/'), name.lastIndexOf(u'\\')) + 1).toLower();
    name = name.normalized(QString::NormalizationForm_C);
    // Has to come before the check below, which knows ".jpg" alone for pictures.
    if (name.endsWith(QLatin1String(".jpeg")))
        name.chop(5), name += QLatin1String(".jpg");
    if (!name.endsWith(QLatin1String(".jpg")) && !isFilmField(name))
        return {};
    // Refuses a bare ".jpg" and hidden names. The length is counted in UTF-8 bytes, so 130 letters
    // "ą" make 260 and are refused.
    if (name.size() <= 4 || name.startsWith(u'.') || name.toUtf8().size() > 240)
        return {};
    for (const QChar c : name)
        if (c.unicode() < 32)
            return {};
    return name;
}

bool isFilmField(const QString& field) {
    return field.endsWith(QLatin1String(".wmv"), Qt::CaseInsensitive) ||
           field.endsWith(QLatin1String(".mp4"), Qt::CaseInsensitive);
}

namespace {

QString header(const QString& source, const QString& what) {
    return bankField(QStringLiteral("Kelvana - %1").arg(source)) + u',' + bankField(what);
}

} // namespace

QStringList basicLines(const Catalogue& catalogue, const Placement& placement,
                       const std::function<QString(int)>& mediaField, const QString& source,
                       Language language) {
    QStringList lines{header(source, QStringLiteral("pytania 1-%1").arg(placement.podstawowych))};
    for (int n = 1; n <= placement.podstawowych; ++n) {
        const int i = placement.basic[size_t(n)];
        const auto& q = catalogue.questions[size_t(i)];
        lines << bankField(q.texts(language).text) + u',' +
                     bankField(q.correct.trimmed().toUpper()) + u',' + bankField(mediaField(i)) +
                     u',' + bankField(q.points.trimmed());
    }
    return lines;
}

QStringList specialistLines(const Catalogue& catalogue, const Placement& placement,
                            const std::function<QString(int)>& mediaField, const QString& source,
                            Language language) {
    QStringList lines{header(source, QStringLiteral("kategoria %1, pytania %2-%3")
                                         .arg(placement.kategoria)
                                         .arg(placement.podstawowych + 1)
                                         .arg(placement.wszystkich))};
    // Starts at 1 for the same reason as the basic lines; line k carries bank number podstawowych
    // + k.
    for (size_t k = 1; k < placement.specialist.size(); ++k) {
        const int i = placement.specialist[k];
        const auto& q = catalogue.questions[size_t(i)];
        const QuestionTexts t = q.texts(language);
        lines << bankField(t.text) + u',' + bankField(t.answerA) + u',' + bankField(t.answerB) +
                     u',' + bankField(t.answerC) + u',' + bankField(q.correct.trimmed().toUpper()) +
                     u',' + bankField(mediaField(i)) + u',' + bankField(q.points.trimmed());
    }
    return lines;
}

QString numberingText(const Placement& placement, Language language) {
    QString text = QStringLiteral("# Numeracja pytań folderu programu (zapisana przez import "
                                  "katalogu)\n");
    text += QStringLiteral("kategoria=%1\n").arg(placement.kategoria);
    text += QStringLiteral("jezyk=%1\n").arg(languageCode(language));
    text += QStringLiteral("podstawowych=%1\n").arg(placement.podstawowych);
    text += QStringLiteral("wszystkich=%1\n").arg(placement.wszystkich);
    for (int slot = 1; slot <= exam::slotCount; ++slot)
        text += QStringLiteral("slot%1=%2-%3\n")
                    .arg(slot)
                    .arg(placement.ranges[size_t(slot)].low)
                    .arg(placement.ranges[size_t(slot)].high);
    return text;
}

QString officialNumbersText(const Catalogue& catalogue, const Placement& placement) {
    QString text;
    // Runs through the basic numbers and on into the specialist ones. simplified() turns a tab or
    // line break inside an official number into a space, which keeps two columns and one line per
    // number.
    for (int n = 1; n <= placement.wszystkich; ++n)
        text += QString::number(n) + u'\t' +
                catalogue.questions[size_t(placement.at(n))].number.simplified() + u'\n';
    return text;
}

QByteArray bankFileBytes(const QStringList& lines) {
    const QString text = lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
    QStringEncoder encoder("windows-1250");
    // The text is encoded and decoded again, and the bytes are used only if the same text comes
    // back. Polish and German letters survive this; Ukrainian Cyrillic does not, so such a file
    // becomes UTF-8.
    const QByteArray ansi = encoder.encode(text);
    QStringDecoder decoder("windows-1250");
    const QString back = decoder.decode(ansi);
    if (!encoder.hasError() && !decoder.hasError() && back == text)
        return ansi;
    return TextFile::encode(text, TextEncoding::Utf8Bom);
}

} // namespace catalogue
