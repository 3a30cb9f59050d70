// SPDX-License-Identifier: GPL-3.0-or-later
// Answering, checking, navigation and films on the learning page.
#include "learn/learnpage.h"
#include "platform/look.h"
#include "platform/widgets/picturebutton.h"
#include "platform/widgets/toggleswitch.h"
#include "support/shellfixture.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// In the generated bank, basic question n is answered T when n is odd; specialist question n
// has the correct letter 'A' + (n - 1297) % 3.
class Learning : public ::testing::Test {
protected:
    // Every test starts on the learning page with category C chosen and, as the user folder is
    // fresh, question 1 held and stored as the last one. Tests that change the category afterwards
    // write it into the state themselves.
    void SetUp() override { f.chooseC(); }
    void show(int n) { f.window().learnPage().showQuestion(n); }
    // The press goes through the widget as a real mouse event, so a disabled button swallows it.
    // The tests of the 100 ms lock depend on this; calling the handler directly would get past the
    // lock.
    void click(const char* name) { QTest::mouseClick(f.find<QWidget>(name), Qt::LeftButton); }
    PictureButton* button(const char* name) { return f.find<PictureButton>(name); }
    // The entries come from top to bottom with duplicates kept, so comparing the result checks the
    // order and the number of equal entries as well as which questions are listed.
    QStringList list() {
        QStringList entries;
        auto* box = f.find<QListWidget>("dopowtorkilistbox1");
        for (int i = 0; i < box->count(); ++i)
            entries << box->item(i)->text();
        return entries;
    }
    // The counter comes back as stored text. A key not yet written reads as "<brak>", which lets a
    // test tell "nothing was counted" from a stored zero.
    QString counter(const char* key) { return f.stored("nauka", key); }
    QColor base(const char* memo) {
        return f.find<QPlainTextEdit>(memo)->palette().color(QPalette::Base);
    }
    // The test framework makes a new fixture object for each test, so stored counters, list
    // entries and queued answers do not carry over from one test to the next.
    ShellFixture f;
};

TEST_F(Learning, AnswerButtonsSetTheirCodeAndColours) {
    // With automatic checking on, a press would also check the answer, and so mark, count and
    // perhaps list it. Turning it off leaves just the choice itself to be seen.
    f.find<QCheckBox>("autoCheckBox")->setChecked(false);
    struct Case {
        int question;
        const char* pressed;
        const char* code;
        std::vector<const char*> others;
    };
    // Question 3 lies in the basic range and takes T or N; 1300 lies above 1297, in the specialist
    // range, and takes A, B or C. The buttons under "others" are the alternatives of the same
    // question type.
    for (const Case& c :
         {Case{3, "AdvSmoothButton32", "T", {"AdvSmoothButton33"}},
          Case{3, "AdvSmoothButton33", "N", {"AdvSmoothButton32"}},
          Case{1300, "AdvSmoothButton34", "A", {"AdvSmoothButton35", "AdvSmoothButton36"}},
          Case{1300, "AdvSmoothButton35", "B", {"AdvSmoothButton34", "AdvSmoothButton36"}},
          Case{1300, "AdvSmoothButton36", "C", {"AdvSmoothButton34", "AdvSmoothButton35"}}}) {
        show(c.question);
        // The alternatives first get the colour of a chosen button. Finding them blue afterwards
        // then proves that the press reset them, and not that they had been blue all along.
        for (const char* other : c.others)
            button(other)->setColor(look::lightYellow);
        click(c.pressed);
        EXPECT_EQ(f.window().state().wybranaodp, c.code);
        EXPECT_EQ(button(c.pressed)->color(), look::lightYellow) << c.pressed;
        for (const char* other : c.others)
            EXPECT_EQ(button(other)->color(), look::skyBlue) << other;
    }
    // With automatic checking off nothing was counted.
    EXPECT_EQ(counter("poprawne"), "<brak>");
    // Both counters have to be absent: a wrong check would have written this one, a right check
    // the other. Either would mean that a press had checked in spite of the cleared box.
    EXPECT_EQ(counter("niepoprawne"), "<brak>");
    EXPECT_TRUE(list().isEmpty());
}

