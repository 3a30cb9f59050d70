// SPDX-License-Identifier: GPL-3.0-or-later
#include "catalogue/folderfiles.h"

#include "catalogue/bankwriter.h"
#include "catalogue/importerror.h"

#include "bank/questionbank.h"
#include "platform/errors.h"

#include <QFile>
#include <cerrno>

namespace catalogue {
namespace {

// "1 pytanie", "3 pytania", "5 pytań", "22 pytania".
QString questionCount(int n) {
    // The last two digits are needed because 12 to 14 are exceptions: 22 gives "22 pytania", but
    // 112 has tens 12 and gives "112 pytań". 21 also takes "pytań", since only n == 1 is singular.
    const int ones = n % 10, tens = n % 100;
    const char* word = n == 1                                               ? "pytanie"
                       : ones >= 2 && ones <= 4 && (tens < 12 || tens > 14) ? "pytania"
                                                                            : "pytań";
    return QStringLiteral("%1 %2").arg(n).arg(QString::fromUtf8(word));
}

QString kindName(Kind kind) {
    return kind == Kind::Basic ? QStringLiteral("podstawowe") : QStringLiteral("specjalistyczne");
}

// The sheet row is given even beside a number, so the question can be found in the workbook when
// its number is blank or occurs twice.
QString numberOf(const CatalogueQuestion& q) {
    return q.number.isEmpty() ? QStringLiteral("(wiersz %1)").arg(q.row)
                              : QStringLiteral("%1 (wiersz %2)").arg(q.number).arg(q.row);
}

} // namespace

// Replaces any file of that name. QFile buffers its writes, so without flush() a full disk might
// show only when the file closes, where nobody would see the error. flush() hands the bytes to the
// system but does not force them onto the disk.
void writeFolderFile(const QString& folder, const QString& fileName, const QByteArray& bytes) {
    QFile file(folder + u'/' + fileName);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.flush())
        throw ImportError(QStringLiteral("Nie można zapisać pliku \"%1\": %2.")
                              .arg(file.fileName(), systemErrorText(errno)));
}

// Writes everything the folder needs apart from media and the report. All the files come from one
// placement, so a bank number means the same question in each of them. The first failed write
// throws and leaves the earlier files behind, so the caller has to deal with a half-filled folder.
void writeBankFiles(const QString& root, const ImportFacts& facts,
                    const std::function<QString(int)>& mediaField, int questions) {
    const QString date = facts.when.toString(QStringLiteral("dd.MM.yyyy"));
    // Goes into the header line of each bank file.
    const QString source = QStringLiteral("katalog pytań egzaminacyjnych %1, zaimportowany %2")
                               .arg(facts.workbookName, date);
    const QString specialistFile = bank::specialistFileName(facts.placement.kategoria);
    writeFolderFile(root, bank::basicFileName,
                    bankFileBytes(basicLines(facts.catalogue, facts.placement, mediaField, source,
                                             facts.language)));
    writeFolderFile(root, specialistFile,
                    bankFileBytes(specialistLines(facts.catalogue, facts.placement, mediaField,
                                                  source, facts.language)));
    // A translated import also keeps the Polish texts, in files with the prefix "pl-". The
    // language argument is left out there and defaults to Polish. Placement and media fields are
    // the same, so line k of a "pl-" file is the same question as line k of the translated one.
    if (facts.language != Language::Pl) {
        writeFolderFile(
            root, QStringLiteral("pl-") + bank::basicFileName,
            bankFileBytes(basicLines(facts.catalogue, facts.placement, mediaField, source)));
        writeFolderFile(
            root, QStringLiteral("pl-") + specialistFile,
            bankFileBytes(specialistLines(facts.catalogue, facts.placement, mediaField, source)));
    }
    // This file and the two after it are always UTF-8 without a byte-order mark; only the bank
    // files go through bankFileBytes().
    writeFolderFile(root, numberingFileName,
                    numberingText(facts.placement, facts.language).toUtf8());
    writeFolderFile(root, officialNumbersFileName,
                    officialNumbersText(facts.catalogue, facts.placement).toUtf8());
    // One "key=value" a line, so a line feed in the workbook's name, which Linux file names may
    // hold, becomes a space; otherwise it would start a false line.
    writeFolderFile(root, aboutFileName,
                    QStringLiteral("skoroszyt=%1\nskrot=%2\nkategoria=%3\njezyk=%4\n"
                                   "data=%5\npytan=%6\n")
                        .arg(QString(facts.workbookName).replace(u'\n', u' '), facts.digest,
                             facts.placement.kategoria, languageCode(facts.language), date)
                        .arg(questions)
                        .toUtf8());
}

