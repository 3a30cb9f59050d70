#pragma once

#include <QString>
#include <QUrl>

// The maker's web site comes from the build: the CMake cache variable KELVANA_SITE
// (https://kelvana.example unless the build says otherwise).
#ifndef KELVANA_SITE
#define KELVANA_SITE "https://kelvana.example"
#endif

// What this edition of the trainer is.
namespace edition {

// The maker's web site, as a full address without a trailing slash.
inline const QString siteUrl = QStringLiteral(KELVANA_SITE);
// Its host part, as the window caption names it.
inline const QString siteAddress = QUrl(siteUrl).host();
inline const QString initialCaption = QStringLiteral("Kelvana 2013 - Zanbor - ") + siteAddress;

// Where the update pages are fetched from: the site above, unless the environment variable
// KELVANA_UPDATE_SITE names another (tests point it at a server on 127.0.0.1). Read here only.
inline QString updateSite() {
    const QString override = qEnvironmentVariable("KELVANA_UPDATE_SITE");
    return override.isEmpty() ? siteUrl : override;
}

} // namespace edition
