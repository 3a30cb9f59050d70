// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/errors.h"

#include <QString>

// The rules both update checks share: where the update pages are and how a page's title is
// compared with a version number.
namespace updatecheck {

// The fixed paths of the two update pages on the maker's site.
inline const QString startupPage = QStringLiteral("/updates/twersja10c.html");
inline const QString windowPage = QStringLiteral("/updates/twersja20c.html");

// The version the start-up check compares with, and the program's own version (`wersja`).
inline constexpr int startupVersion = 10;
inline constexpr int programVersion = 20;

// The site address followed by the page path ("https://kelvana.example" + "/updates/...").
QString pageAddress(const QString& site, const QString& path);

// The title converted to a floating-point number: decimal digits with an optional sign, one
// decimal separator ('.' or ',') and an optional exponent. Anything else raises
// TitleConvertError, which the general error handler shows.
double titleNumber(const QString& title);

// The title and the version compared as numbers ("20" equals 20, "21" differs).
bool sameVersion(const QString& title, int version);

} // namespace updatecheck

// A title that cannot be read as a number.
class TitleConvertError : public KelvanaError {
public:
    explicit TitleConvertError(const QString& title);
};
