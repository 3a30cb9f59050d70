// SPDX-License-Identifier: GPL-3.0-or-later
// The end of an examination: scoring, the verdict, the statistics and stars, the ways of
// breaking off, the page reset and the failures the draw and the flow meet.
#include "examfixture.h"
#include "platform/errors.h"
#include "support/hostilepictures.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QStackedWidget>
#include <gtest/gtest.h>

#include <functional>

namespace {

// Slot buttons show blue when neutral and, once an examination has ended, green for a right answer
// or red for a wrong or missing one.
const QColor skyBlue(166, 202, 240), lightGreen(128, 255, 128), lightRed(255, 128, 128);

// Reads the five star pictures in order, starimage1 first. Star k follows character k of the
// stored history, so the first entry belongs to the newest examination.
QStringList stars(ExamFixture& f) {
    QStringList pictures;
    for (int k = 1; k <= 5; ++k)
        pictures << f.label(QStringLiteral("starimage%1").arg(k))->property("picture").toString();
    return pictures;
}

// The state that each way of ending must reach, whether the last slot was passed or the learner
// broke off. The checks are EXPECTs, so one run lists every widget left in the wrong state. Score,
// verdict and stored results differ between endings and are left to the callers.
void expectEndedPage(ExamFixture& f) {
    EXPECT_FALSE(f.state().testtrwa);
    EXPECT_EQ(f.state().globalint, 0);
    EXPECT_FALSE(f.button("nowytest")->isStatusVisible());
    EXPECT_TRUE(f.enabled("nowytest"));
    for (const char* name : {"koniec", "NextTestButton"})
        EXPECT_FALSE(f.enabled(name)) << name;
    // Timer9 may still run once for the number 0 the end puts in, and shows nothing.
    for (const char* name : {"Timer1", "Timer3", "Timer2", "zegartimer"})
        EXPECT_FALSE(f.timer(name)->isActive()) << name;
    EXPECT_FALSE(f.visible("AdvSmoothGauge1"));
    // A specialist slot sets the dial to 50, so an examination that went past slot 20 must have
    // put it back to 15.
    EXPECT_EQ(f.gauge()->maximum(), 15);
    EXPECT_EQ(f.gauge()->value(), 15);
    EXPECT_TRUE(f.visible("raportpanel"));
    EXPECT_TRUE(f.visible("Label4"));
    EXPECT_EQ(f.label("Label4")->text(), "Kliknij na numery pytań, aby przejrzeć odpowiedzi.");
    for (const char* name : {"labelmin", "dwukropeklabel", "labelsec"})
        EXPECT_FALSE(f.visible(name)) << name;
    EXPECT_EQ(f.label("pktylabel")->text(), "");
    EXPECT_EQ(f.numertest(), 0);
    EXPECT_FALSE(f.visible("Panel2"));
    EXPECT_TRUE(f.visible("ImageTest2"));
    for (const char* name : {"memopytanietaknietest", "memopytanieabctest", "memoodpatest",
                             "memoodpbtest", "memoodpctest"})
        EXPECT_EQ(f.box(name)->toPlainText(), "") << name;
    for (const char* name : {"Taktest", "Nietest", "Atest", "Btest", "Ctest"})
        EXPECT_EQ(f.button(name)->color(), skyBlue) << name;
    // The number buttons stay enabled because Label4 invites the learner to click them and look
    // through the answers.
    for (int k = 1; k <= 32; ++k)
        EXPECT_TRUE(f.slotButton(k)->isEnabled()) << k;
}

// Whole examinations in virtual time: every slot answered from the sheet's correct answers,
// some left blank or answered wrongly.
TEST(Scoring, WholeExaminations) {
    // The verdict text is compared with a decimal comma ("91,9 %"), so the locale must not depend
    // on the machine. The default locale is process-wide and is not put back afterwards.
    QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));
    struct Case {
        // Slot numbers from 1 to 32. A slot in neither list is answered correctly.
        QList<int> blank, wrong;
        // A null pointer means that no history is stored before the draw, which is a different
        // case from a short one.
        const char* historyBefore;
        int points;
        const char* text;
        const char* counter;
        const char* historyAfter;
        const char* picture;
    };
    // The second and third cases sit on either side of the pass mark. Slots 1 and 2 are worth 3
    // points each and slot 32 is worth 1: losing the first two gives 74 - 6 = 68, a pass at 91,9
    // %, and losing slot 32 as well gives 67, a fail at 90,5 %.
    for (const Case& c : {
             Case{{},
                  {},
                  nullptr,
                  74,
                  "Wynik POZYTYWNY. Punktów 74 na 74 (100 %)",
                  "zdane",
                  "12222", // the first examination: the other four not taken
                  "testkoniecok.jpg"},
             Case{{1},
                  {2},
                  "1",
                  68,
                  "Wynik POZYTYWNY. Punktów 68 na 74 (91,9 %)",
                  "zdane",
                  "11",
                  "testkoniecok.jpg"},
             Case{{1, 2},
                  {32},
                  "0101",
                  67,
                  "Wynik NEGATYWNY. Punktów 67 na 74 (90,5 %)",
                  "niezdane",
                  "00101",
                  "testkonieczle.jpg"},
             Case{QList<int>{1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16,
                             17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32},
                  {},
                  "10101",
                  0,
                  "Wynik NEGATYWNY. Punktów 0 na 74 (0 %)",
                  "niezdane",
                  "01010",
                  "testkonieczle.jpg"},
         }) {
        // A new fixture for each case keeps the counters and the history of one examination out of
        // the next.
        ExamFixture f;
        if (c.historyBefore)
            f.store("stats", "wyniki", c.historyBefore);
        f.draw();
        f.runExam(c.blank, c.wrong);
        expectEndedPage(f);
        EXPECT_EQ(f.state().punktow, c.points);
        EXPECT_EQ(f.label("Label2")->text(), c.text);
        EXPECT_EQ(f.label("Label2")->palette().color(QPalette::WindowText),
                  c.points >= 68 ? QColor(0, 110, 0) : QColor(190, 0, 0));
        EXPECT_EQ(f.picture(), c.picture);
        EXPECT_EQ(f.stored("egzamin", c.counter), "1") << c.text;
        // "<brak>" is what the fixture returns for a key that was never written, so an examination
        // must touch only the counter of its own outcome.
        EXPECT_EQ(f.stored("egzamin", c.points >= 68 ? "niezdane" : "zdane"), "<brak>");
        // The new outcome goes in front and at most five are kept: "0101" grows to "00101", while
        // "10101" loses its last character and becomes "01010". Only a missing history is filled
        // up with 2s; the short "1" becomes just "11".
        EXPECT_EQ(f.stored("stats", "wyniki"), c.historyAfter);
        for (int k = 1; k <= 32; ++k) {
            // A blank slot is coloured like a wrong one.
            const bool right = !c.blank.contains(k) && !c.wrong.contains(k);
            EXPECT_EQ(f.slotButton(k)->color(), right ? lightGreen : lightRed) << k;
        }
        EXPECT_EQ(stars(f).first(), c.points >= 68 ? "greenstar.png" : "redstar.png");
        EXPECT_TRUE(f.dialogs.shown().isEmpty());
    }
}

