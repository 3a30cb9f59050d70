// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "catalogue/language.h"
#include "catalogue/workbook.h"

#include <QByteArray>
#include <QString>
#include <array>
#include <vector>

// The catalogue's questions as the workbook states them, before any judgement.
namespace catalogue {

// A question's texts in one language.
struct QuestionTexts {
    QString text, answerA, answerB, answerC;
};

struct CatalogueQuestion {
    int row = 0;    // sheet row, for messages
    QString number; // "Numer pytania": the question's lasting identity
    QString text, answerA, answerB, answerC;
    QString correct;    // "Poprawna odp"
    QString media;      // "Media"
    QString scope;      // "Zakres struktury"
    QString points;     // "Liczba punktów"
    QString categories; // "Kategorie"
    // The translations' columns ("Pytanie ENG", "Odpowiedź A [EN]", ...), empty where the sheet
    // has none; English, German, Ukrainian in this order.
    std::array<QuestionTexts, translationCount> translations;

    // Whether the row is translated into `language` (Polish always is): the question's text
    // and, for a question with answers, all three answers.
    bool hasLanguage(Language language) const;
    // The texts in `language`, the Polish ones where the row has no translation.
    QuestionTexts texts(Language language) const;
};

struct Catalogue {
    QString sheetName;
    int rowsRead = 0; // rows below the header holding a question number or a question
    std::vector<CatalogueQuestion> questions;
};

// A header as compared: blanks trimmed and collapsed, lower case, diacritics dropped
// ("  Liczba  PUNKTÓW " -> "liczba punktow").
QString headerKey(const QString& header);

// Which translation column a header names: the language and the field (0 the question, 1-3
// answers A-C), or false. "Pytanie ENG", "Odpowiedź A [EN]", "Odp B DE", "[UA] Pytanie", ...
bool translationHeader(const QString& header, Language* language, int* field);

// Reads the catalogue sheet of a workbook. Columns are found by their header names in the first
// non-blank row; ImportError naming the missing ones when the sheet lacks any. Rows holding
// neither a question number nor a question (the row counter alone) are passed over.
Catalogue readCatalogue(const QByteArray& xlsx, const QString& label);

} // namespace catalogue
