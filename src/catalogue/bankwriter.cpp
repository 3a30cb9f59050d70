#include "catalogue/bankwriter.h"

#include "bank/questionbank.h"
#include "platform/textfile.h"

#include <QRegularExpression>
#include <QStringDecoder>
#include <QStringEncoder>

namespace catalogue {

QString bankField(const QString& text) {
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|\r|\n"));
    QString field = text;
    field.replace(lineBreak, QStringLiteral(" "));
    // The bank's text ends at a NUL; an escaped one in the workbook becomes a blank.
    field.replace(QChar(u'\0'), u' ');
    field.replace(u'"', QStringLiteral("\"\""));
    return u'"' + field + u'"';
}

QString mediaFieldName(const QString& media) {
    QString name = media.trimmed();
    name = name.mid(std::max(name.lastIndexOf(u'/'), name.lastIndexOf(u'\\')) + 1).toLower();
    name = name.normalized(QString::NormalizationForm_C);
    if (name.endsWith(QLatin1String(".jpeg")))
        name.chop(5), name += QLatin1String(".jpg");
    if (!name.endsWith(QLatin1String(".jpg")) && !name.endsWith(QLatin1String(".wmv")) &&
        !name.endsWith(QLatin1String(".mp4")))
        return {};
    if (name.size() <= 4 || name.startsWith(u'.') || name.toUtf8().size() > 240)
        return {};
    for (const QChar c : name)
        if (c.unicode() < 32)
            return {};
    return name;
}

namespace {

QString header(const QString& source, const QString& what) {
    return bankField(QStringLiteral("Kelvana - %1").arg(source)) + u',' + bankField(what);
}

} // namespace

QStringList basicLines(const Catalogue& catalogue, const Placement& placement,
                       const std::function<QString(int)>& mediaField, const QString& source) {
    QStringList lines{header(source, QStringLiteral("pytania 1-%1").arg(bank::wspolnych))};
    for (int n = 1; n <= bank::wspolnych; ++n) {
        const int i = placement.basic[n];
        const auto& q = catalogue.questions[i];
        lines << bankField(q.text) + u',' + bankField(q.correct.trimmed().toUpper()) + u',' +
                     bankField(mediaField(i)) + u',' + bankField(q.points.trimmed());
    }
    return lines;
}

QStringList specialistLines(const Catalogue& catalogue, const Placement& placement,
                            const std::function<QString(int)>& mediaField, const QString& source) {
    const int total = bank::wspolnych + int(placement.specialist.size()) - 1;
    QStringList lines{header(source, QStringLiteral("kategoria %1, pytania %2-%3")
                                         .arg(placement.kategoria)
                                         .arg(bank::wspolnych + 1)
                                         .arg(total))};
    for (size_t k = 1; k < placement.specialist.size(); ++k) {
        const int i = placement.specialist[k];
        const auto& q = catalogue.questions[i];
        lines << bankField(q.text) + u',' + bankField(q.answerA) + u',' + bankField(q.answerB) +
                     u',' + bankField(q.answerC) + u',' + bankField(q.correct.trimmed().toUpper()) +
                     u',' + bankField(mediaField(i)) + u',' + bankField(q.points.trimmed());
    }
    return lines;
}

QByteArray bankFileBytes(const QStringList& lines) {
    const QString text = lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
    QStringEncoder encoder("windows-1250");
    const QByteArray ansi = encoder.encode(text);
    QStringDecoder decoder("windows-1250");
    const QString back = decoder.decode(ansi);
    if (!encoder.hasError() && !decoder.hasError() && back == text)
        return ansi;
    return TextFile::encode(text, TextEncoding::Utf8Bom);
}

} // namespace catalogue
