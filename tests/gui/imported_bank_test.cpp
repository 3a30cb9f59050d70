// SPDX-License-Identifier: GPL-3.0-or-later
// The learning and exam pages on a program folder with its own numbering (made here, as the
// catalogue import leaves one): numbers, languages, films and the catalogue's numbers.
#include "learn/learnpage.h"
#include "platform/look.h"
#include "platform/widgets/picturebutton.h"
#include "platform/widgets/progressbar.h"
#include "support/importedfolder.h"
#include "support/shellfixture.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// These tests write a program folder with its own numbering, open the main window on it and check
// that the pages follow the folder, not fixed numbers. The bank object both writes the files and
// supplies the expected texts, so the two cannot drift apart. The default bank is category B with
// 2135 questions, of which 1 to 1750 are basic and shown in Memo2, and the rest are specialist and
// shown in Memo3 with three answer boxes. The folder is written before the window is first used.
// This helper maps a category code to its button; any code other than A to D gives the button of
// "T".
const char* categoryButton(const QString& code) {
    return code == "A"   ? "AdvSmoothButton24"
           : code == "B" ? "AdvSmoothButton25"
           : code == "C" ? "AdvSmoothButton26"
           : code == "D" ? "AdvSmoothButton27"
                         : "AdvSmoothButton28";
}

// A whole window on an imported folder, its category chosen.
class Imported : public ::testing::Test {
protected:
    // Keeps a copy of the bank for the later text comparisons, and writes the folder before the
    // window is first asked for, so that the numbering is in place when the category button is
    // pressed.
    void open(const ImportedBank& bank) {
        b = bank;
        b.write(f.program);
        f.window().show();
        QTest::mouseClick(f.find<QWidget>(categoryButton(b.kategoria)), Qt::LeftButton);
    }
    void show(int n) { f.window().learnPage().showQuestion(n); }
    void click(const char* name) { QTest::mouseClick(f.find<QWidget>(name), Qt::LeftButton); }
    QString text(const char* name) { return f.find<QPlainTextEdit>(name)->toPlainText(); }
    // isVisibleTo asks whether the widget would show if the learning page did, so the answer does
    // not depend on the page itself being on screen.
    bool visible(const char* name) {
        return f.find<QWidget>(name)->isVisibleTo(&f.window().learnPage());
    }
    int numer() { return f.find<QSpinBox>("numer")->value(); }
    // Goes through the edit field as a user would: the old number is cleared first, or the digits
    // would be added to it, and Return commits the entry.
    void type(const QString& typed) {
        auto* edit = f.find<QLineEdit>("numeredit");
        edit->clear();
        QTest::keyClicks(edit, typed);
        QTest::keyClick(edit, Qt::Key_Return);
    }
    ShellFixture f;
    ImportedBank b;
};

TEST_F(Imported, TheCategoryPageShowsTheBanksCategory) {
    for (const char* kategoria : {"A", "B", "C", "D", "T"}) {
        SCOPED_TRACE(kategoria);
        // Each category needs a folder and a window of its own, so a fresh fixture is made in
        // every round instead of using the member f.
        ShellFixture g;
        ImportedBank bank;
        bank.kategoria = kategoria;
        bank.write(g.program);
        for (const char* code : {"A", "B", "C", "D", "T"}) {
            auto* button = g.find<QWidget>(categoryButton(code));
            EXPECT_EQ(button->isVisibleTo(&g.window()), QString(code) == kategoria) << code;
        }
    }
}

TEST_F(Imported, TheSampleFolderKeepsThisEditionsC) {
    // No bank is written here, so the window opens on the folder as the fixture provides it.
    f.window();
    for (const char* code : {"A", "B", "C", "D", "T"})
        EXPECT_EQ(f.find<QWidget>(categoryButton(code))->isVisibleTo(&f.window()),
                  QString(code) == "C")
            << code;
    f.chooseC();
    EXPECT_EQ(f.find<QLabel>("Label5")->text(), "z 1498");
    EXPECT_EQ(f.find<QSpinBox>("numer")->maximum(), 1498);
    EXPECT_FALSE(visible("numerkatalog"));
}

