// SPDX-License-Identifier: GPL-3.0-or-later
#include "catalogue/catalogue.h"

#include "catalogue/importerror.h"

#include <QStringList>
#include <array>

namespace catalogue {
namespace {

// Reads the catalogue sheet row by row into CatalogueQuestion values and later hands out their
// texts by language. readCatalogue() gives readCatalogueSheet() a callback: the first non-blank
// row fixes which column holds what, and the rows after it become questions. Headers are compared
// through headerKey(), and translated ones are taken apart by translationHeader(). Translations
// sit in an array by translationIndex(), which the reader and texts() share. A missing required
// column, an empty sheet or too many rows ends the reading with ImportError.
constexpr int maxQuestions = 100'000;

// The values index both headerNames and the column array in readCatalogue(), so a new column needs
// its name at the same position there. ColumnCount stays last, as it sizes both.
enum Column {
    Number,
    Text,
    AnswerA,
    AnswerB,
    AnswerC,
    Correct,
    Media,
    Scope,
    Points,
    Categories,
    ColumnCount
};

// The header names, as written in the catalogue.
const std::array<QString, ColumnCount> headerNames{
    QStringLiteral("Numer pytania"),  QStringLiteral("Pytanie"),
    QStringLiteral("Odpowiedź A"),    QStringLiteral("Odpowiedź B"),
    QStringLiteral("Odpowiedź C"),    QStringLiteral("Poprawna odp"),
    QStringLiteral("Media"),          QStringLiteral("Zakres struktury"),
    QStringLiteral("Liczba punktów"), QStringLiteral("Kategorie"),
};

// The header's words: its key with brackets and punctuation as blanks.
QStringList headerWords(const QString& header) {
    // "Odpowiedź A [EN]" becomes "odpowiedz a [en]", then the words "odpowiedz", "a", "en".
    QString key = headerKey(header);
    for (QChar& c : key)
        if (!c.isLetterOrNumber())
            c = u' ';
    return key.split(u' ', Qt::SkipEmptyParts);
}

// Polish has no place in the translations array, so callers must rule it out before using this
// index.
int translationIndex(Language language) {
    return int(language) - 1;
}

} // namespace

bool CatalogueQuestion::hasLanguage(Language language) const {
    if (language == Language::Pl)
        return true;
    const QuestionTexts& t = translations[size_t(translationIndex(language))];
    if (t.text.trimmed().isEmpty())
        return false;
    // Whether answers are needed is judged by the Polish row: one Polish answer is enough to
    // require all three translated. With A and B translated and C blank the row counts as
    // untranslated.
    const bool withAnswers = !answerA.trimmed().isEmpty() || !answerB.trimmed().isEmpty() ||
                             !answerC.trimmed().isEmpty();
    return !withAnswers || (!t.answerA.trimmed().isEmpty() && !t.answerB.trimmed().isEmpty() &&
                            !t.answerC.trimmed().isEmpty());
}

QuestionTexts CatalogueQuestion::texts(Language language) const {
    // All or nothing: a partly translated row gives the Polish texts throughout, never a mix.
    // Polish is tested first because hasLanguage() is true for it although it has no translation
    // entry.
    if (language != Language::Pl && hasLanguage(language))
        return translations[size_t(translationIndex(language))];
    return {text, answerA, answerB, answerC};
}

bool translationHeader(const QString& header, Language* language, int* field) {
    QStringList words = headerWords(header);
    // One word must name the language and at least one the field. This also keeps last() and
    // first() off an empty list.
    if (words.size() < 2)
        return false;
    auto languageOf = [](const QString& word, Language* l) {
        if (word == u"en" || word == u"eng")
            *l = Language::En;
        else if (word == u"d" || word == u"de")
            *l = Language::De;
        else if (word == u"ua" || word == u"uk")
            *l = Language::Uk;
        else
            return false;
        return true;
    };
    Language l;
    // The language may stand at either end, the last word being tried first. "Odp B DE" loses "de"
    // and leaves "odp b", field 2. "Odpowiedź D" does read as German, but the remaining
    // "odpowiedz" matches no name below.
    if (languageOf(words.last(), &l))
        words.removeLast();
    else if (languageOf(words.first(), &l))
        words.removeFirst();
    else
        return false;
    const QString rest = words.join(u' ');
    // Indexed by field number. The names are written as headerKey() leaves them, without
    // diacritics, and must match the remaining words exactly.
    static const QStringList names[] = {
        {QStringLiteral("pytanie"), QStringLiteral("tresc pytania")},
        {QStringLiteral("odpowiedz a"), QStringLiteral("odp a")},
        {QStringLiteral("odpowiedz b"), QStringLiteral("odp b")},
        {QStringLiteral("odpowiedz c"), QStringLiteral("odp c")},
    };
    for (int f = 0; f < 4; ++f)
        if (names[f].contains(rest)) {
            *language = l;
            *field = f;
            return true;
        }
    return false;
}

QString headerKey(const QString& header) {
    QString out;
    // Lower case comes first, so that "Ł" is caught as "ł" below. The decomposed form splits "ó"
    // into "o" and an accent, which the loop drops as a non-spacing mark.
    for (const QChar c : header.simplified().toLower().normalized(QString::NormalizationForm_D)) {
        if (c.category() == QChar::Mark_NonSpacing)
            continue;
        out += c == u'ł' ? QChar(u'l') : c; // ł has no decomposition
    }
    return out;
}

Catalogue readCatalogue(const QByteArray& xlsx, const QString& label) {
    Catalogue catalogue;
    std::array<int, ColumnCount> column;
    // -1 means not found yet; 0 is a valid column.
    column.fill(-1);
    // Column of each translated field, by language and field.
    std::array<std::array<int, 4>, translationCount> translated;
    for (auto& t : translated)
        t.fill(-1);
    bool haveHeader = false;
    catalogue.sheetName = readCatalogueSheet(xlsx, label, [&](const SheetRow& row) {
        if (!haveHeader) {
            if (row.blank())
                return;
            haveHeader = true;
            for (const auto& [c, text] : row.cells) {
                const QString key = headerKey(text);
                // The first column with a given name wins; a later duplicate is ignored.
                for (int i = 0; i < ColumnCount; ++i)
                    if (column[i] < 0 && key == headerKey(headerNames[i]))
                        column[i] = c;
                Language language;
                int field = 0;
                if (translationHeader(text, &language, &field)) {
                    int& slot = translated[size_t(translationIndex(language))][size_t(field)];
                    if (slot < 0)
                        slot = c;
                }
            }
            // Gathers every missing name for one message. Translation columns are optional and are
            // not checked here.
            QStringList missing;
            for (int i = 0; i < ColumnCount; ++i)
                if (column[i] < 0)
                    missing << QStringLiteral("\"%1\"").arg(headerNames[i]);
            if (!missing.isEmpty())
                throw ImportError(QStringLiteral("W pliku \"%1\" brak kolumn katalogu pytań: %2. "
                                                 "Czy to na pewno katalog pytań egzaminacyjnych?")
                                      .arg(label, missing.join(QStringLiteral(", "))));
            return;
        }
        CatalogueQuestion q;
        q.row = row.number;
        q.number = row.cell(column[Number]).trimmed();
        q.text = row.cell(column[Text]);
        // Skipped before rowsRead is raised. A row with just a number or just a question is kept
        // for later steps to judge.
        if (q.number.isEmpty() && q.text.trimmed().isEmpty())
            return;
        q.answerA = row.cell(column[AnswerA]);
        q.answerB = row.cell(column[AnswerB]);
        q.answerC = row.cell(column[AnswerC]);
        q.correct = row.cell(column[Correct]);
        q.media = row.cell(column[Media]);
        q.scope = row.cell(column[Scope]);
        q.points = row.cell(column[Points]);
        q.categories = row.cell(column[Categories]);
        for (int l = 0; l < translationCount; ++l) {
            const auto& at = translated[size_t(l)];
            auto& t = q.translations[size_t(l)];
            // A translation column the sheet lacks leaves its field empty, so hasLanguage()
            // reports the row as untranslated, and row.cell() is not asked for column -1.
            t.text = at[0] >= 0 ? row.cell(at[0]) : QString();
            t.answerA = at[1] >= 0 ? row.cell(at[1]) : QString();
            t.answerB = at[2] >= 0 ? row.cell(at[2]) : QString();
            t.answerC = at[3] >= 0 ? row.cell(at[3]) : QString();
        }
        // The catalogue has a few thousand questions; this bounds the memory a sheet can take.
        if (++catalogue.rowsRead > maxQuestions)
            throw ImportError(QStringLiteral("Plik \"%1\" ma ponad %2 pytań; to nie jest katalog "
                                             "pytań egzaminacyjnych.")
                                  .arg(label)
                                  .arg(maxQuestions));
        // Each counted row is stored, so rowsRead equals the number of questions when reading
        // ends. Placement and notes refer to questions by their index in this vector.
        catalogue.questions.push_back(std::move(q));
    });
    // Reached when all rows were blank. A sheet with a header alone passes and gives no questions.
    if (!haveHeader)
        throw ImportError(QStringLiteral("Arkusz pliku \"%1\" jest pusty.").arg(label));
    return catalogue;
}

} // namespace catalogue
