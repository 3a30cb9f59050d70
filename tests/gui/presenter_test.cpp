// SPDX-License-Identifier: GPL-3.0-or-later
#include "learn/learnpage.h"
#include "platform/look.h"
#include "platform/widgets/picturebutton.h"
#include "platform/widgets/progressbar.h"
#include "support/shellfixture.h"

#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>

namespace {

// Drives the learning page by its question number and checks what the widgets, the window's state,
// the stored settings and the film player hold afterwards. A test sets the spin box, whose change
// of value makes the page show a question, and then reads widgets by their object names. Category
// C is chosen before each Presenter test, as the numbers used depend on it. The failure tests
// spoil a bank line, a file or the player first, and share one check of what a page without a
// question looks like.
class Presenter : public ::testing::Test {
protected:
    void SetUp() override { f.chooseC(); }
    // QSpinBox signals only a changed value, so passing the number it already holds shows nothing;
    // a test that needs a question shown must pass another number.
    void show(int n) { f.find<QSpinBox>("numer")->setValue(n); }
    // Asks whether the widget would be seen if the page were, so the answer does not depend on the
    // page itself being on screen.
    bool visible(const char* name) {
        return f.find<QWidget>(name)->isVisibleTo(&f.window().learnPage());
    }
    QString text(const char* memo) { return f.find<QPlainTextEdit>(memo)->toPlainText(); }
    ShellFixture f;
};

TEST_F(Presenter, SettingTheValueItHoldsShowsNothingAnew) {
    show(10);
    auto* tak = f.find<PictureButton>("AdvSmoothButton32");
    // A colour and a chosen answer set by hand serve as marks: showing a question would reset
    // them, so both survive only if nothing was shown. The player's calls are cleared for the same
    // reason.
    tak->setColor(look::lightYellow);
    f.window().state().wybranaodp = "T";
    f.player.clearCalls();
    show(10);
    EXPECT_EQ(tak->color(), look::lightYellow);
    EXPECT_EQ(f.window().state().wybranaodp, "T");
    EXPECT_TRUE(f.player.calls().isEmpty());
}

TEST_F(Presenter, BasicAndSpecialistPanels) {
    // 1297 and 1298 lie on either side of the border between basic and specialist questions.
    // Showing them one after the other also checks that the panel of the first is hidden again.
    show(1297);
    EXPECT_TRUE(visible("paneltaknie"));
    EXPECT_FALSE(visible("panelabc"));
    EXPECT_EQ(text("Memo2"), basicText(1297));
    EXPECT_EQ(f.window().state().prawodp, "T");

    show(1298);
    EXPECT_FALSE(visible("paneltaknie"));
    EXPECT_TRUE(visible("panelabc"));
    EXPECT_EQ(text("Memo3"), "Pytanie specjalistyczne 1298");
    EXPECT_EQ(text("memoodpa"), "odp A 1298");
    EXPECT_EQ(text("memoodpb"), "odp B 1298");
    EXPECT_EQ(text("memoodpc"), "odp C 1298");
    EXPECT_EQ(f.window().state().prawodp, "B");
    EXPECT_EQ(f.find<PictureButton>("sprawdzbutton")->statusCaption(), "3 pkt.");
}

// What changes with every question paints all of itself, the page's background showing in its
// rounded corners, so that the page is not repainted beneath it: also after the style has
// polished the buttons.
TEST_F(Presenter, TheQuestionsWidgetsPaintThePageBackgroundThemselves) {
    // Each of the two panels is shown once; 1297 comes last, so the yes/no panel is the visible
    // one when the pictures are taken.
    show(1298);
    show(1297);
    QCoreApplication::processEvents();
    QWidget* host = f.find<QWidget>("PageControl1");
    const QImage page = host->property("pageBackground").value<QPixmap>().toImage();
    ASSERT_FALSE(page.isNull());
    for (const char* name : {"sprawdzbutton", "AdvSmoothButton32", "AdvSmoothButton33",
                             "AdvSmoothProgressBar1", "paneltaknie", "panelabc"}) {
        SCOPED_TRACE(name);
        QWidget* widget = f.find<QWidget>(name);
        EXPECT_TRUE(widget->testAttribute(Qt::WA_OpaquePaintEvent));
        // A hidden widget has its attribute checked but no picture compared.
        if (!widget->isVisible())
            continue;
        const QImage shown = widget->grab().toImage();
        // The corner is mapped into the host's coordinates, which are also those of the background
        // picture, so both pixels compared are the same spot of the page.
        const QPoint at = widget->mapTo(host, QPoint(0, 0));
        EXPECT_EQ(shown.pixelColor(0, 0), page.pixelColor(at)); // a rounded corner
    }
}

TEST_F(Presenter, PointsBadge) {
    show(800);
    EXPECT_EQ(f.find<PictureButton>("sprawdzbutton")->statusCaption(), "2 pkt.");
    EXPECT_TRUE(f.find<PictureButton>("sprawdzbutton")->isStatusVisible());
}

TEST_F(Presenter, ProgressIsAWholePercentageOfTheCategoryTotal) {
    auto* bar = f.find<ProgressBar>("AdvSmoothProgressBar1");
    // The totals are 1498 for C and 1479 for B. For C, 749 / 1498 is exactly 50 % and 100 / 1498
    // is 6.68 %.
    show(1498);
    EXPECT_DOUBLE_EQ(bar->position(), 100.0);
    EXPECT_EQ(bar->text(), "100%");
    show(749);
    EXPECT_DOUBLE_EQ(bar->position(), 50.0);
    EXPECT_EQ(bar->text(), "50%");
    show(100);
    EXPECT_EQ(bar->text(), "7%"); // 6.68 shown rounded

    // The category is changed in the state alone. Measured against C's total, 1479 would give
    // 98.7, so 100 shows that the total is taken for the category in force when the question is
    // shown.
    f.window().state().kategoria = "B";
    show(1479);
    EXPECT_DOUBLE_EQ(bar->position(), 100.0);
}

TEST_F(Presenter, StoresTheLastQuestionUnlessInRepetitionMode) {
    show(321);
    EXPECT_EQ(f.stored("last", "pytanie"), "321");
    // In repetition mode the question is shown as usual, but the stored number stays at 321, the
    // place reached in ordinary learning.
    f.window().state().powtorkatrwa = true;
    show(322);
    EXPECT_EQ(f.stored("last", "pytanie"), "321");
    EXPECT_EQ(text("Memo2"), basicText(322));
}

TEST_F(Presenter, FilmThenPicture) {
    // The third field names the medium; here a film, so the player's panel takes the place of the
    // picture.
    f.setBankLine("0wx.dll", 5, "\"Film\",\"T\",\"film.wmv\",\"3\"");
    show(5);
    EXPECT_TRUE(visible("Panel1"));
    EXPECT_FALSE(visible("ImageTest"));
    EXPECT_TRUE(visible("rewind"));
    EXPECT_TRUE(visible("replay"));
    const QString film = f.program.path() + "/obrazki_kelvac/filmy/film.wmv";
    EXPECT_EQ(f.window().state().mediaplik, film);
    EXPECT_TRUE(f.player.calls().contains("setFileName:" + film));
    // The end of the call list is compared in order: the display is set before the film is opened,
    // and it is opened before it is played. The file name was therefore set earlier.
    EXPECT_EQ(f.player.calls().mid(f.player.calls().size() - 3),
              (QStringList{"setDisplay:Panel1", "open", "play"}));
    EXPECT_TRUE(f.player.isPlaying());

    // Question 6 has a picture, so the film must stop and its two buttons must go with it.
    show(6);
    EXPECT_FALSE(f.player.isPlaying());
    EXPECT_FALSE(visible("Panel1"));
    EXPECT_TRUE(visible("ImageTest"));
    EXPECT_FALSE(visible("rewind"));
    EXPECT_FALSE(visible("replay"));
    EXPECT_FALSE(f.find<QLabel>("ImageTest")->pixmap().isNull());
}

TEST_F(Presenter, ZeroShowsTheEmptyPictureAndKeepsTheTexts) {
    show(7);
    f.find<PictureButton>("AdvSmoothButton33")->setColor(look::lightYellow);
    // Zero resets the answer colours, shows the empty picture and is stored like any other number,
    // but it leaves the memos alone. After a failure, by contrast, the memos must be empty.
    show(0);
    EXPECT_EQ(text("Memo2"), basicText(7));
    // The empty picture is recognised by its white: lightness 255 at a point near the corner.
    EXPECT_EQ(f.find<QLabel>("ImageTest")->pixmap().toImage().pixelColor(5, 5).lightness(), 255);
    EXPECT_EQ(f.find<PictureButton>("AdvSmoothButton33")->color(), look::skyBlue);
    EXPECT_EQ(f.stored("last", "pytanie"), "0");
}

// The page without a question: no texts, the empty picture, no film, nothing to answer.
void expectNoQuestion(ShellFixture& f) {
    LearnPage& page = f.window().learnPage();
    for (const char* memo : {"Memo2", "Memo3", "memoodpa", "memoodpb", "memoodpc"})
        EXPECT_EQ(f.find<QPlainTextEdit>(memo)->toPlainText(), "") << memo;
    EXPECT_EQ(f.window().state().prawodp, "");
    EXPECT_EQ(f.window().state().mediaplik, "");
    EXPECT_FALSE(f.find<QWidget>("Panel1")->isVisibleTo(&page));
    EXPECT_TRUE(f.find<QWidget>("ImageTest")->isVisibleTo(&page));
    // The label carries the name of its picture as a property, so no pixels need comparing.
    EXPECT_EQ(f.find<QLabel>("ImageTest")->property("picture").toString(), "empty.jpg");
    EXPECT_FALSE(f.find<QWidget>("rewind")->isVisibleTo(&page));
    for (const char* name : {"AdvSmoothButton32", "AdvSmoothButton33", "AdvSmoothButton34",
                             "AdvSmoothButton35", "AdvSmoothButton36", "sprawdzbutton"})
        EXPECT_FALSE(f.find<PictureButton>(name)->isEnabled()) << name;
    // Stricter than asking whether it plays: a film stopped but still open would fail here.
    EXPECT_FALSE(f.player.isOpen());
}

// A question that cannot be shown leaves no part of the one before it on the page, and its
// answers are not taken: the steps before the failure stay done, as the error box says.
TEST_F(Presenter, ANumberBeyondTheFileShowsNoQuestionAfterTheFirstSteps) {
    QStringList lines;
    for (int i = 0; i <= 150; ++i)
        lines << QStringLiteral("\"S%1\",\"a\",\"b\",\"c\",\"A\",\"s.jpg\",\"1\"").arg(i);
    f.program.writeLines("02xc.dll", lines);
    show(20);
    // An answer chosen for question 20, which must not carry over to the one that fails.
    f.window().state().wybranaodp = "N";
    show(1460);
    ASSERT_EQ(f.dialogs.errors().size(), 1);
    EXPECT_EQ(f.dialogs.errors()[0].text, "List index out of bounds (163)");
    EXPECT_EQ(f.dialogs.errors()[0].title, "Kelvana 2012");
    // The steps done before the bank line is read: the number is stored, the answer cleared and
    // the progress set, 1460 / 1498 = 97.5 % being just under the half and shown as 97%.
    EXPECT_EQ(f.stored("last", "pytanie"), "1460");
    EXPECT_EQ(f.window().state().wybranaodp, "");
    EXPECT_EQ(f.find<ProgressBar>("AdvSmoothProgressBar1")->text(), "97%");
    expectNoQuestion(f);

    // Neither a click nor a key answers the question not shown.
    f.find<PictureButton>("AdvSmoothButton33")->click();
    QTest::keyClick(&f.window().learnPage(), Qt::Key_N);
    QTest::keyClick(&f.window().learnPage(), Qt::Key_Return);
    f.find<PictureButton>("sprawdzbutton")->click();
    EXPECT_EQ(f.window().state().wybranaodp, "");
    // Neither counter has been written; an answer that got through would have added to one of
    // them.
    EXPECT_EQ(f.stored("nauka", "poprawne"), "<brak>");
    EXPECT_EQ(f.stored("nauka", "niepoprawne"), "<brak>");
    EXPECT_EQ(f.dialogs.errors().size(), 1);

    // The next question is shown whole again.
    show(21);
    EXPECT_EQ(text("Memo2"), basicText(21));
    EXPECT_TRUE(f.find<PictureButton>("AdvSmoothButton32")->isEnabled());
    EXPECT_EQ(f.find<QLabel>("ImageTest")->property("picture").toString(), "p.jpg");
}

// One way for question 5 to fail, and what must be left on the page. Only the start of the error
// text is compared, so whatever follows it is left open.
struct FailureCase {
    const char* name;
    // Spoils the fixture for question 5 (a film question before it is question 4).
    std::function<void(ShellFixture&)> spoil;
    const char* error; // the start of the error box's text
    bool textsShown;   // the question's texts stay (its media failed), or no question is shown
};

TEST(PresenterFailure, AQuestionThatCannotBeShownNeverShowsThePreviousOne) {
    const FailureCase cases[] = {
        {"a short record",
         [](ShellFixture& f) { f.setBankLine("0wx.dll", 5, "\"Krótkie\",\"T\""); },
         "List index out of bounds (3)", false},
        {"the last question cannot be stored",
         [](ShellFixture& f) { QDir(f.userFolder.path()).removeRecursively(); },
         "Nie można zapisać pliku", false},
        {"a bank file missing", [](ShellFixture& f) { QFile::remove(f.program.file("0wx.dll")); },
         "Nie można otworzyć pliku", false},
        {"a picture that is no picture",
         [](ShellFixture& f) {
             // The file exists and has a picture's name, so the failure comes from its content.
             f.program.write("obrazki_kelvac/filmy/zly.jpg", "to nie jest obraz");
             f.setBankLine("0wx.dll", 5, "\"Zły obraz\",\"T\",\"zly.jpg\",\"3\"");
         },
         "Nie można wczytać obrazu", true},
        {"a sparse picture of 100 GB",
         [](ShellFixture& f) {
             QFile huge(f.program.file("obrazki_kelvac/filmy/ogromny.jpg"));
             ASSERT_TRUE(huge.open(QIODevice::WriteOnly));
             // On a file system with sparse files the size is 107,374,182,400 bytes while hardly
             // any disk space is used. The first factor is a qint64 because the product does not
             // fit an int.
             ASSERT_TRUE(huge.resize(qint64(100) * 1024 * 1024 * 1024));
             f.setBankLine("0wx.dll", 5, "\"Ogromny\",\"T\",\"ogromny.jpg\",\"3\"");
         },
         "Plik", true},
        {"a film that cannot be opened",
         [](ShellFixture& f) {
             f.setBankLine("0wx.dll", 5, "\"Film 5\",\"T\",\"film.wmv\",\"3\"");
             // Set after film 4 has been opened, so the refusal falls on question 5.
             f.player.failNextOpen("Nie można odtworzyć filmu.");
         },
         "Nie można odtworzyć filmu.", true},
    };
    for (const FailureCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A fixture for each case, since spoiling may remove files or the user's folder.
        ShellFixture g;
        g.chooseC();
        // The question before is a film that is playing when the failure comes, so a text, a film
        // or an answer left over from it would be noticed.
        g.setBankLine("0wx.dll", 4, "\"Film 4\",\"N\",\"film.wmv\",\"3\"");
        g.find<QSpinBox>("numer")->setValue(3);
        g.find<QSpinBox>("numer")->setValue(4);
        ASSERT_TRUE(g.player.isPlaying());
        c.spoil(g);
        g.dialogs.clear();
        g.find<QSpinBox>("numer")->setValue(5);
        ASSERT_EQ(g.dialogs.errors().size(), 1);
        EXPECT_TRUE(g.dialogs.errors()[0].text.startsWith(QString::fromUtf8(c.error)))
            << g.dialogs.errors()[0].text.toStdString();
        LearnPage& page = g.window().learnPage();
        if (!c.textsShown) {
            expectNoQuestion(g);
            continue;
        }
        // The question stands with the empty picture in its media's place; it is answered.
        EXPECT_NE(g.find<QPlainTextEdit>("Memo2")->toPlainText(), "Film 4");
        // The three cases that keep their texts all have "T" as the right answer, so the click on
        // the yes button below counts as one correct answer.
        EXPECT_EQ(g.window().state().prawodp, "T");
        EXPECT_FALSE(g.find<QWidget>("Panel1")->isVisibleTo(&page));
        EXPECT_TRUE(g.find<QWidget>("ImageTest")->isVisibleTo(&page));
        EXPECT_EQ(g.find<QLabel>("ImageTest")->property("picture").toString(), "empty.jpg");
        EXPECT_FALSE(g.find<QWidget>("replay")->isVisibleTo(&page));
        EXPECT_EQ(g.window().state().mediaplik, "");
        g.find<PictureButton>("AdvSmoothButton32")->click();
        EXPECT_EQ(g.stored("nauka", "poprawne"), "1");
    }
}

TEST_F(Presenter, MissingBankFileIsReportedAndTheProgramGoesOn) {
    QFile::remove(f.program.file("0wx.dll"));
    show(30);
    ASSERT_EQ(f.dialogs.errors().size(), 1);
    EXPECT_TRUE(f.dialogs.errors()[0].text.contains(f.program.file("0wx.dll")));
    // A specialist question comes from the other bank file, which is still there.
    show(1299);
    EXPECT_EQ(text("Memo3"), "Pytanie specjalistyczne 1299");
}

} // namespace
