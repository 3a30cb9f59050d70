// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/updatecheck.h"

#include <QRegularExpression>

namespace updatecheck {

// The page paths begin with a slash, so trailing ones are cut from the site: "host//" and
// "/updates/x" give "host/updates/x".
QString pageAddress(const QString& site, const QString& path) {
    QString base = site;
    while (base.endsWith(u'/'))
        base.chop(1);
    return base + path;
}

double titleNumber(const QString& title) {
    static const QRegularExpression number(
        QStringLiteral("^[+-]?(\\d+([.,]\\d*)?|[.,]\\d+)([eE][+-]?\\d+)?$"));
    if (!number.match(title).hasMatch())
        throw TitleConvertError(title);
    QString text = title;
    text.replace(u',', u'.');
    bool ok = false;
    const double value = text.toDouble(&ok);
    // Digits in the right form can still overflow: "1e999" passes the pattern but fails here.
    if (!ok)
        throw TitleConvertError(title);
    return value;
}

bool sameVersion(const QString& title, int version) {
    return titleNumber(title) == version;
}

} // namespace updatecheck

TitleConvertError::TitleConvertError(const QString& title)
    : KelvanaError(QStringLiteral("'%1' nie jest poprawną liczbą zmiennoprzecinkową").arg(title)) {}