TEST_F(Imported, ABrokenNumberingFileIsReportedAndOffersNoCategory) {
    // The file names a category but gives no question counts. That is one error, naming the file,
    // and not even the button of the named category B is offered.
    f.program.write("numeracja.txt", "kategoria=B\n");
    f.window().show();
    // Runs the pending events, so that a report posted while the window is being shown has arrived
    // before it is counted.
    QCoreApplication::processEvents();
    ASSERT_EQ(f.dialogs.errors().size(), 1);
    EXPECT_TRUE(f.dialogs.errors()[0].text.contains(f.program.file("numeracja.txt")));
    for (const char* code : {"A", "B", "C", "D", "T"})
        EXPECT_FALSE(f.find<QWidget>(categoryButton(code))->isVisibleTo(&f.window())) << code;
}

// A bank larger than the fixed numbering: every number up to the last is reached.
TEST_F(Imported, NavigationReachesTheLastNumber) {
    open(ImportedBank{});
    EXPECT_EQ(f.find<QLabel>("Label5")->text(), "z 2135");
    EXPECT_EQ(f.find<QSpinBox>("numer")->maximum(), 2135);

    // A number past the end is brought back to the last one, 2135, and the edit field is rewritten
    // to match. The bar then stands at 2135 / 2135, a full 100.
    type("2200");
    EXPECT_EQ(numer(), 2135);
    EXPECT_EQ(f.find<QLineEdit>("numeredit")->text(), "2135");
    EXPECT_EQ(text("Memo3"), b.text(2135));
    EXPECT_EQ(f.find<ProgressBar>("AdvSmoothProgressBar1")->position(), 100.0);
    f.clock.advance(100);
    click("AdvSmoothButton30");
    EXPECT_EQ(numer(), 2135); // the next button stops at the total

    // 1750 is the last basic question and 1751 the first specialist one, so a single step forward
    // must swap the yes/no panel for the one with three answers.
    show(1750);
    EXPECT_TRUE(visible("paneltaknie"));
    EXPECT_EQ(text("Memo2"), b.text(1750));
    f.clock.advance(100);
    click("AdvSmoothButton30");
    EXPECT_EQ(numer(), 1751);
    EXPECT_TRUE(visible("panelabc"));
    EXPECT_EQ(text("Memo3"), b.text(1751));
    EXPECT_EQ(f.window().state().wspolnych, 1750);
    // The share is taken of the bank's own total: 1751 / 2135 * 100 is about 82.01. The tolerance
    // allows for floating-point rounding.
    EXPECT_NEAR(f.find<ProgressBar>("AdvSmoothProgressBar1")->position(), 1751.0 / 2135 * 100,
                1e-9);
}

TEST_F(Imported, TheRepetitionListTakesNumbersBeyondTheFixedOnes) {
    open(ImportedBank{});
    show(2100);
    click("sprawdzbutton"); // no answer: wrong, listed
    auto* list = f.find<QListWidget>("dopowtorkilistbox1");
    ASSERT_EQ(list->count(), 1);
    EXPECT_EQ(list->item(0)->text(), "2100");
    // Moves away from 2100 first, so that its return can only be the work of the click on the
    // list.
    show(5);
    // A list widget receives its mouse events on the viewport, so the click goes there, at the
    // centre of the item's rectangle.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualItemRect(list->item(0)).center());
    f.clock.advance(200);
    EXPECT_EQ(numer(), 2100);
    EXPECT_EQ(text("Memo3"), b.text(2100));
}

