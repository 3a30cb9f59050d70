// SPDX-License-Identifier: GPL-3.0-or-later
// The question-bank window: an import through the window with its pickers' fields filled in, a
// cancelled import, the choice of bank and the next start on the imported folder.
#include "bank/questionbank.h"
#include "catalogue/bankchoice.h"
#include "support/samplecatalogue.h"
#include "support/scripteddialogs.h"
#include "support/tempfolders.h"
#include "windows/questionbankwindow.h"

#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Runs the question-bank window on real files in temporary folders, with scripted answers in place
// of message boxes. Each test begins in the sample data folder with a small workbook and its media
// written out, and gives the window one folder for the user's choice and another for the banks it
// makes. An import is started by a click and goes on after the click returns, so a test waits for
// its end before it looks at the list, the reports and the folders. An answer must be queued
// before the click that asks for it.
class BankWindow : public ::testing::Test {
protected:
    void SetUp() override {
        // The trainer is started in the sample's program folder, whose pictures imports take.
        previous = QDir::currentPath();
        QDir::setCurrent(KELVANA_SAMPLE_DATA);
        catalogue::sampleFolder();
        workbook = work.filePath("katalog.xlsx");
        samplecatalogue::writeWorkbook(workbook, samplecatalogue::questions());
        for (const auto& [name, bytes] : samplecatalogue::media(samplecatalogue::film())) {
            // A name may hold a subfolder, so the parent folder is made before the file is
            // written.
            QDir().mkpath(QFileInfo(work.filePath("media/" + name)).path());
            writeAll(work.filePath("media/" + name), bytes);
        }
        window = std::make_unique<QuestionBankWindow>(dialogs, user.path(), banks.path());
    }
    void TearDown() override {
        // The window goes before the working folder is put back, so nothing it does at its end
        // runs elsewhere. The working folder belongs to the whole process and must be restored for
        // the tests that follow.
        window.reset();
        QDir::setCurrent(previous);
    }

