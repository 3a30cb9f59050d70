// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/pdfinfo.h"

#include <QRegularExpression>

namespace pdfinfo {

namespace {

// A PDF text string: UTF-16BE with its byte order mark, in hexadecimal (any text is safe).
QByteArray textString(const QString& text) {
    QByteArray utf16("\xFE\xFF", 2);
    for (QChar c : text) {
        utf16 += char(c.unicode() >> 8);
        utf16 += char(c.unicode() & 0xff);
    }
    return '<' + utf16.toHex().toUpper() + '>';
}

// A PDF date ("D:20130119140509+01'00'").
QByteArray date(const QDateTime& at) {
    const int offset = at.offsetFromUtc();
    const int minutes = std::abs(offset) / 60;
    return "D:" + at.toString(QStringLiteral("yyyyMMddHHmmss")).toLatin1() +
           (offset < 0 ? '-' : '+') +
           QStringLiteral("%1'%2'")
               .arg(minutes / 60, 2, 10, QLatin1Char('0'))
               .arg(minutes % 60, 2, 10, QLatin1Char('0'))
               .toLatin1();
}

} // namespace

bool setDocumentInfo(QByteArray& pdf, const DocumentInfo& info) {
    // The last trailer and the cross-reference section it ends.
    const qsizetype startxref = pdf.lastIndexOf("startxref");
    const qsizetype trailer = pdf.lastIndexOf("trailer", startxref);
    if (startxref < 0 || trailer < 0)
        return false;
    static const QRegularExpression offsetPattern(QStringLiteral("^startxref\\s+(\\d+)"));
    const QRegularExpressionMatch offset =
        offsetPattern.match(QString::fromLatin1(pdf.mid(startxref, 40)));
    const QString dictionary = QString::fromLatin1(pdf.mid(trailer, startxref - trailer));
    static const QRegularExpression sizePattern(QStringLiteral("/Size\\s+(\\d+)"));
    static const QRegularExpression rootPattern(QStringLiteral("/Root\\s+(\\d+\\s+\\d+\\s+R)"));
    static const QRegularExpression infoPattern(QStringLiteral("/Info\\s+(\\d+)\\s+\\d+\\s+R"));
    const QRegularExpressionMatch size = sizePattern.match(dictionary);
    const QRegularExpressionMatch root = rootPattern.match(dictionary);
    const QRegularExpressionMatch oldInfo = infoPattern.match(dictionary);
    static const QRegularExpression idPattern(QStringLiteral("/ID\\s*\\[[^\\]]*\\]"));
    const QRegularExpressionMatch id = idPattern.match(dictionary);
    if (!offset.hasMatch() || !size.hasMatch() || !root.hasMatch())
        return false;
    // The information dictionary keeps its object number where it had one; else it is a new one.
    const qint64 objects = size.captured(1).toLongLong();
    const qint64 number = oldInfo.hasMatch() ? oldInfo.captured(1).toLongLong() : objects;

    QByteArray update;
    if (!pdf.endsWith('\n'))
        update += '\n';
    const qsizetype objectAt = pdf.size() + update.size();
    update += QByteArray::number(number) + " 0 obj\n<<\n";
    update += "/Title " + textString(info.title) + '\n';
    update += "/Author " + textString(info.author) + '\n';
    update += "/Creator " + textString(info.creator) + '\n';
    update += "/Producer " + textString(info.producer) + '\n';
    update += "/CreationDate (" + date(info.created) + ")\n";
    update += ">>\nendobj\n";
    const qsizetype xrefAt = pdf.size() + update.size();
    update += "xref\n" + QByteArray::number(number) + " 1\n" +
              QByteArray::number(objectAt).rightJustified(10, '0') + " 00000 n \n";
    update += "trailer\n<<\n/Size " + QByteArray::number(std::max(objects, number + 1)) +
              "\n/Info " + QByteArray::number(number) + " 0 R\n/Root " +
              root.captured(1).toLatin1() + '\n' +
              (id.hasMatch() ? id.captured(0).toLatin1() + '\n' : QByteArray()) + "/Prev " +
              offset.captured(1).toLatin1() + "\n>>\nstartxref\n" + QByteArray::number(xrefAt) +
              "\n%%EOF\n";
    pdf += update;
    return true;
}

} // namespace pdfinfo