TEST_F(Learning, MarkingTheCorrectAnswer) {
    struct Case {
        const char* correct;
        bool tak, nie;
        QColor a, b, c;
    };
    const QColor w = look::white, g = look::lightGreen;
    for (const Case& c : {Case{"T", true, false, w, w, w}, Case{"N", false, true, w, w, w},
                          Case{"A", false, false, g, w, w}, Case{"B", false, false, w, g, w},
                          Case{"C", false, false, w, w, g}, Case{"", false, false, w, w, w}}) {
        // Showing a number that is already held does not present it anew. The detour through 0
        // makes 5 a new number in each round, which clears the marks of the round before; without
        // it the green of case "A" would still be there in case "B".
        show(0);
        show(5);
        // The correct answer is written into the state after the question is shown, because
        // showing it loads the question's own. This way one basic question can run through the
        // letters of both types and the empty value.
        f.window().state().prawodp = c.correct;
        click("sprawdzbutton");
        EXPECT_EQ(button("AdvSmoothButton32")->isStatusVisible(), c.tak) << c.correct;
        EXPECT_EQ(button("AdvSmoothButton33")->isStatusVisible(), c.nie) << c.correct;
        EXPECT_EQ(base("memoodpa"), c.a) << c.correct;
        EXPECT_EQ(base("memoodpb"), c.b) << c.correct;
        EXPECT_EQ(base("memoodpc"), c.c) << c.correct;
    }
    // Any other value changes nothing.
    f.window().state().prawodp = "C";
    click("sprawdzbutton");
    f.window().state().prawodp = "X";
    click("sprawdzbutton");
    // The green left by the check with "C" is the evidence here: "X" neither marks another field
    // nor wipes the mark that is there.
    EXPECT_EQ(base("memoodpc"), look::lightGreen);
    // Nothing is marked in the repetition mode.
    show(7);
    // The entry keeps the mode alive: a wrong check with an empty list would end it and bring up a
    // box. As 7 is odd its answer is T, so outside the mode this check would mark
    // AdvSmoothButton32.
    f.fillRepetitionList({"7"});
    f.window().state().powtorkatrwa = true;
    click("sprawdzbutton");
    EXPECT_FALSE(button("AdvSmoothButton32")->isStatusVisible());
}

TEST_F(Learning, CheckWithoutAnAnswerCountsWrongAndLists) {
    show(9);
    // No answer button was pressed, so this is a single check made with an empty choice. It counts
    // 1, unlike the next test, where the press is already a check of its own.
    click("sprawdzbutton");
    EXPECT_EQ(counter("niepoprawne"), "1");
    EXPECT_EQ(list(), QStringList{"9"});
    EXPECT_TRUE(button("AdvSmoothButton32")->isStatusVisible()); // 9 is answered TAK
}

TEST_F(Learning, TwoChecksCountTwiceButListOnceUntilPresentedAgain) {
    show(10); // correct: NIE
    // Automatic checking is on, so this press is the first check and the check button below makes
    // the second. Both are counted, which gives 2, but the number is put on the list by the first
    // alone.
    click("AdvSmoothButton32");
    click("sprawdzbutton");
    EXPECT_EQ(counter("niepoprawne"), "2");
    EXPECT_EQ(list(), QStringList{"10"});
    // Going to 11 and back presents 10 anew, and that allows it to be listed again. The list does
    // not filter duplicates, so the next wrong answer adds a second "10" beside the first.
    show(11);
    show(10);
    click("AdvSmoothButton32");
    EXPECT_EQ(list(), (QStringList{"10", "10"}));
    click("AdvSmoothButton33");
    EXPECT_EQ(counter("poprawne"), "1");
}