// Breaking off straight after the draw is a fail, so a 0 goes in front of "10101" and the oldest 1
// drops off. The stars must be redrawn from the new string "01010": red for 0, green for 1.
TEST(Scoring, HistoryMovesTheStars) {
    ExamFixture f;
    f.store("stats", "wyniki", "10101");
    f.draw();
    f.przerwij();
    EXPECT_EQ(f.stored("stats", "wyniki"), "01010");
    EXPECT_EQ(stars(f), (QStringList{"redstar.png", "greenstar.png", "redstar.png", "greenstar.png",
                                     "redstar.png"}));
}

// The points of the last slot must be added before the end routine works out the result. With
// slots 1 to 31 blank, the single point of slot 32 is the whole score, so the wrong order would
// show as 0.
TEST(Scoring, OnlySlot32RightIsScoredBeforeTheEnd) {
    ExamFixture f;
    f.draw();
    QList<int> blank;
    for (int k = 1; k <= 31; ++k)
        blank << k;
    f.runExam(blank);
    EXPECT_EQ(f.state().punktow, 1);
    EXPECT_EQ(f.slotButton(32)->color(), lightGreen);
    EXPECT_EQ(f.slotButton(31)->color(), lightRed);
}

TEST(BreakOff, PrzerwijAtTheFirstQuestion) {
    QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));
    ExamFixture f;
    f.draw();
    // "Taktest" and "Nietest" are disabled until the answer time opens, so an earlier click would
    // store no answer.
    f.waitForAnswerTime();
    f.click(ExamFixture::answerButton(f.sheet().prawodp[1]));
    f.przerwij();
    expectEndedPage(f);
    EXPECT_EQ(f.state().punktow, 0);
    EXPECT_EQ(f.slotButton(1)->color(), lightGreen); // right, but on screen: no points
    // Slots that were never reached count as unanswered.
    for (int k = 2; k <= 32; ++k)
        EXPECT_EQ(f.slotButton(k)->color(), lightRed) << k;
    EXPECT_EQ(f.label("Label2")->text(), "Wynik NEGATYWNY. Punktów 0 na 74 (0 %)");
    EXPECT_EQ(f.stored("egzamin", "niezdane"), "1");
    EXPECT_EQ(f.stored("stats", "wyniki"), "02222");
}

