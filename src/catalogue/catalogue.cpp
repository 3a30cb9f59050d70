#include "catalogue/catalogue.h"

#include "catalogue/importerror.h"

#include <QStringList>
#include <array>

namespace catalogue {
namespace {

constexpr int maxQuestions = 100'000;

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

} // namespace

QString headerKey(const QString& header) {
    QString out;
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
    column.fill(-1);
    bool haveHeader = false;
    catalogue.sheetName = readCatalogueSheet(xlsx, label, [&](const SheetRow& row) {
        if (!haveHeader) {
            if (row.blank())
                return;
            haveHeader = true;
            for (const auto& [c, text] : row.cells) {
                const QString key = headerKey(text);
                for (int i = 0; i < ColumnCount; ++i)
                    if (column[i] < 0 && key == headerKey(headerNames[i]))
                        column[i] = c;
            }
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
        // The catalogue has a few thousand questions; this bounds the memory a sheet can take.
        if (++catalogue.rowsRead > maxQuestions)
            throw ImportError(QStringLiteral("Plik \"%1\" ma ponad %2 pytań; to nie jest katalog "
                                             "pytań egzaminacyjnych.")
                                  .arg(label)
                                  .arg(maxQuestions));
        catalogue.questions.push_back(std::move(q));
    });
    if (!haveHeader)
        throw ImportError(QStringLiteral("Arkusz pliku \"%1\" jest pusty.").arg(label));
    return catalogue;
}

} // namespace catalogue
