// SPDX-License-Identifier: GPL-3.0-or-later
// The review of an ended examination through the number buttons.
#include "examfixture.h"

#include <QApplication>
#include <QDir>
#include <gtest/gtest.h>

namespace {

// These tests end an examination with known answers and then click the slot number buttons,
// checking what the page shows for each slot. A click acts at once on the badges and answer
// colours, while the question text and the picture follow in virtual-time steps of 100 ms, so the
// checks are interleaved with clock.advance. The expected values are worked out from the sheet,
// because the draw is random and the correct answer differs from run to run. The remaining tests
// cover clicks during and before an examination, and a draw whose first number is already held.
const QColor skyBlue(166, 202, 240), lightYellow(255, 255, 128), lightGreen(128, 255, 128),
    white(255, 255, 255);

// An examination with slot 1 answered wrongly, slot 2 unanswered, the other basic slots right,
// and the specialist slots answered "B", broken off at the end of the specialist time.
void endedExam(ExamFixture& f) {
    // The draw comes first because it fills the sheet that the answers below are read from. Slot 1
    // has to be passed before the loop, which would otherwise answer it right.
    f.draw();
    f.passSlot(ExamFixture::wrong(f.sheet().prawodp[1]));
    while (f.state().testtrwa) {
        // The slot is read before passSlot, which moves on to the next one. An empty code leaves
        // the slot without an answer.
        const int slot = f.state().globalint;
        f.passSlot(slot == 2 ? QString() : slot <= 20 ? f.sheet().prawodp[slot] : QString("B"));
    }
}

TEST(Review, ClickDuringTheExamOnlyTellsThatItComesLater) {
    ExamFixture f;
    f.draw();
    // 100 ms load step, 20 s reading time and 1 s until the answers open make 21.1 s, so the click
    // on "Taktest" falls one second into the answer time.
    f.clock.advance(22100);
    f.click("Taktest");
    f.clickSlot(5);
    ASSERT_EQ(f.dialogs.shown().size(), 1);
    const DialogRequest box = f.dialogs.shown()[0];
    EXPECT_EQ(box.title, "Kelvana");
    EXPECT_EQ(box.text, "Tu będzie można zajrzeć po zakończeniu testu.");
    EXPECT_EQ(box.icon, DialogIcon::Information);
    EXPECT_EQ(box.buttons, QList<DialogButton>{DialogButton::Ok});
    // The refused click must leave the running question alone: same number, same recorded answer.
    // The timer keeps its 20000 ms interval, where a review click would set 100.
    EXPECT_EQ(f.numertest(), f.sheet().pnr[1]);
    EXPECT_EQ(f.sheet().odp[1], "T");
    EXPECT_EQ(f.timer("Timer13")->interval(), 20000);
    EXPECT_FALSE(f.slotButton(5)->isStatusVisible());
    EXPECT_EQ(f.picture(), "p.jpg");
    f.clock.advance(1000);
    // The clock shows 24:59 right after the draw, and 23.1 s have passed since, so 23 further
    // ticks give 24:36.
    EXPECT_EQ(f.clockText(), "24:36");
}

TEST(Review, BeforeTheFirstExamAClickOnlyHidesThePicture) {
    ExamFixture f;
    f.clickSlot(3);
    EXPECT_FALSE(f.visible("ImageTest2"));
    EXPECT_TRUE(f.dialogs.shown().isEmpty());
    EXPECT_FALSE(f.slotButton(3)->isStatusVisible());
    // With no sheet drawn there is no question to go to, so the number stays at 0.
    EXPECT_EQ(f.numertest(), 0);
}

TEST(Review, BasicSlotsMarkTheGivenAndTheCorrectAnswer) {
    ExamFixture f;
    endedExam(f);
    const ExamSheet& s = f.sheet();

    f.clickSlot(1); // answered wrongly
    EXPECT_EQ(f.timer("Timer13")->interval(), 100);
    EXPECT_TRUE(f.slotButton(1)->isStatusVisible());
    EXPECT_EQ(f.slotButton(1)->statusCaption(), QString::number(s.pnr[1]));
    // The given answer is the opposite of the correct one. If "T" is correct, "N" was given:
    // "Nietest" turns yellow as the given answer, and "Taktest" stays blue but carries the badge
    // "Prawidłowa".
    const bool t = s.prawodp[1] == "T";
    EXPECT_EQ(f.button("Taktest")->color(), t ? skyBlue : lightYellow);
    EXPECT_EQ(f.button("Nietest")->color(), t ? lightYellow : skyBlue);
    EXPECT_EQ(f.button("Taktest")->isStatusVisible(), t);
    EXPECT_EQ(f.button("Nietest")->isStatusVisible(), !t);
    EXPECT_EQ(f.button("Taktest")->statusCaption(), "Prawidłowa");
    EXPECT_TRUE(f.enabled("Taktest"));
    EXPECT_FALSE(f.visible("ImageTest2"));
    // The first 100 ms bring the text and make the picture area visible again; the question's own
    // picture is checked after the second 100 ms.
    f.clock.advance(100);
    EXPECT_EQ(f.box("memopytanietaknietest")->toPlainText(), basicText(s.pnr[1]));
    EXPECT_TRUE(f.visible("ImageTest2"));
    f.clock.advance(100);
    EXPECT_EQ(f.picture(), "p.jpg");
    EXPECT_EQ(f.slotButton(1)->color(), QColor(255, 128, 128)); // the verdict colours stay

    f.clickSlot(2); // unanswered
    EXPECT_FALSE(f.slotButton(1)->isStatusVisible());
    EXPECT_TRUE(f.slotButton(2)->isStatusVisible());
    // Without a given answer no button is yellow, yet the badge still marks the correct one.
    for (const char* name : {"Taktest", "Nietest", "Atest", "Btest", "Ctest"})
        EXPECT_EQ(f.button(name)->color(), skyBlue) << name;
    EXPECT_EQ(f.button("Taktest")->isStatusVisible(), s.prawodp[2] == "T");

    // In the review the answer buttons only change colour.
    f.clock.advance(1200);
    f.click("Taktest");
    EXPECT_EQ(f.button("Taktest")->color(), lightYellow);
    EXPECT_EQ(f.sheet().odp[2], "");
    // A minute in the review must neither restart the examination nor raise a message, as a timer
    // left running might.
    f.clock.advance(60000);
    EXPECT_FALSE(f.state().testtrwa);
    EXPECT_TRUE(f.dialogs.shown().isEmpty());
}

TEST(Review, SpecialistSlotMarksTheCorrectBoxGreen) {
    ExamFixture f;
    endedExam(f);
    const ExamSheet& s = f.sheet();
    // Slot 3 is opened first so that its badge is there to be cleared when the review jumps from a
    // basic to a specialist slot.
    f.clickSlot(3);
    f.clickSlot(25);
    EXPECT_FALSE(f.slotButton(3)->isStatusVisible());
    EXPECT_EQ(f.slotButton(25)->statusCaption(), QString::number(s.pnr[25]));
    EXPECT_EQ(f.button("Btest")->color(), lightYellow);
    EXPECT_EQ(f.button("Atest")->color(), skyBlue);
    const QString right = s.prawodp[25];
    EXPECT_EQ(examsupport::boxColor(f.box("memoodpatest")), right == "A" ? lightGreen : white);
    EXPECT_EQ(examsupport::boxColor(f.box("memoodpbtest")), right == "B" ? lightGreen : white);
    EXPECT_EQ(examsupport::boxColor(f.box("memoodpctest")), right == "C" ? lightGreen : white);
    // Every specialist slot was answered "B", so its number button is green just when "B" is
    // correct, whichever box is green.
    EXPECT_EQ(f.slotButton(25)->color(), right == "B" ? lightGreen : QColor(255, 128, 128));
    f.clock.advance(100);
    EXPECT_TRUE(f.visible("panelabctest"));
    EXPECT_EQ(f.box("memoodpatest")->toPlainText(), QString("odp A %1").arg(s.pnr[25]));
    EXPECT_EQ(f.picture(), "s.jpg");

    // The next draw sets the boxes white and hides the badges again.
    f.draw();
    for (const char* name : {"memoodpatest", "memoodpbtest", "memoodpctest"})
        EXPECT_EQ(examsupport::boxColor(f.box(name)), white) << name;
    EXPECT_FALSE(f.button("Taktest")->isStatusVisible());
    EXPECT_FALSE(f.button("Nietest")->isStatusVisible());
    EXPECT_FALSE(f.slotButton(25)->isStatusVisible());
}

// A second click on the number button of the question shown shows it again, picture included.
TEST(Review, RepeatedClickShowsTheQuestionAgain) {
    ExamFixture f;
    endedExam(f);
    f.clickSlot(4);
    f.clock.advance(200);
    EXPECT_EQ(f.picture(), "p.jpg");
    // The question number does not change here, and a QSpinBox emits no valueChanged for an equal
    // value, so the reload cannot rest on that signal alone.
    f.clickSlot(4);
    EXPECT_FALSE(f.visible("ImageTest2"));
    f.clock.advance(200);
    EXPECT_TRUE(f.visible("ImageTest2"));
    EXPECT_EQ(f.picture(), "p.jpg");
}

// The draw shows question 1 also when the exam question number already holds its number.
TEST(Review, DrawShowsQuestionOneWhenItsNumberIsAlreadyHeld) {
    ExamFixture f;
    // A copy of the generator foretells the first number of the draw without using it up in the
    // fixture's own. It must be taken before the draw; the ASSERT below confirms the forecast.
    Random next = f.random;
    const int pnr1 = next.uniform(1, 109);
    f.page().numertest()->setValue(pnr1);
    f.clock.advance(200);
    // The load caused by setValue has run by now. With the box emptied, the text found at the end
    // can only come from the draw.
    f.box("memopytanietaknietest")->clear();
    f.draw();
    ASSERT_EQ(f.sheet().pnr[1], pnr1);
    f.clock.advance(100);
    EXPECT_EQ(f.box("memopytanietaknietest")->toPlainText(), basicText(pnr1));
    EXPECT_TRUE(f.timer("Timer13")->isActive());
}

} // namespace
