#pragma once

#include <QString>

// What this edition of the trainer is.
namespace edition {

inline const QString siteAddress = QStringLiteral("kelvana.example");
inline const QString initialCaption = QStringLiteral("Kelvana 2013 - Zanbor - ") + siteAddress;

} // namespace edition