// Builds the report from top to bottom: source, counts, groups, then the lists of questions with
// their reasons. Counts of the import's outcome come from `result`, the lists from `facts`, and
// nothing here compares the two, so the caller must fill both from the same run.
QString reportText(const ImportFacts& facts, const ImportResult& result) {
    QString text;
    auto line = [&](const QString& l) { text += l + u'\n'; };
    // note.question is an index into the catalogue's questions, not a bank number. An empty list
    // still prints its title with "brak", so the reader sees that the check found nothing.
    auto notes = [&](const QString& title, const std::vector<Note>& list) {
        line(QString());
        line(title);
        for (const auto& note : list)
            line(QStringLiteral("  %1: %2")
                     .arg(numberOf(facts.catalogue.questions[size_t(note.question)]), note.reason));
        if (list.empty())
            line(QStringLiteral("  brak"));
    };
    line(QStringLiteral("Raport importu katalogu pytań egzaminacyjnych"));
    line(QString());
    line(QStringLiteral("Plik katalogu: %1").arg(facts.workbookName));
    line(QStringLiteral("SHA-256: %1").arg(facts.digest));
    line(QStringLiteral("Arkusz: %1").arg(facts.catalogue.sheetName));
    line(QStringLiteral("Media: %1").arg(facts.mediaName));
    line(QStringLiteral("Data importu: %1")
             .arg(facts.when.toString(QStringLiteral("dd.MM.yyyy HH:mm"))));
    line(QStringLiteral("Kategoria: %1").arg(facts.placement.kategoria));
    line(QStringLiteral("Język: %1").arg(languageName(facts.language)));
    line(QString());
    line(QStringLiteral("Pytań w katalogu: %1").arg(facts.catalogue.rowsRead));
    line(QStringLiteral("Pytań innych kategorii (pominięte): %1")
             .arg(facts.placement.otherCategories));
    // Only other categories are subtracted, so questions left out for errors still count: 3000
    // rows with 1200 of other categories give 1800, even if 5 of those were left out.
    line(QStringLiteral("Pytań kategorii %1: %2")
             .arg(facts.placement.kategoria)
             .arg(facts.catalogue.rowsRead - facts.placement.otherCategories));
    // The two counts in brackets are of bank numbers, so a question repeated to fill its group
    // counts once for each number it holds.
    line(QStringLiteral("Zaimportowanych pytań: %1 (podstawowych %2, specjalistycznych %3)")
             .arg(result.questionsImported)
             .arg(facts.placement.podstawowych)
             .arg(facts.placement.wszystkich - facts.placement.podstawowych));
    line(QStringLiteral("Pominiętych pytań (błędy w katalogu): %1").arg(result.leftOut));
    line(QStringLiteral("Pytań bez pliku mediów, którego brak lub nie da się odczytać: %1")
             .arg(result.missingMedia));
    line(QStringLiteral("Pytań z plikiem mediów, którego rodzaju program nie pokazuje: %1")
             .arg(result.unsupportedMedia));
    if (facts.language != Language::Pl)
        line(QStringLiteral("Pytań bez tłumaczenia (po polsku): %1").arg(result.untranslated));
    line(QStringLiteral("Obrazów: %1, filmów: %2").arg(result.pictures).arg(result.films));
    line(QString());
    line(QStringLiteral("Grupy pytań (rodzaj, punkty: pytań / pozycji egzaminu; numery):"));
    // Exam slots count from 1, and each group takes the next g.positions of them. The groups must
    // therefore stand in the same order as the slots, or the numbers printed would belong to
    // another group.
    int slot = 1;
    for (const auto& g : facts.placement.groups) {
        const int first = facts.placement.ranges[size_t(slot)].low;
        // Moves to the next group's first slot before the line is built, so slot - 1 is this
        // group's last. A first group of 10 positions takes low from slot 1 and high from slot 10,
        // and the next one starts at 11.
        slot += g.positions;
        line(QStringLiteral("  %1, %2 pkt: %3 / %4; numery %5-%6%7")
                 .arg(kindName(g.kind))
                 .arg(g.points)
                 .arg(g.questions)
                 .arg(g.positions)
                 .arg(first)
                 .arg(facts.placement.ranges[size_t(slot - 1)].high)
                 .arg(g.repeats ? QStringLiteral("; za mało pytań, %1 powtórzonych").arg(g.repeats)
                                : QString()));
    }
    notes(QStringLiteral("Pytania pominięte (błędy w katalogu):"), facts.placement.leftOut);
    // Unlike the lists made by notes(), this section is left out entirely when no question is
    // repeated.
    if (!facts.placement.repeated.empty()) {
        line(QString());
        line(QStringLiteral("Pytania powtórzone, bo grupa ma mniej pytań niż pozycji egzaminu "
                            "(numer pytania: numery w programie):"));
        for (const auto& r : facts.placement.repeated) {
            // Joins all bank numbers the question was given, so a learner who meets it under two
            // numbers can tell it is one question.
            QStringList numbers;
            for (const int n : r.numbers)
                numbers << QString::number(n);
            line(QStringLiteral("  %1: %2")
                     .arg(numberOf(facts.catalogue.questions[size_t(r.question)]),
                          numbers.join(QStringLiteral(", "))));
        }
    }
    notes(QStringLiteral("Pytania bez mediów, bo pliku brak albo nie da się go odczytać:"),
          facts.mediaNotes);
    notes(QStringLiteral("Pytania bez mediów, bo program nie pokazuje plików tego rodzaju:"),
          facts.otherKindNotes);
    // These notes are about files, not questions, so they are printed as they stand; notes() would
    // need a question index.
    line(QString());
    line(QStringLiteral("Uwagi o plikach mediów:"));
    for (const QString& note : facts.mediaFileNotes)
        line(QStringLiteral("  ") + note);
    if (facts.mediaFileNotes.isEmpty())
        line(QStringLiteral("  brak"));
    if (facts.language != Language::Pl)
        notes(QStringLiteral("Pytania bez tłumaczenia na język %1 (zostają po polsku):")
                  .arg(languageName(facts.language)),
              facts.untranslated);
    return text;
}