TEST_F(Imported, CategoryCNumbering) {
    ImportedBank c;
    c.kategoria = "C";
    // Basic questions end at 1760, which makes 3706, the last number, a specialist question; its
    // text is therefore looked for in Memo3.
    c.podstawowych = 1760;
    c.wszystkich = 3706;
    open(c);
    EXPECT_EQ(f.find<QLabel>("Label5")->text(), "z 3706");
    type("3706");
    EXPECT_EQ(numer(), 3706);
    EXPECT_EQ(text("Memo3"), c.text(3706));
    EXPECT_EQ(f.find<PictureButton>("sprawdzbutton")->statusCaption(), "1 pkt.");
}

TEST_F(Imported, TheOfficialNumberStandsBesideTheBankNumber) {
    open(ImportedBank{});
    show(1800);
    auto* label = f.find<QLabel>("numerkatalog");
    EXPECT_TRUE(visible("numerkatalog"));
    EXPECT_TRUE(label->text().contains(ImportedBank::official(1800)))
        << label->text().toStdString();
    // Replaces the numbers while the window is open, with a single line that does not mention
    // 1801. The next question shown must already follow the new file, and with no official number
    // to give, the label is hidden.
    f.program.write("numery.txt", "1\t5\n");
    show(1801);
    EXPECT_FALSE(visible("numerkatalog"));
}

// What a learner reads to answer follows the bank's language; the rest stays Polish.
TEST_F(Imported, ATranslatedBankOnTheLearningPage) {
    const struct {
        const char* jezyk;
        const char* yes;
        const char* no;
        const char* points;
    } cases[] = {{"en", "YES", "NO", "3 pts"},
                 {"uk", "ТАК", "НІ", "3 бал."},
                 {"de", "JA", "NEIN", "3 Pkt."}};
    // Each language gets its own folder and window. The table holds UTF-8 bytes, hence the
    // fromUtf8 in the comparisons.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.jezyk);
        ShellFixture g;
        ImportedBank bank;
        bank.jezyk = c.jezyk;
        bank.write(g.program);
        g.window().show();
        QTest::mouseClick(g.find<QWidget>(categoryButton("B")), Qt::LeftButton);
        g.find<QSpinBox>("numer")->setValue(3); // slot 1: three points
        auto* tak = g.find<PictureButton>("AdvSmoothButton32");
        EXPECT_EQ(tak->text(), QString::fromUtf8(c.yes));
        EXPECT_EQ(g.find<PictureButton>("AdvSmoothButton33")->text(), QString::fromUtf8(c.no));
        EXPECT_EQ(g.find<PictureButton>("sprawdzbutton")->statusCaption(),
                  QString::fromUtf8(c.points));
        EXPECT_EQ(g.find<QPlainTextEdit>("Memo2")->toPlainText(), bank.text(3));
        // The caption of the check button and the total belong to the program, not to the
        // question, so they are the same in all three languages.
        EXPECT_EQ(g.find<PictureButton>("sprawdzbutton")->text(), "SPRAWDŹ");
        EXPECT_EQ(g.find<QLabel>("Label5")->text(), "z 2135");

        // The Polish original on request, the translation again on a second press.
        auto* toggle = g.find<PictureButton>("pokazoryginal");
        ASSERT_TRUE(toggle->isVisibleTo(&g.window().learnPage()));
        QTest::mouseClick(toggle, Qt::LeftButton);
        EXPECT_EQ(g.find<QPlainTextEdit>("Memo2")->toPlainText(), ImportedBank::polish(3));
        EXPECT_EQ(tak->text(), QString::fromUtf8(c.yes)); // the answers stay in the bank's
        QTest::mouseClick(toggle, Qt::LeftButton);
        EXPECT_EQ(g.find<QPlainTextEdit>("Memo2")->toPlainText(), bank.text(3));

        // A specialist question: text and answers; a new question comes in the bank's language.
        g.find<QSpinBox>("numer")->setValue(2000);
        EXPECT_EQ(g.find<QPlainTextEdit>("Memo3")->toPlainText(), bank.text(2000));
        EXPECT_EQ(g.find<QPlainTextEdit>("memoodpa")->toPlainText(), "ans A 2000");
        QTest::mouseClick(toggle, Qt::LeftButton);
        EXPECT_EQ(g.find<QPlainTextEdit>("Memo3")->toPlainText(), ImportedBank::polish(2000));
        EXPECT_EQ(g.find<QPlainTextEdit>("memoodpa")->toPlainText(), "odp A 2000");
        // The toggle is still pressed from question 2000. Moving on must release it and show the
        // translation, or the learner would go on reading Polish without having asked for it
        // again.
        g.find<QSpinBox>("numer")->setValue(2001);
        EXPECT_EQ(g.find<QPlainTextEdit>("Memo3")->toPlainText(), bank.text(2001));
        EXPECT_FALSE(toggle->isChecked());
    }
}