// The reading time ends with the examination (left running, it would shorten the next one's).
TEST(BreakOff, TheReadingTimeStopsWithTheExamAndShowsNothing) {
    ExamFixture f;
    f.draw();
    // The question text loads 0.1 s after the draw and starts the 20 s reading time, so 5.1 s is
    // well inside it.
    f.clock.advance(5100);
    f.przerwij();
    EXPECT_FALSE(f.timer("Timer13")->isActive());
    EXPECT_FALSE(f.visible("readingPanel"));
    // 5.1 s and 15 s make 20.1 s, the moment when a reading time still running would replace the
    // verdict picture with the question's picture.
    f.clock.advance(15000);
    expectEndedPage(f);
    EXPECT_EQ(f.picture(), "testkonieczle.jpg");
    EXPECT_TRUE(f.dialogs.errors().isEmpty());
}

// Refusing the box must leave the running examination untouched; accepting it must record that
// examination as failed and only then start a new one with a full clock and a score of 0.
TEST(BreakOff, NowyTestAsksAndRecordsBeforeTheNewDraw) {
    ExamFixture f;
    f.draw();
    f.clock.advance(30000);
    // A copy, because the fixture hands out the live sheet, which the second draw fills again.
    const ExamSheet first = f.sheet();

    // The answer has to be queued before the draw, since the box opens and is answered inside that
    // call.
    f.dialogs.queueAnswer(DialogButton::No);
    f.draw();
    ASSERT_EQ(f.dialogs.shown().size(), 1);
    const DialogRequest box = f.dialogs.shown()[0];
    EXPECT_EQ(box.title, "Kelvana");
    EXPECT_EQ(box.text, "Przerwać test i wylosować inny?");
    EXPECT_EQ(box.buttons, (QList<DialogButton>{DialogButton::Yes, DialogButton::No}));
    EXPECT_EQ(box.icon, DialogIcon::None);
    EXPECT_TRUE(f.state().testtrwa);
    // 24:59 less the 30 s already spent: the refused box neither restarted nor stopped the clock.
    EXPECT_EQ(f.clockText(), "24:29");
    EXPECT_EQ(f.sheet().pnr, first.pnr);
    EXPECT_EQ(f.stored("egzamin", "niezdane"), "<brak>");

    f.dialogs.queueAnswer(DialogButton::Yes);
    f.draw();
    EXPECT_EQ(f.stored("egzamin", "niezdane"), "1");
    EXPECT_EQ(f.stored("stats", "wyniki"), "02222");
    EXPECT_TRUE(f.state().testtrwa);
    EXPECT_EQ(f.state().globalint, 1);
    EXPECT_EQ(f.state().punktow, 0);
    EXPECT_EQ(f.clockText(), "24:59");
    EXPECT_TRUE(f.visible("labelmin"));
    EXPECT_FALSE(f.visible("raportpanel"));
    EXPECT_FALSE(f.visible("Label4"));
    EXPECT_EQ(f.label("Label2")->text(), "");
    EXPECT_TRUE(f.button("nowytest")->isStatusVisible());
    EXPECT_TRUE(f.visible("AdvSmoothGauge1"));
    EXPECT_NE(f.sheet().pnr, first.pnr);
    // Slot 1 is yellow as the slot on screen, and slot 2 is blue again: the red and green of the
    // recorded examination are gone.
    EXPECT_EQ(f.slotButton(1)->color(), QColor(255, 255, 128));
    EXPECT_EQ(f.slotButton(2)->color(), skyBlue);
}