TEST_F(Learning, RightAnswerToAListedQuestionRemovesItsEntry) {
    f.fillRepetitionList({"4", "6", "8"});
    auto* box = f.find<QListWidget>("dopowtorkilistbox1");
    box->item(1)->setSelected(true);
    box->setCurrentRow(1);
    click("dopowtorkilistbox1"); // the learner picks 6 with a click
    // An item view takes mouse presses on its viewport, so the click is sent there, at the centre
    // of the row's own rectangle. The coordinates of visualItemRect are those of the viewport.
    QTest::mouseClick(box->viewport(), Qt::LeftButton, {},
                      box->visualItemRect(box->item(1)).center());
    // A picked entry's question is shown after a delay on the virtual clock, so the number is read
    // once 200 ms have passed.
    f.clock.advance(200);
    EXPECT_EQ(f.find<QSpinBox>("numer")->value(), 6);
    EXPECT_EQ(f.find<QLineEdit>("numeredit")->text(), "6");
    click("AdvSmoothButton33"); // right
    EXPECT_EQ(list(), (QStringList{"4", "8"}));
    // The question has been checked since it was presented, so the wrong answer adds nothing. 6
    // would have to be shown anew before it could return to the list.
    click("AdvSmoothButton32"); // wrong afterwards: not listed again
    EXPECT_EQ(list(), (QStringList{"4", "8"}));
    // A right answer with another entry selected leaves the list alone.
    box->item(0)->setSelected(true);
    // 8 is itself on the list, in row 1, but the selected row 0 holds 4. The number answered and
    // the selected entry have to agree before an entry is removed, so both stay.
    show(8);
    click("AdvSmoothButton33");
    EXPECT_EQ(list(), (QStringList{"4", "8"}));
}

TEST_F(Learning, RecordingOffCountsButDoesNotList) {
    auto* slider = f.find<ToggleSwitch>("AdvSmoothSlider1");
    EXPECT_EQ(slider->caption(), "Zapamiętuje błędy");
    QTest::mouseClick(slider, Qt::LeftButton);
    EXPECT_FALSE(f.window().state().SliderState);
    EXPECT_EQ(slider->caption(), "Nie zapamiętuje");
    show(12);
    // 12 is even, so its answer is NIE and this press is wrong. The counter goes up as usual; just
    // the listing depends on the switch.
    click("AdvSmoothButton32");
    EXPECT_EQ(counter("niepoprawne"), "1");
    EXPECT_TRUE(list().isEmpty());
}

TEST_F(Learning, ACounterThatIsNotANumberStopsTheCheckAfterMarking) {
    // The check marks first, then counts, then lists. A counter that cannot be read breaks it off
    // at the second step: the mark for NIE (14 is even) stands, the stored text is left as it was
    // and 14 is not listed.
    f.store("nauka", "niepoprawne", "abc");
    show(14);
    click("AdvSmoothButton32");
    ASSERT_EQ(f.dialogs.errors().size(), 1);
    EXPECT_TRUE(f.dialogs.errors()[0].text.contains("'abc'"));
    EXPECT_TRUE(button("AdvSmoothButton33")->isStatusVisible());
    EXPECT_EQ(counter("niepoprawne"), "abc");
    EXPECT_TRUE(list().isEmpty());
}