// The first sentence and the report's path are always there; the sentences between appear only for
// counts above zero, each on its own line. An import without problems thus gives two lines.
QString summaryText(const ImportFacts& facts, const ImportResult& result,
                    const QString& reportPath) {
    QStringList summary{
        QStringLiteral("Zaimportowano %1 kategorii %2 (język %3): obrazów %4, filmów %5.")
            .arg(questionCount(result.questionsImported), facts.placement.kategoria,
                 languageName(facts.language))
            .arg(result.pictures)
            .arg(result.films)};
    if (result.leftOut)
        summary << QStringLiteral("Pominięto %1 z błędami w katalogu (powody w raporcie).")
                       .arg(questionCount(result.leftOut));
    if (result.missingMedia)
        summary << QStringLiteral("%1 bez obrazu lub filmu, bo pliku nie ma w mediach albo nie "
                                  "da się go odczytać.")
                       .arg(questionCount(result.missingMedia));
    if (result.unsupportedMedia)
        summary << QStringLiteral("%1 bez obrazu lub filmu, bo program nie pokazuje plików tego "
                                  "rodzaju.")
                       .arg(questionCount(result.unsupportedMedia));
    // Tests the count alone, where the report tests the language, so the count has to be 0 for a
    // Polish import.
    if (result.untranslated)
        summary << QStringLiteral("%1 bez tłumaczenia, zostaje po polsku.")
                       .arg(questionCount(result.untranslated));
    return summary.join(u'\n') + QStringLiteral("\nRaport: %1").arg(reportPath);
}

} // namespace catalogue