TEST_F(Imported, APolishBankHasNoOriginalToShow) {
    open(ImportedBank{});
    // Question 3 has a Polish text here too, but it is the bank's own, so the button for the
    // original is hidden.
    show(3);
    EXPECT_EQ(f.find<PictureButton>("AdvSmoothButton32")->text(), "TAK");
    EXPECT_EQ(f.find<PictureButton>("sprawdzbutton")->statusCaption(), "3 pkt.");
    EXPECT_FALSE(visible("pokazoryginal"));
}

// Films in either format and letter case; a question without media after a film shows the
// empty picture and leaves no film to play again.
TEST_F(Imported, FilmsAndAQuestionWithoutMediaAfterAFilm) {
    // The bytes need not be a real film, since the checks look at the path chosen and at the calls
    // the test player has recorded.
    f.program.write("obrazki_kelvac/filmy/jazda.mp4", "not a film");
    f.program.write("obrazki_kelvac/filmy/WJAZD.MP4", "not a film");
    ImportedBank bank;
    bank.jezyk = "en";
    // Two pairs of neighbours: 5 with 6 among the basic questions, 1800 with 1801 among the
    // specialist ones. The first of each has a film, the second no media, and all other questions
    // a picture.
    bank.media = [](int n) {
        return n == 5                ? QStringLiteral("jazda.mp4")
               : n == 1800           ? QStringLiteral("WJAZD.MP4")
               : n == 6 || n == 1801 ? QString()
                                     : QStringLiteral("p.jpg");
    };
    open(bank);
    for (const auto& [film, after, file] :
         {std::tuple{5, 6, "jazda.mp4"}, std::tuple{1800, 1801, "WJAZD.MP4"}}) {
        SCOPED_TRACE(file);
        show(film);
        EXPECT_TRUE(visible("Panel1"));
        EXPECT_TRUE(visible("replay"));
        // The whole path is compared, so the name must keep the letter case it has in the bank;
        // WJAZD.MP4 must not turn into lower case.
        EXPECT_EQ(f.window().state().mediaplik,
                  f.program.file(QStringLiteral("obrazki_kelvac/filmy/") + file));
        EXPECT_TRUE(f.player.calls().contains("play"));

        show(after);
        EXPECT_FALSE(visible("Panel1"));
        EXPECT_TRUE(visible("ImageTest"));
        EXPECT_EQ(f.find<QLabel>("ImageTest")->property("picture").toString(), "empty.jpg");
        EXPECT_FALSE(visible("replay"));
        EXPECT_FALSE(visible("rewind"));
        // An empty path matters beyond the hidden buttons: a name left over from the film could be
        // started again on the return to this page.
        EXPECT_TRUE(f.window().state().mediaplik.isEmpty());

        // Back from the exam page, nothing plays.
        f.player.clearCalls();
        f.window().AdvSmoothButton37Click();
        f.window().AdvSmoothButton31Click();
        // Gives a delayed start a full second of virtual time to show itself before its absence is
        // checked.
        f.clock.advance(1000);
        EXPECT_FALSE(f.player.calls().contains("play"));
    }
}

} // namespace