TEST(BreakOff, NaukaTestowAnsweredNoAndYes) {
    ExamFixture f;
    MainWindow& w = f.window();
    f.draw();
    f.clock.advance(5000);
    f.dialogs.queueAnswer(DialogButton::No);
    w.AdvSmoothButton31Click();
    EXPECT_EQ(f.dialogs.shown().last().text, "Przerwać test i przejść do trybu nauki?");
    EXPECT_TRUE(f.state().testtrwa);
    // The question alone must not stop the reading time; only the answer "Yes" does.
    EXPECT_TRUE(f.timer("Timer13")->isActive());
    f.clock.advance(1000);
    // 5 s before the box and 1 s after it: 24:59 less 6 s.
    EXPECT_EQ(f.clockText(), "24:53");

    f.dialogs.queueAnswer(DialogButton::Yes);
    w.AdvSmoothButton31Click();
    EXPECT_FALSE(f.state().testtrwa);
    EXPECT_FALSE(f.timer("Timer13")->isActive());
    EXPECT_EQ(f.stored("egzamin", "niezdane"), "1");
    EXPECT_EQ(f.find<QStackedWidget>("PageControl1")->currentWidget()->objectName(), "TabSheet2");
}

// A question box keeps the program's event loop running: the examination can end beneath it,
// by its clock or by the last slot's answer time, and is then recorded once, not again when the
// learner answers "Tak".
TEST(BreakOff, AnExamThatEndsWhileTheBoxIsOpenIsRecordedOnce) {
    // One way of raising a question box. The text serves to check that the expected box opened.
    struct Box {
        const char* text;
        std::function<void(ExamFixture&)> ask;
    };
    const Box boxes[] = {
        {"Przerwać test i wylosować inny?", [](ExamFixture& f) { f.draw(); }},
        {"Przerwać test i przejść do trybu nauki?",
         [](ExamFixture& f) { f.window().AdvSmoothButton31Click(); }},
        {"Przerwać test i przejść do wyboru kategorii?",
         [](ExamFixture& f) { f.window().AdvSmoothButton41Click(); }},
        {"Zakończyć egzamin? Zostanie oceniony i zapisany.",
         [](ExamFixture& f) { f.click(QStringLiteral("koniec")); }},
    };
    // One way for the examination to end by itself. bringNear must leave it still running, and
    // msUnderTheBox must be long enough to finish it while the box is open.
    struct Ending {
        const char* name;
        std::function<void(ExamFixture&)> bringNear; // before the box
        int msUnderTheBox;
    };
    const Ending endings[] = {
        {"the clock runs out",
         [](ExamFixture& f) {
             // Sets the remaining time directly to two seconds, so the 5 s under the box run past
             // zero.
             f.state().min = 0;
             f.state().sec = 2;
         },
         5000},
        {"the last slot's answer time runs out",
         [](ExamFixture& f) {
             // passSlot moves globalint on, so the right answer is looked up anew for each slot.
             // Slot 32 is then left unanswered with its countdown open; 60 s covers the 50 s of a
             // specialist slot.
             while (f.state().globalint < 32)
                 f.passSlot(f.sheet().prawodp[f.state().globalint]);
             f.waitForAnswerTime();
         },
         60000},
    };
    for (const Box& box : boxes) {
        for (const Ending& ending : endings) {
            SCOPED_TRACE(std::string(box.text) + ", " + ending.name);
            ExamFixture f;
            f.store("stats", "wyniki", "01010");
            f.draw();
            f.clock.advance(1000);
            ending.bringNear(f);
            ASSERT_TRUE(f.state().testtrwa);
            bool endedUnderTheBox = false;
            // Registered before the box is raised. The flag is taken inside the callback because
            // afterwards an ended examination could just as well be the work of the "Yes" answer.
            f.dialogs.whileNextBoxIsOpen([&] {
                f.clock.advance(ending.msUnderTheBox);
                endedUnderTheBox = !f.state().testtrwa;
            });
            f.dialogs.queueAnswer(DialogButton::Yes);
            box.ask(f);
            ASSERT_EQ(f.dialogs.shown().size(), 1);
            EXPECT_EQ(f.dialogs.shown()[0].text, box.text);
            EXPECT_TRUE(endedUnderTheBox);
            // toInt() gives 0 for the "<brak>" of an unwritten counter, so the sum is the number
            // of recorded examinations.
            const int zdane = f.stored("egzamin", "zdane").toInt();
            const int niezdane = f.stored("egzamin", "niezdane").toInt();
            EXPECT_EQ(zdane + niezdane, 1);
            // One outcome went in front of the history, which moved by one place.
            const QString history = f.stored("stats", "wyniki");
            // With slots 1 to 31 right and slot 32 blank the score is 73, a pass, and "01010"
            // becomes "10101". A second recording would push in another character and leave only
            // "010" of the old history.
            EXPECT_EQ(history, (zdane ? "1" : "0") + QStringLiteral("0101"));
        }
    }
}