    template <typename T> T* find(const QString& name) { return window->findChild<T*>(name); }
    void click(const QString& name) { QTest::mouseClick(find<QPushButton>(name), Qt::LeftButton); }
    void startImport() {
        find<QLineEdit>("katalogpole")->setText(workbook);
        find<QLineEdit>("mediapole")->setText(work.filePath("media"));
        click("importujbutton");
    }
    // Keeps events running for up to 120 seconds while the import works. It gives false when the
    // time is up, so callers must check the result before they look at anything.
    bool waitForImport() {
        return QTest::qWaitFor([&] { return !window->importing(); }, 120000);
    }
    // Hidden entries are listed too, so a half-made folder with a dot name would also be noticed.
    QStringList banksMade() const {
        return QDir(banks.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    }

    QString previous, workbook;
    QTemporaryDir work, user, banks;
    ScriptedDialogs dialogs;
    std::unique_ptr<QuestionBankWindow> window;
};

TEST_F(BankWindow, ImportsChoosesTheBankAndTheNextStartRunsOnIt) {
    auto* list = find<QListWidget>("bazylista");
    // Row 0 is the sample, there before any import; a bank made by the window comes after it.
    ASSERT_EQ(list->count(), 1);
    EXPECT_EQ(list->item(0)->text(), "Pytania przykładowe");
    EXPECT_TRUE(find<QLabel>("obecnabaza")->text().contains("Pytania przykładowe"));

    startImport();
    // Checked before the wait: the import is still under way and a second one cannot be started.
    EXPECT_TRUE(window->importing());
    EXPECT_FALSE(find<QPushButton>("importujbutton")->isEnabled());
    ASSERT_TRUE(waitForImport());
    EXPECT_TRUE(dialogs.errors().isEmpty());
    EXPECT_EQ(find<QProgressBar>("importpasek")->value(), 100);
    EXPECT_TRUE(find<QPlainTextEdit>("raporttekst")->toPlainText().contains("Raport importu"));
    ASSERT_EQ(list->count(), 2);
    EXPECT_EQ(list->currentRow(), 1);
    // Each bank's row keeps its folder as user data, which is how the tests get from the list to
    // the disk.
    const QString imported = list->item(1)->data(Qt::UserRole).toString();
    EXPECT_TRUE(list->item(1)->text().startsWith("Oficjalny katalog pytań: katalog.xlsx, "
                                                 "kategoria C, język polski, zaimportowany "))
        << list->item(1)->text().toStdString();

    // The import has raised no box of its own, so the two counted below both belong to this click:
    // the question about the repetition list, then the message that a restart is needed.
    dialogs.queueAnswer(DialogButton::Yes);
    click("uzyjbutton");
    ASSERT_EQ(dialogs.shown().size(), 2);
    EXPECT_TRUE(dialogs.shown()[0].text.contains("listy pytań do powtórki"));
    EXPECT_TRUE(dialogs.shown()[1].text.contains("po ponownym uruchomieniu"));
    EXPECT_EQ(catalogue::rememberedFolder(user.path()), imported);

    // The next start: the imported folder becomes the program folder, the lists are cleared once.
    int cleared = 0;
    // Entering changes the working folder and runs the callback that clears the lists. The second
    // call below finds the clearing done and leaves the count at 1.
    catalogue::enterRememberedFolder(user.path(), [&] { ++cleared; });
    EXPECT_EQ(QDir::currentPath(), QDir(imported).canonicalPath());
    EXPECT_EQ(cleared, 1);
    EXPECT_TRUE(catalogue::categoryNote().contains(
        "pytania z oficjalnego katalogu pytań egzaminacyjnych, zaimportowane "));
    EXPECT_EQ(bank::readLines(bank::basicFileName).size(), 21);
    catalogue::enterRememberedFolder(user.path(), [&] { ++cleared; });
    EXPECT_EQ(cleared, 1);
    // The note follows the working folder: back in the sample it changes without any other call.
    QDir::setCurrent(KELVANA_SAMPLE_DATA);
    EXPECT_TRUE(catalogue::categoryNote().contains("pytania przykładowe"));
}

TEST_F(BankWindow, AnImportCancelledHalfWayLeavesNothingBehind) {
    startImport();
    // Pressed straight after the start. The window still has to be waited for, as the import ends
    // only some time after the click.
    click("anulujbutton");
    ASSERT_TRUE(waitForImport());
    EXPECT_EQ(find<QLabel>("etaplabel")->text(), "Import przerwany; nic nie zostało zapisane.");
    // The folder for banks must be quite empty, hidden entries included, and not merely lack a
    // finished bank.
    EXPECT_EQ(banksMade(), QStringList());
    EXPECT_EQ(find<QListWidget>("bazylista")->count(), 1);
    EXPECT_TRUE(find<QPushButton>("importujbutton")->isEnabled());
}

TEST_F(BankWindow, AFailedImportIsShownInAnErrorBoxAndLeavesNothing) {
    // The workbook keeps its name but holds plain text, so the failure comes from reading it and
    // not from a missing file.
    writeAll(workbook, "to nie jest skoroszyt");
    startImport();
    ASSERT_TRUE(waitForImport());
    ASSERT_EQ(dialogs.errors().size(), 1);
    EXPECT_TRUE(dialogs.errors()[0].text.contains("to nie jest archiwum zip"));
    EXPECT_EQ(banksMade(), QStringList());
}

TEST_F(BankWindow, TheChosenCategoryAndLanguageMakeTheBank) {
    auto* kategoria = find<QComboBox>("kategoriabox");
    auto* jezyk = find<QComboBox>("jezykbox");
    EXPECT_EQ(kategoria->currentText(), "Kategoria C");
    EXPECT_EQ(jezyk->currentText(), "polski");
    // The items are found by the codes they carry as data, so the choice does not depend on their
    // captions or order.
    kategoria->setCurrentIndex(kategoria->findData("B"));
    jezyk->setCurrentIndex(jezyk->findData("uk"));
    // The sample catalogue's specialist questions are C's alone: no examination for B.
    startImport();
    ASSERT_TRUE(waitForImport());
    ASSERT_EQ(dialogs.errors().size(), 1);
    EXPECT_TRUE(dialogs.errors()[0].text.contains("specjalistycznego kategorii B za 3 pkt"))
        << dialogs.errors()[0].text.toStdString();
    EXPECT_EQ(banksMade(), QStringList());

    // Only the category goes back to C; Ukrainian stays chosen from the first attempt.
    kategoria->setCurrentIndex(kategoria->findData("C"));
    startImport();
    ASSERT_TRUE(waitForImport());
    // Still the one box from the attempt for B: the dialogs were not cleared, and the second
    // import adds none.
    ASSERT_EQ(dialogs.errors().size(), 1);
    auto* list = find<QListWidget>("bazylista");
    ASSERT_EQ(list->count(), 2);
    EXPECT_TRUE(list->item(1)->text().contains("kategoria C, język ukraiński"))
        << list->item(1)->text().toStdString();
    const QString folder = list->item(1)->data(Qt::UserRole).toString();
    // The language is written into the bank's own folder as well as shown in the list.
    EXPECT_TRUE(readAll(folder + "/numeracja.txt").contains("jezyk=uk\n"));
    EXPECT_TRUE(find<QLabel>("etaplabel")->text().contains("(język ukraiński)"));
}

TEST_F(BankWindow, ASecondImportOfTheSameWorkbookOffersToReplaceTheFirst) {
    startImport();
    ASSERT_TRUE(waitForImport());
    auto* list = find<QListWidget>("bazylista");
    ASSERT_EQ(list->count(), 2);
    // The folder of the first bank, kept to see later whether it was replaced.
    const QString first = list->item(1)->data(Qt::UserRole).toString();
    dialogs.clear();

    // The same content under another name, same choices: "No" imports nothing.
    const QString copy = work.filePath("kopia katalogu.xlsx");
    QFile::copy(workbook, copy);
    find<QLineEdit>("katalogpole")->setText(copy);
    find<QLineEdit>("mediapole")->setText(work.filePath("media"));
    dialogs.queueAnswer(DialogButton::No);
    click("importujbutton");
    // The question is asked and answered within the click, so there is no import to wait for.
    EXPECT_FALSE(window->importing());
    ASSERT_EQ(dialogs.shown().size(), 1);
    EXPECT_TRUE(dialogs.shown()[0].text.contains("już zaimportowany z tymi samymi ustawieniami"))
        << dialogs.shown()[0].text.toStdString();
    // The box names the bank already there by its first workbook, not by the copy just chosen.
    EXPECT_TRUE(dialogs.shown()[0].text.contains("katalog.xlsx, kategoria C"));
    EXPECT_EQ(banksMade().size(), 1);

    // Another language is another bank: no question.
    find<QComboBox>("jezykbox")->setCurrentIndex(find<QComboBox>("jezykbox")->findData("en"));
    click("importujbutton");
    ASSERT_TRUE(waitForImport());
    // The count stays at the one box from before, so this import asked nothing.
    EXPECT_EQ(dialogs.shown().size(), 1);
    EXPECT_EQ(banksMade().size(), 2);

    // "Yes": the new import takes the old one's place, and the remembered choice with it.
    find<QComboBox>("jezykbox")->setCurrentIndex(find<QComboBox>("jezykbox")->findData("pl"));
    // The first bank is made the choice for the next start, with no clearing asked for, so that
    // the replacement has a choice to carry over.
    ASSERT_TRUE(catalogue::rememberChoice(user.path(), first, false));
    dialogs.queueAnswer(DialogButton::Yes);
    click("importujbutton");
    ASSERT_TRUE(waitForImport());
    EXPECT_TRUE(dialogs.errors().isEmpty());
    EXPECT_FALSE(QFileInfo::exists(first));
    // Two again: the English bank and the new Polish one, the first Polish one being gone.
    EXPECT_EQ(banksMade().size(), 2);
    const QString second = catalogue::rememberedFolder(user.path());
    // The choice now points to the new folder, and the flag for clearing is still false as it was
    // set.
    EXPECT_NE(second, first);
    EXPECT_TRUE(catalogue::bankInfo(second).workbook == "kopia katalogu.xlsx");
    EXPECT_FALSE(catalogue::rememberedClear(user.path()));
}

TEST_F(BankWindow, ABankNotInUseIsDeletedAfterAQuestion) {
    startImport();
    ASSERT_TRUE(waitForImport());
    auto* list = find<QListWidget>("bazylista");
    ASSERT_EQ(list->count(), 2);
    const QString folder = list->item(1)->data(Qt::UserRole).toString();
    dialogs.clear();

    // The sample, and the bank chosen for the next start, are never deleted.
    list->setCurrentRow(0);
    click("usunbutton");
    ASSERT_EQ(dialogs.shown().size(), 1);
    EXPECT_TRUE(dialogs.shown()[0].text.contains("Pytań przykładowych nie można usunąć"));
    // Being remembered for the next start is enough to protect a bank, even though the program is
    // not running on it now.
    ASSERT_TRUE(catalogue::rememberChoice(user.path(), folder, false));
    list->setCurrentRow(1);
    click("usunbutton");
    ASSERT_EQ(dialogs.shown().size(), 2);
    EXPECT_TRUE(dialogs.shown()[1].text.contains("program użyje jej po ponownym uruchomieniu"));
    EXPECT_TRUE(QFileInfo::exists(folder));

    // Not in use: a question names it and its size; "No" keeps it, "Yes" deletes it.
    ASSERT_TRUE(catalogue::rememberChoice(user.path(), QString(), false));
    // The row is set before each click, so the test does not rely on the list keeping its
    // selection after a box.
    list->setCurrentRow(1);
    dialogs.queueAnswer(DialogButton::No);
    click("usunbutton");
    // The count runs on from the two refusals, so this is the first box that really asks.
    ASSERT_EQ(dialogs.shown().size(), 3);
    EXPECT_TRUE(dialogs.shown()[2].text.startsWith("Usunąć bazę pytań „Oficjalny katalog pytań: "
                                                   "katalog.xlsx, kategoria C"))
        << dialogs.shown()[2].text.toStdString();
    EXPECT_TRUE(dialogs.shown()[2].text.contains(" MB na dysku."));
    EXPECT_TRUE(QFileInfo::exists(folder));
    list->setCurrentRow(1);
    dialogs.queueAnswer(DialogButton::Yes);
    click("usunbutton");
    // After "Yes" the folder is gone from the disk, the row from the list, and nothing is left
    // beside them in the folder for banks.
    EXPECT_FALSE(QFileInfo::exists(folder));
    EXPECT_EQ(list->count(), 1);
    EXPECT_EQ(banksMade(), QStringList());
}

} // namespace
