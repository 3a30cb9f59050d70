// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The languages of the examination: the catalogue's own texts (Polish) and its translations.
namespace catalogue {

enum class Language { Pl, En, De, Uk };
inline constexpr int translationCount = 3; // En, De, Uk

// "pl", "en", "de", "uk".
inline QString languageCode(Language language) {
    switch (language) {
    case Language::En:
        return QStringLiteral("en");
    case Language::De:
        return QStringLiteral("de");
    case Language::Uk:
        return QStringLiteral("uk");
    case Language::Pl:
        break;
    }
    return QStringLiteral("pl");
}

// The language of a code; false for any other code.
inline bool languageFromCode(const QString& code, Language* language) {
    for (const Language l : {Language::Pl, Language::En, Language::De, Language::Uk})
        if (code == languageCode(l)) {
            *language = l;
            return true;
        }
    return false;
}

// "polski", "angielski", "niemiecki", "ukraiński".
inline QString languageName(Language language) {
    switch (language) {
    case Language::En:
        return QStringLiteral("angielski");
    case Language::De:
        return QStringLiteral("niemiecki");
    case Language::Uk:
        return QStringLiteral("ukraiński");
    case Language::Pl:
        break;
    }
    return QStringLiteral("polski");
}

} // namespace catalogue
