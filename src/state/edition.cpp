// SPDX-License-Identifier: GPL-3.0-or-later
#include "state/edition.h"

#include "site.h"

#include <QUrl>

namespace edition {

// Derives the site's host name, the window captions and the update source from the build setting
// KELVANA_SITE.
QString siteUrl() {
    return QStringLiteral(KELVANA_SITE);
}

QString siteAddress() {
    return QUrl(siteUrl()).host();
}

namespace {
// What the main window's caption begins with.
const QString captionStart = QStringLiteral("Kelvana 2013 - Zanbor - ");
} // namespace

QString initialCaption() {
    return captionStart + siteAddress();
}

QString categoryCaption(const QString& code) {
    return captionStart + QStringLiteral("Kategoria ") + code;
}

QString updateSite() {
    const QString override = qEnvironmentVariable("KELVANA_UPDATE_SITE");
    // A variable that is unset and one set to nothing both read as empty, so both fall back to the
    // built-in site.
    return override.isEmpty() ? siteUrl() : override;
}

} // namespace edition