// Repetition mode over the entries 12, 40, 12 (both answered NIE).
TEST_F(Learning, RepetitionModeWalksTheListAndEndsWithCongratulations) {
    // The entries are worked through from the top: {12, 40, 12} becomes {40, 12}, then {12}, then
    // empty. The repeated 12 shows that a right answer takes away one entry, the current one, and
    // not all entries with that number.
    f.fillRepetitionList({"12", "40", "12"});
    // Recording is switched off beforehand so that the end of the mode can be seen switching it on
    // again. Had it been on from the start, the checks of the switch at the end would prove
    // nothing.
    QTest::mouseClick(f.find<ToggleSwitch>("AdvSmoothSlider1"), Qt::LeftButton); // recording off
    // Answers are queued before the click, because the handler asks its question while the click
    // is being handled.
    f.dialogs.queueAnswer(DialogButton::Ok);
    click("AdvSmoothButton77");
    EXPECT_TRUE(f.window().state().powtorkatrwa);
    EXPECT_TRUE(button("AdvSmoothButton77")->isStatusVisible());
    EXPECT_FALSE(f.find<QWidget>("numeredit")->isEnabled());
    EXPECT_FALSE(button("AdvSmoothButton29")->isEnabled());
    EXPECT_EQ(f.find<QAction>("WczWyczpowtrk1")->text(), "Wyłącz powtórkę");
    f.clock.advance(200);
    EXPECT_EQ(f.find<QSpinBox>("numer")->value(), 12);
    // This is read while 12 is on the page, though it is compared at the very end. The expected 1
    // is what choosing the category stored.
    const QString lastBefore = f.stored("last", "pytanie");

    click("AdvSmoothButton32"); // wrong: cross, nothing added, question stays
    QWidget* msgform = nullptr;
    // The message window is a top-level window of its own and is found by its object name among
    // those of the application.
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->objectName() == "msgform")
            msgform = top;
    ASSERT_TRUE(msgform);
    EXPECT_TRUE(msgform->isVisible());
    // isVisibleTo asks whether the picture would show if its window did. The answer therefore
    // depends on the picture alone, even if the window is hidden in the meantime.
    EXPECT_TRUE(msgform->findChild<QWidget*>("imagenie")->isVisibleTo(msgform));
    EXPECT_FALSE(msgform->findChild<QWidget*>("imagetak")->isVisibleTo(msgform));
    EXPECT_EQ(list(), (QStringList{"12", "40", "12"}));
    EXPECT_FALSE(button("AdvSmoothButton33")->isStatusVisible()); // never marked in the mode

    click("AdvSmoothButton33"); // right: entry gone, 40 next
    EXPECT_TRUE(msgform->findChild<QWidget*>("imagetak")->isVisibleTo(msgform));
    EXPECT_EQ(list(), (QStringList{"40", "12"}));
    f.clock.advance(200);
    EXPECT_EQ(f.find<QSpinBox>("numer")->value(), 40);
    click("AdvSmoothButton33");
    f.clock.advance(200);
    EXPECT_EQ(f.find<QSpinBox>("numer")->value(), 12);
    EXPECT_EQ(list(), QStringList{"12"});
    // The question asked at the start is dropped from the record, so the congratulations must be
    // the one box that the last right answer brings up.
    f.dialogs.clear();
    // The clock is not advanced after this press: the mode ends, question 1 comes back and
    // recording is switched on within the click, without the 200 ms that lead to a next entry.
    click("AdvSmoothButton33");
    ASSERT_EQ(f.dialogs.shown().size(), 1);
    EXPECT_EQ(f.dialogs.shown()[0].text,
              "Gratulacje!!!\nPrzerobiono wszystkie pytania powtórkowe.\nFunkcja powtórkowa "
              "zostanie wyłączona.");
    EXPECT_FALSE(f.window().state().powtorkatrwa);
    EXPECT_EQ(f.find<QSpinBox>("numer")->value(), 1);
    EXPECT_EQ(f.find<QLineEdit>("numeredit")->text(), "1");
    EXPECT_TRUE(f.find<ToggleSwitch>("AdvSmoothSlider1")->state());
    EXPECT_TRUE(f.window().state().SliderState);
    EXPECT_FALSE(button("AdvSmoothButton77")->isStatusVisible());
    EXPECT_EQ(f.find<QAction>("WczWyczpowtrk1")->text(), "Włącz powtórkę");
    EXPECT_EQ(lastBefore, "1"); // the mode stores no last question (12 was shown)
}