// No answer is queued, as this button, unlike AdvSmoothButton31 and AdvSmoothButton41, breaks
// nothing off: the examination can still be finished with all 74 points.
TEST(BreakOff, OtherPagesLeaveTheExamRunning) {
    ExamFixture f;
    f.draw();
    f.window().AdvSmoothButton40Click();
    f.runExam();
    EXPECT_EQ(f.state().punktow, 74);
    EXPECT_EQ(f.stored("egzamin", "zdane"), "1");
}

// Unlike the end of an examination, this reset brings the gauge back and disables the number
// buttons, while the report panel and its hint stay visible.
TEST(Reset, KlinLeavesTheReportPanelAndDisablesTheNumbers) {
    ExamFixture f;
    f.draw();
    f.runExam();
    f.page().leaveForCategoryChoice();
    EXPECT_EQ(f.state().punktow, 0);
    EXPECT_EQ(f.state().globalint, 0);
    EXPECT_FALSE(f.state().testtrwa);
    for (const char* name : {"NextTestButton", "Taktest", "Nietest"})
        EXPECT_FALSE(f.enabled(name)) << name;
    EXPECT_TRUE(f.visible("AdvSmoothGauge1"));
    // The last slots used a dial of 50, so the reset must restore the 15 and the three bands of a
    // basic question.
    EXPECT_EQ(f.gauge()->maximum(), 15);
    EXPECT_EQ(f.gauge()->bands().size(), 3);
    EXPECT_EQ(f.label("Label2")->text(), "");
    for (int k = 1; k <= 32; ++k) {
        EXPECT_EQ(f.slotButton(k)->color(), skyBlue) << k;
        EXPECT_FALSE(f.slotButton(k)->isEnabled()) << k;
        EXPECT_FALSE(f.slotButton(k)->isStatusVisible()) << k;
    }
    EXPECT_EQ(f.picture(), "empty.jpg");
    EXPECT_TRUE(f.visible("raportpanel"));
    EXPECT_TRUE(f.visible("Label4"));
}

