// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// What this edition of the trainer is.
namespace edition {

// The maker's web site, as a full address without a trailing slash: the build setting
// KELVANA_SITE (https://kelvana.example unless the build says otherwise).
QString siteUrl();
// Its host part, as the window caption names it.
QString siteAddress();
// The title of the program's own boxes and small windows.
inline const QString title = QStringLiteral("Kelvana");
// The main window's caption before a category is chosen.
QString initialCaption();
// The main window's caption once category `code` is chosen ("Kelvana 2013 - Zanbor - Kategoria C").
QString categoryCaption(const QString& code);

// Where the update pages are fetched from: the site above, unless the environment variable
// KELVANA_UPDATE_SITE names another (tests point it at a server on 127.0.0.1). Read here only.
QString updateSite();

} // namespace edition