TEST_F(Learning, NeighbouringEqualEntriesKeepTheQuestionOnThePage) {
    f.fillRepetitionList({"12", "12"});
    f.dialogs.queueAnswer(DialogButton::Ok);
    click("AdvSmoothButton77");
    f.clock.advance(200);
    // The first 12 goes and the next entry is the same number, which the page already holds. It is
    // not presented again, so the chosen button keeps its yellow, yet the next right press still
    // counts for the second entry.
    click("AdvSmoothButton33");
    f.clock.advance(200);
    EXPECT_EQ(list(), QStringList{"12"});
    EXPECT_EQ(button("AdvSmoothButton33")->color(), look::lightYellow); // not presented anew
    click("AdvSmoothButton33");
    EXPECT_FALSE(f.window().state().powtorkatrwa);
}

TEST_F(Learning, EmptyingTheListByHandInTheMode) {
    f.fillRepetitionList({"20"});
    f.dialogs.queueAnswer(DialogButton::Ok);
    click("AdvSmoothButton77");
    f.clock.advance(200);
    // Deleting all entries asks for confirmation, so Yes has to be waiting before the action is
    // triggered.
    f.dialogs.queueAnswer(DialogButton::Yes);
    f.find<QAction>("N1")->trigger();
    EXPECT_TRUE(list().isEmpty());
    // 20 is still on the page although its entry is gone, and being even it is answered NIE. With
    // nothing left to remove, a right answer does not end the mode; the wrong one below does, with
    // a text other than the congratulations.
    click("AdvSmoothButton33"); // right: nothing more happens
    EXPECT_TRUE(f.window().state().powtorkatrwa);
    f.dialogs.clear();
    click("AdvSmoothButton32"); // wrong with the list empty: the mode ends
    ASSERT_EQ(f.dialogs.shown().size(), 1);
    EXPECT_EQ(f.dialogs.shown()[0].text,
              "Przerobiono wszystkie pytania powtórkowe. Tryb powtórkowy zostanie wyłączony.");
    EXPECT_FALSE(f.window().state().powtorkatrwa);
}

TEST_F(Learning, StartingTheModeCancelledOrWithAnEmptyList) {
    f.dialogs.queueAnswer(DialogButton::Ok);
    click("AdvSmoothButton77");
    // The list is looked at after the learner has agreed, so an empty one leads to two boxes:
    // first the question, then the notice that there is nothing to repeat.
    ASSERT_EQ(f.dialogs.shown().size(), 2);
    EXPECT_TRUE(f.dialogs.shown()[0].text.startsWith("Zostanie uruchomiona funkcja powtórki.\n"));
    EXPECT_EQ(f.dialogs.shown()[0].buttons,
              (QList<DialogButton>{DialogButton::Ok, DialogButton::Cancel}));
    EXPECT_EQ(f.dialogs.shown()[1].text,
              "Na liście nie ma pytań do powtórki.\nTryb nie zostanie włączony.");
    EXPECT_FALSE(f.window().state().powtorkatrwa);

    // With an entry on the list an empty list can no longer be the reason, so it is the Cancel
    // that keeps the mode off and the number field enabled.
    f.fillRepetitionList({"3"});
    f.dialogs.queueAnswer(DialogButton::Cancel);
    click("AdvSmoothButton77");
    EXPECT_FALSE(f.window().state().powtorkatrwa);
    EXPECT_TRUE(f.find<QWidget>("numeredit")->isEnabled());

    // The mode button while the mode is on asks before ending it.
    f.dialogs.queueAnswer(DialogButton::Ok);
    click("AdvSmoothButton77");
    f.dialogs.queueAnswer(DialogButton::No);
    click("AdvSmoothButton77");
    EXPECT_TRUE(f.window().state().powtorkatrwa);
    EXPECT_EQ(f.dialogs.shown().last().text,
              "Funkcja powtórki jest już włączona.\nCzy chcesz wyłączyć funkcję powtórki?");
    f.dialogs.queueAnswer(DialogButton::Yes);
    // The menu's entry switches the same mode as the button, so either one can end what the other
    // has started.
    f.find<QAction>("WczWyczpowtrk1")->trigger();
    EXPECT_FALSE(f.window().state().powtorkatrwa);
}