TEST(Report, ButtonsRunTheirActionsInsideTheErrorHandler) {
    ExamFixture f;
    int printed = 0;
    // The first action belongs to AdvSmoothButton23 and the second to AdvSmoothButton76. The
    // second throws, to show that the click turns the exception into an error box.
    f.page().setReportActions([&] { ++printed; },
                              [] { throw KelvanaError(QStringLiteral("Nie można zapisać.")); });
    f.draw();
    f.przerwij();
    f.click("AdvSmoothButton23");
    EXPECT_EQ(printed, 1);
    f.click("AdvSmoothButton76");
    ASSERT_EQ(f.dialogs.errors().size(), 1);
    EXPECT_EQ(f.dialogs.errors()[0].text, "Nie można zapisać.");
}

// A bank file missing or too short for the draw: the error box, and an idle page.
TEST(Failures, DrawWithABrokenBankLeavesThePageIdle) {
    struct Case {
        const char* file;
        int keepLines; // -1: the file is removed
        const char* message;
    };
    // The short bank fails whatever numbers are drawn: the basic slots include questions worth
    // less than 3 points, whose numbers lie above 764, far beyond 50 lines.
    for (const Case& c : {Case{"02xc.dll", -1, "02xc.dll"}, Case{"0wx.dll", 50, "List index"}}) {
        ExamFixture f;
        if (c.keepLines < 0) {
            QFile::remove(f.program.file(c.file));
        } else {
            QStringList lines;
            for (int i = 0; i < c.keepLines; ++i)
                lines << QStringLiteral("\"Pytanie %1\",\"T\",\"p.jpg\",\"3\"").arg(i);
            // The fields are the question, the right answer, the picture and the points. Each line
            // is valid in itself, so only the number of lines can cause the failure.
            f.program.writeLines(c.file, lines);
        }
        f.draw();
        ASSERT_EQ(f.dialogs.errors().size(), 1) << c.file;
        EXPECT_TRUE(f.dialogs.errors()[0].text.contains(c.message))
            << f.dialogs.errors()[0].text.toStdString();
        EXPECT_FALSE(f.state().testtrwa);
        EXPECT_FALSE(f.timer("zegartimer")->isActive());
        EXPECT_FALSE(f.button("nowytest")->isStatusVisible());
        EXPECT_FALSE(f.enabled("koniec"));
        EXPECT_FALSE(f.visible("labelmin"));
        // The sheet must not stay half filled from the slots drawn before the failure.
        EXPECT_EQ(f.sheet().pnr[1], 0);
        EXPECT_EQ(f.picture(), "empty.jpg");
        // A minute in which a timer left running would show a question, raise a second box or
        // record a result.
        f.clock.advance(60000);
        EXPECT_EQ(f.numertest(), 0);
        EXPECT_EQ(f.dialogs.errors().size(), 1);
        EXPECT_EQ(f.stored("egzamin", "niezdane"), "<brak>");
        EXPECT_EQ(f.stored("stats", "wyniki"), "<brak>");
    }
}

// A points field that is not a whole number is reported once when the slot is scored; the
// slot earns nothing and the examination goes on.
TEST(Failures, PointsFieldThatIsNotAWholeNumber) {
    ExamFixture f;
    f.draw();
    const int n = f.sheet().pnr[1];
    // Replaced after the draw, so the sheet already holds valid points and the error comes from
    // reading the bank again. The right answer is kept, which leaves the points field as the only
    // reason for earning nothing.
    f.setBankLine("0wx.dll", n,
                  QStringLiteral("\"Pytanie\",\"%1\",\"p.jpg\",\"3a\"").arg(f.sheet().prawodp[1]));
    f.passSlot(f.sheet().prawodp[1]);
    ASSERT_EQ(f.dialogs.errors().size(), 1);
    EXPECT_TRUE(f.dialogs.errors()[0].text.contains("3a"));
    EXPECT_EQ(f.state().punktow, 0);
    EXPECT_EQ(f.state().globalint, 2);
    EXPECT_EQ(f.numertest(), f.sheet().pnr[2]);
    // Timer2 runs the advance step. It must have stopped despite the error, or the same slot would
    // be scored and reported again.
    EXPECT_FALSE(f.timer("Timer2")->isActive());
    f.passSlot(f.sheet().prawodp[2]);
    EXPECT_EQ(f.dialogs.errors().size(), 1);
    // The total equals the points of slot 2 alone, so scoring works normally again after the
    // error.
    EXPECT_EQ(f.state().punktow, f.sheet().pktza[2].toInt());
}

