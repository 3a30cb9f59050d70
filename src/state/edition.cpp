// SPDX-License-Identifier: GPL-3.0-or-later
#include "state/edition.h"

#include "site.h"

#include <QUrl>

namespace edition {

QString siteUrl() {
    return QStringLiteral(KELVANA_SITE);
}

QString siteAddress() {
    return QUrl(siteUrl()).host();
}

QString initialCaption() {
    return QStringLiteral("Kelvana 2013 - Zanbor - ") + siteAddress();
}

QString updateSite() {
    const QString override = qEnvironmentVariable("KELVANA_UPDATE_SITE");
    return override.isEmpty() ? siteUrl() : override;
}

} // namespace edition