TEST_F(Learning, DeletingWithoutASelectionDoesNothing) {
    f.fillRepetitionList({"1", "2"});
    f.find<QAction>("usun")->trigger();
    EXPECT_EQ(list(), (QStringList{"1", "2"}));
    f.find<QListWidget>("dopowtorkilistbox1")->item(0)->setSelected(true);
    f.find<QAction>("usun")->trigger();
    EXPECT_EQ(list(), QStringList{"2"});
    // No answer was needed for removing a single entry above. Removing all of them asks first, and
    // No leaves the remaining 2 in place.
    f.dialogs.queueAnswer(DialogButton::No);
    f.find<QAction>("N1")->trigger();
    EXPECT_EQ(list(), QStringList{"2"});
}

TEST_F(Learning, PreviousAndNextStopAtTheBounds) {
    struct Case {
        const char* kategoria;
        int from;
        const char* button;
        int to;
    };
    // The last question is 1498 in C and 1479 in B. At the lower end 1 does not go back to 0, but
    // 0, which can be shown directly, stays at 0 going back and leads to 1 going forward.
    for (const Case& c :
         {Case{"C", 1, "AdvSmoothButton29", 1}, Case{"C", 0, "AdvSmoothButton29", 0},
          Case{"C", 0, "AdvSmoothButton30", 1}, Case{"C", 1498, "AdvSmoothButton30", 1498},
          Case{"C", 1497, "AdvSmoothButton30", 1498}, Case{"B", 1479, "AdvSmoothButton30", 1479},
          Case{"B", 1478, "AdvSmoothButton30", 1479}, Case{"C", 100, "AdvSmoothButton29", 99}}) {
        f.window().state().kategoria = c.kategoria;
        show(c.from);
        // The case before may have pressed the same button, which stays locked for 100 ms. Without
        // this wait the press would be swallowed, and an unmoved number would look just like a
        // stop at the bound.
        f.clock.advance(100);
        click(c.button);
        EXPECT_EQ(f.find<QSpinBox>("numer")->value(), c.to) << c.kategoria << c.from << c.button;
        if (c.to != c.from) {
            EXPECT_EQ(f.find<QLineEdit>("numeredit")->text(), QString::number(c.to));
        }
    }
}

TEST_F(Learning, APressLocksItsButtonForOneHundredMilliseconds) {
    show(50);
    f.clock.advance(100);
    click("AdvSmoothButton30");
    // The second press meets a disabled button, so two quick presses make one step, from 50 to 51.
    // After 99 ms the lock still holds, after 100 ms it is gone and the next press gives 52.
    click("AdvSmoothButton30");
    EXPECT_EQ(f.find<QSpinBox>("numer")->value(), 51);
    f.clock.advance(99);
    EXPECT_FALSE(button("AdvSmoothButton30")->isEnabled());
    f.clock.advance(1);
    EXPECT_TRUE(button("AdvSmoothButton30")->isEnabled());
    click("AdvSmoothButton30");
    EXPECT_EQ(f.find<QSpinBox>("numer")->value(), 52);
}