// During an examination a film that cannot be opened shows no box (the exam would go on under
// it, and the box would soon name another question's film): the answer time still opens.
TEST(Failures, FilmThatCannotBeOpenedStillOpensTheAnswerTime) {
    ExamFixture f;
    f.draw();
    // The film is tied to a question number, which is known only after the draw.
    f.makeFilm(f.sheet().pnr[1]);
    f.player.failNextOpen(QStringLiteral("Nie można otworzyć filmu."));
    // 0.1 s for the text and 20 s of reading time: this is when the film would be opened and the
    // prepared failure strikes.
    f.clock.advance(20100);
    EXPECT_TRUE(f.dialogs.errors().isEmpty());
    f.clock.advance(1000);
    EXPECT_TRUE(f.enabled("Taktest"));
    EXPECT_TRUE(f.dialogs.errors().isEmpty());
}

// A picture that cannot be read (here a bomb declaring 30000×30000 points) is reported; the
// slot shows the empty picture, neither the picture of the slot before nor the placeholder
// that promises the question, and the answer time opens.
TEST(Failures, APictureThatCannotBeReadLeavesTheEmptyPictureNotTheLastSlots) {
    ExamFixture f;
    f.program.write("obrazki_kelvac/filmy/bomba.jpg", jpegBomb());
    f.draw();
    // Passes the basic slots to reach slot 21, whose s.jpg is the picture that must not remain on
    // screen at slot 22.
    for (int slot = 1; slot <= 20; ++slot)
        f.passSlot(f.sheet().prawodp[slot]);
    ASSERT_EQ(f.state().globalint, 21);
    f.clock.advance(100);
    EXPECT_EQ(f.picture(), "s.jpg");
    const int n = f.sheet().pnr[22];
    f.setBankLine("02xc.dll", n - 1297,
                  QStringLiteral("\"Bomba\",\"a\",\"b\",\"c\",\"%1\",\"bomba.jpg\",\"1\"")
                      .arg(f.sheet().prawodp[22]));
    f.passSlot(f.sheet().prawodp[21]);
    ASSERT_EQ(f.state().globalint, 22);
    f.clock.advance(100); // the load step
    ASSERT_EQ(f.dialogs.errors().size(), 1);
    EXPECT_TRUE(f.dialogs.errors()[0].text.contains("obraz jest zbyt duży (30000×30000"))
        << f.dialogs.errors()[0].text.toStdString();
    EXPECT_EQ(f.picture(), "empty.jpg");
    // The text appears even though the picture failed, so the question can still be answered.
    EXPECT_EQ(f.box("memopytanieabctest")->toPlainText(), "Bomba");
    f.clock.advance(1000);
    EXPECT_TRUE(f.enabled("Atest"));
}

// A counter that cannot be increased is left as it was, not overwritten with 1. The error must not
// cut the end short either: the history still gets its 0 and the page reaches its ended state.
TEST(Failures, CounterThatIsNotAWholeNumberIsReportedAndTheEndCompletes) {
    ExamFixture f;
    f.store("egzamin", "niezdane", "abc");
    f.draw();
    f.przerwij();
    ASSERT_EQ(f.dialogs.errors().size(), 1);
    EXPECT_TRUE(f.dialogs.errors()[0].text.contains("abc"));
    EXPECT_EQ(f.stored("egzamin", "niezdane"), "abc");
    EXPECT_EQ(f.stored("stats", "wyniki"), "02222");
    expectEndedPage(f);
}

} // namespace
