// SPDX-License-Identifier: GPL-3.0-or-later
// The report template filler: the input up to its first NUL is the definition, the rest the
// value of every parameter. Values never bring markup into the report, and a definition without
// "{{" comes out as it went in.
#include "fuzzsupport.h"
#include "platform/reportengine.h"

#include <QHash>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes = fuzz::bytes(data, size);
    const qsizetype cut = bytes.indexOf('\0');
    const QString definition = QString::fromUtf8(cut < 0 ? bytes : bytes.left(cut));
    const QString value = cut < 0 ? QString() : QString::fromUtf8(bytes.mid(cut + 1));
    const QHash<QString, QString> parameters{{QStringLiteral("imie"), value},
                                             {QStringLiteral("wynik"), value},
                                             {QStringLiteral("p1"), value}};
    const QString filled = fillReportTemplate(definition, parameters);
    if (!definition.contains(u"{{"))
        fuzz::check(filled == definition, "a definition without parameters changed");
    const QString escaped = escapeHtml(value);
    fuzz::check(!escaped.contains(u'<') && !escaped.contains(u'>') && !escaped.contains(u'"'),
                "markup left in an escaped value");
    if (!value.isEmpty() && !definition.contains(u'<'))
        fuzz::check(filled.count(u'<') == 0, "a value brought markup into the report");
    return 0;
}