TEST_F(Learning, EnterInTheNumberField) {
    struct Case {
        const char* kategoria;
        const char* typed;
        int numer;
        const char* field;
    };
    // A number above the last question is lowered to it and the field rewritten: 1500 becomes 1498
    // in C. A valid number leaves the text as typed, so "0007" goes to 7 and stays. "0", an empty
    // field and category "T" do not move the page from 30.
    for (const Case& c :
         {Case{"C", "1500", 1498, "1498"}, Case{"B", "1480", 1479, "1479"},
          Case{"C", "0007", 7, "0007"}, Case{"C", "0", 30, "0"}, Case{"C", "", 30, ""},
          Case{"C", "1298", 1298, "1298"}, Case{"T", "12", 30, "12"}}) {
        f.window().state().kategoria = c.kategoria;
        show(30);
        auto* edit = f.find<QLineEdit>("numeredit");
        edit->clear();
        QTest::keyClicks(edit, c.typed);
        QTest::keyClick(edit, Qt::Key_Return);
        EXPECT_EQ(f.find<QSpinBox>("numer")->value(), c.numer) << c.typed;
        EXPECT_EQ(edit->text(), c.field) << c.typed;
    }
    // Only digits, at most four.
    auto* edit = f.find<QLineEdit>("numeredit");
    edit->clear();
    // The letter is refused and the typing goes on: 1, 2, 3 and 4 fill the four places, and the 5
    // no longer fits.
    QTest::keyClicks(edit, "12a345");
    EXPECT_EQ(edit->text(), "1234");
}

TEST_F(Learning, ReplayAndRewindTheFilm) {
    f.setBankLine("0wx.dll", 5, "\"Film\",\"T\",\"film.wmv\",\"3\"");
    show(5);
    // Showing a question with a film already uses the player. Clearing the record leaves just the
    // calls that the button causes, which follow 200 ms after the press.
    f.player.clearCalls();
    click("replay");
    EXPECT_TRUE(f.player.calls().isEmpty());
    f.clock.advance(200);
    EXPECT_EQ(f.player.calls(), (QStringList{"setDisplay:Panel1", "open", "play"}));
    f.player.clearCalls();
    // No other handler runs inside the rewind (a queued one waits for it).
    bool ranInside = false;
    QObject waiting; // the queued handler goes with the test
    // A zero timer fires as soon as an event loop runs. If the rewind processed events while
    // waiting for the player, the flag would be true by the time the click returns.
    QTimer::singleShot(0, &waiting, [&ranInside] { ranInside = true; });
    click("rewind");
    EXPECT_FALSE(ranInside);
    // The rewind opens the film and goes one step forward and one back instead of calling play, so
    // the film ends up standing still.
    EXPECT_EQ(f.player.calls(), (QStringList{"open", "step", "previous"}));
    EXPECT_FALSE(f.player.isPlaying());
}

// The film's buttons stand beside its panel where nothing covers them: a click anywhere on
// either reaches it, on the page at its real size.
TEST_F(Learning, TheFilmButtonsAreUncoveredBesideTheFilm) {
    f.setBankLine("0wx.dll", 5, "\"Film\",\"T\",\"film.wmv\",\"3\"");
    show(5);
    MainWindow& w = f.window();
    QWidget* film = f.find<QWidget>("Panel1");
    ASSERT_TRUE(film->isVisible());
    // The film and the buttons may have different parents, so their rectangles are compared in the
    // coordinates of the window.
    const QRect filmArea(film->mapTo(&w, QPoint(0, 0)), film->size());
    for (const char* name : {"rewind", "replay"}) {
        SCOPED_TRACE(name);
        QWidget* button = f.find<QWidget>(name);
        ASSERT_TRUE(button->isVisible());
        const QRect area(button->mapTo(&w, QPoint(0, 0)), button->size());
        EXPECT_FALSE(area.intersects(filmArea));
        // QRect::right() is the last pixel inside, so the difference is the gap plus one. A film
        // ending at pixel 99 and a button starting at 115 give 16, which is a gap of 15 pixels and
        // just passes.
        EXPECT_LE(area.left() - filmArea.right(), 16) << "beside the film";
        const QRect inside = area.adjusted(1, 1, -2, -2);
        for (const QPoint& at : {inside.center(), inside.topLeft(), inside.topRight(),
                                 inside.bottomLeft(), inside.bottomRight()}) {
            // childAt returns the innermost visible widget at the point, so a child of the button
            // counts as a hit too. Outside all children it returns null, which isAncestorOf
            // answers with false.
            QWidget* hit = w.childAt(at);
            EXPECT_TRUE(hit == button || button->isAncestorOf(hit))
                << at.x() << "," << at.y() << ": " << (hit ? qPrintable(hit->objectName()) : "-");
        }
    }
    f.player.clearCalls();
    const QPoint replayCentre =
        f.find<QWidget>("replay")->mapTo(&w, f.find<QWidget>("replay")->rect().center());
    // The click goes to whatever widget lies at that point of the window, not to the button by
    // name, so a cover over it would catch the click and the player would get no calls.
    QTest::mouseClick(w.childAt(replayCentre), Qt::LeftButton);
    f.clock.advance(200);
    EXPECT_EQ(f.player.calls(), (QStringList{"setDisplay:Panel1", "open", "play"}));
}

