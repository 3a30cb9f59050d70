// SPDX-License-Identifier: GPL-3.0-or-later
// A whole examination in virtual time on a folder made by the catalogue import.
#include "catalogue/bankchoice.h"
#include "catalogue/importer.h"
#include "examfixture.h"
#include "support/samplecatalogue.h"

#include <QDir>
#include <gtest/gtest.h>
#include <set>

namespace {

// Builds a workbook and its media in a temporary folder, imports them, then answers each drawn
// question correctly through the window's own buttons, so the import, the draw and the scoring are
// checked together.
TEST(ImportedCatalogue, AWholeExamRunsOnTheImportedFolderAndScores74) {
    ExamFixture f;
    QTemporaryDir work;
    const auto questions = samplecatalogue::questions();
    const QString workbook = work.filePath("katalog.xlsx");
    samplecatalogue::writeWorkbook(workbook, questions);
    for (const auto& [name, bytes] : samplecatalogue::media(samplecatalogue::film())) {
        // A media name may contain subfolders, so the parent folder of each file is made before
        // the file is written.
        QDir().mkpath(QFileInfo(work.filePath("media/" + name)).path());
        writeAll(work.filePath("media/" + name), bytes);
    }
    const QString imported = work.filePath("bank");
    // The imported folder takes the program pictures of the folder it is made from.
    catalogue::importCatalogue({workbook, work.filePath("media"), imported, f.program.path(), 1});
    // The imported folder has to be the working directory before the draw, or the questions would
    // not come from it.
    ASSERT_TRUE(QDir::setCurrent(imported));

    // Line breaks become spaces here because the shown text is compared whole with an entry of
    // this set.
    std::set<QString> texts;
    for (const auto& q : questions)
        texts.insert(QString(q.text).replace('\n', ' '));
    f.draw();
    int asked = 0;
    while (f.state().testtrwa) {
        // The slot is read before the clicks, since moving to the next question changes it; slots
        // up to basicSlots show their text in one box, later ones in the other.
        const int slot = f.state().globalint;
        f.waitForAnswerTime();
        const QString shown =
            f.box(slot <= exam::basicSlots ? "memopytanietaknietest" : "memopytanieabctest")
                ->toPlainText();
        EXPECT_TRUE(texts.count(shown)) << slot << ": " << shown.toStdString();
        // The right answer is taken from the sheet of the running exam, so the test needs no
        // knowledge of the draw.
        f.click(ExamFixture::answerButton(f.sheet().prawodp[slot]));
        f.click("NextTestButton");
        f.clock.advance(100);
        ++asked;
    }
    // The loop ends when the exam itself stops, so this count catches one that finishes early or
    // late.
    EXPECT_EQ(asked, exam::slotCount);
    int total = 0;
    // Slots are numbered from 1, and their points are added up independently of the total the
    // program keeps in punktow.
    for (int slot = 1; slot <= exam::slotCount; ++slot)
        total += f.sheet().pktza[slot].toInt();
    EXPECT_EQ(total, exam::maxPoints);
    EXPECT_EQ(f.state().punktow, exam::maxPoints);
    EXPECT_EQ(f.label("Label2")->text(), "Wynik POZYTYWNY. Punktów 74 na 74 (100 %)");
    // The working directory lies inside the temporary folder, so it is left before that folder is
    // removed at the end of the scope.
    QDir::setCurrent(f.program.path());
}

TEST(ImportedCatalogue, TheNextStartRunsOnTheChosenFolderAndSaysWhereItsQuestionsComeFrom) {
    ShellFixture f;
    QTemporaryDir work;
    const QString workbook = work.filePath("katalog.xlsx");
    samplecatalogue::writeWorkbook(workbook, samplecatalogue::questions());
    // The media folder exists but stays empty: this import is given questions without any media
    // files.
    QDir().mkpath(work.filePath("media"));
    const QString imported = work.filePath("bank");
    catalogue::importCatalogue({workbook, work.filePath("media"), imported, f.program.path(), 1});
    // The choice must be stored before enterRememberedFolder, which gets only the user folder and
    // has to find the imported path from there.
    ASSERT_TRUE(catalogue::rememberChoice(f.userFolder.path(), imported, false));

    // The start, as main() makes it: the chosen folder first, then the window.
    catalogue::enterRememberedFolder(f.userFolder.path(), [] {});
    EXPECT_TRUE(f.find<QLabel>("Label7")->text().endsWith(
        "zawiera pytania z oficjalnego katalogu pytań egzaminacyjnych, zaimportowane " +
        QDate::currentDate().toString("dd.MM.yyyy") + "."));
    f.chooseC();
    // Number 1 holds the first three-point basic question by its number in the catalogue.
    EXPECT_EQ(f.find<QPlainTextEdit>("Memo2")->toPlainText(), "Czy pytanie 101 jest podstawowe?");
    QDir::setCurrent(f.program.path());
}

} // namespace
