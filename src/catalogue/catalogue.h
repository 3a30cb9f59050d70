#pragma once

#include "catalogue/workbook.h"

#include <QByteArray>
#include <QString>
#include <vector>

// The catalogue's questions as the workbook states them, before any judgement.
namespace catalogue {

struct CatalogueQuestion {
    int row = 0;    // sheet row, for messages
    QString number; // "Numer pytania": the question's lasting identity
    QString text, answerA, answerB, answerC;
    QString correct;    // "Poprawna odp"
    QString media;      // "Media"
    QString scope;      // "Zakres struktury"
    QString points;     // "Liczba punktów"
    QString categories; // "Kategorie"
};

struct Catalogue {
    QString sheetName;
    int rowsRead = 0; // rows below the header holding a question number or a question
    std::vector<CatalogueQuestion> questions;
};

// A header as compared: blanks trimmed and collapsed, lower case, diacritics dropped
// ("  Liczba  PUNKTÓW " -> "liczba punktow").
QString headerKey(const QString& header);

// Reads the catalogue sheet of a workbook. Columns are found by their header names in the first
// non-blank row; ImportError naming the missing ones when the sheet lacks any. Rows holding
// neither a question number nor a question (the row counter alone) are passed over.
Catalogue readCatalogue(const QByteArray& xlsx, const QString& label);

} // namespace catalogue