TEST_F(Learning, AFilmThatCannotBeOpenedShowsTheErrorAndNothingElse) {
    f.setBankLine("0wx.dll", 5, "\"Film\",\"T\",\"film.wmv\",\"3\"");
    // The failure is arranged before the question is shown, because showing it opens the film. The
    // question's text has to appear all the same.
    f.player.failNextOpen("Nie można odtworzyć filmu.");
    show(5);
    ASSERT_EQ(f.dialogs.errors().size(), 1);
    EXPECT_EQ(f.dialogs.errors()[0].text, "Nie można odtworzyć filmu.");
    EXPECT_EQ(f.find<QPlainTextEdit>("Memo2")->toPlainText(), "Film");
}

// A learning film the player gives up later (its helper stuck) is reported in one box; one
// given up in another panel (the examination's) is not the learning page's to report.
TEST_F(Learning, AFilmGivenUpLaterShowsTheErrorOnce) {
    f.setBankLine("0wx.dll", 5, "\"Film\",\"T\",\"film.wmv\",\"3\"");
    show(5);
    ASSERT_TRUE(f.dialogs.errors().isEmpty());
    f.player.giveUp("Nie można odtworzyć filmu \"film.wmv\". Odtwarzacz filmów nie odpowiada.");
    ASSERT_EQ(f.dialogs.errors().size(), 1);
    EXPECT_EQ(f.dialogs.errors()[0].text,
              "Nie można odtworzyć filmu \"film.wmv\". Odtwarzacz filmów nie odpowiada.");
    EXPECT_EQ(f.find<QPlainTextEdit>("Memo2")->toPlainText(), "Film");

    QWidget elsewhere;
    // The player now displays in a widget that is not the learning page's panel. The second
    // failure must therefore leave the count at the one error reported before.
    f.player.setDisplay(&elsewhere);
    f.player.giveUp("Nie można odtworzyć filmu \"inny.wmv\". Odtwarzacz filmów nie odpowiada.");
    EXPECT_EQ(f.dialogs.errors().size(), 1);
}

// The learner has gone to the exam page before the learning film was given up: no box there
// names the learning film.
TEST_F(Learning, AFilmGivenUpAfterTheLearnerLeftThePageShowsNoBox) {
    f.setBankLine("0wx.dll", 5, "\"Film\",\"T\",\"film.wmv\",\"3\"");
    show(5);
    f.window().AdvSmoothButton37Click();
    // The player still displays in the learning panel, so the panel alone cannot decide whether to
    // report. That the learner is on another page has to count as well.
    ASSERT_EQ(f.player.display(), f.find<QWidget>("Panel1"));
    f.player.giveUp("Nie można odtworzyć filmu \"film.wmv\". Odtwarzacz filmów nie odpowiada.");
    EXPECT_TRUE(f.dialogs.errors().isEmpty());
}

} // namespace
