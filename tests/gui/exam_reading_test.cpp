// SPDX-License-Identifier: GPL-3.0-or-later
// The reading time of a basic exam question, in virtual time: its seconds counted down on the
// page, "Start" (and Enter) ending it early, and a full 20 s for every question, also for the
// first one after an examination that ended during a reading time.
#include "examfixture.h"
#include "support/keyboard.h"

#include <QApplication>
#include <gtest/gtest.h>

#include <functional>

namespace {

QString left(int seconds) {
    return QStringLiteral("Czas na zapoznanie się z pytaniem: %1 s").arg(seconds);
}

TEST(Reading, TheSecondsCountDownAndStartShowsThePictureAtOnce) {
    ExamFixture f;
    f.draw();
    f.clock.advance(100); // the load step: the reading time begins
    ASSERT_TRUE(f.visible("readingPanel"));
    EXPECT_EQ(f.label("readingLabel")->text(), left(20));
    EXPECT_EQ(f.button("startButton")->text(), "Start");
    f.clock.advance(999);
    EXPECT_EQ(f.label("readingLabel")->text(), left(20));
    f.clock.advance(1);
    EXPECT_EQ(f.label("readingLabel")->text(), left(19));
    f.clock.advance(5000);
    EXPECT_EQ(f.label("readingLabel")->text(), left(14));
    EXPECT_EQ(f.picture(), "empty2.jpg");

    f.click("startButton");
    EXPECT_EQ(f.picture(), "p.jpg");
    EXPECT_FALSE(f.visible("readingPanel"));
    EXPECT_FALSE(f.timer("Timer13")->isActive());
    EXPECT_FALSE(f.timer("readingTimer")->isActive());
    EXPECT_FALSE(f.enabled("Taktest"));
    f.clock.advance(1000); // the answer time opens a second after the picture, as always
    EXPECT_TRUE(f.enabled("Taktest"));
    EXPECT_EQ(f.gauge()->value(), 15);
    EXPECT_TRUE(f.dialogs.shown().isEmpty());
}

TEST(Reading, EnterEndsItAndAFilmStartsAtOnce) {
    ExamFixture f;
    MainWindow& w = f.window();
    ASSERT_TRUE(keyboard::activate(&w));
    f.draw();
    // Slot 2 gets a film.
    f.makeFilm(f.sheet().pnr[2]);
    f.passSlot(f.sheet().prawodp[1]);
    f.clock.advance(100);
    ASSERT_EQ(f.state().globalint, 2);
    ASSERT_TRUE(f.visible("readingPanel"));
    f.clock.advance(3000);
    f.player.clearCalls();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_FALSE(f.visible("readingPanel"));
    EXPECT_TRUE(f.visible("Panel2"));
    EXPECT_TRUE(f.player.isPlaying());
    EXPECT_FALSE(f.player.calls().isEmpty());
}

TEST(Reading, NoReadingPanelForASpecialistQuestionNorInTheReview) {
    ExamFixture f;
    f.draw();
    while (f.state().globalint < 21)
        f.passSlot(f.sheet().prawodp[f.state().globalint]);
    f.clock.advance(100);
    EXPECT_FALSE(f.visible("readingPanel"));
    f.runExam();
    f.clickSlot(3);
    f.clock.advance(100);
    EXPECT_FALSE(f.visible("readingPanel"));
    f.clock.advance(100);
    EXPECT_FALSE(f.visible("readingPanel"));
}

// Each way an examination can end, during the reading time of its question; then the next
// examination's first question reads for 20 s in full.
TEST(Reading, AFullTwentySecondsAfterEveryWayAnExamEnds) {
    struct Ending {
        const char* name;
        std::function<void(ExamFixture&)> end; // ends it and draws the next one
    };
    const Ending endings[] = {
        {"Przerwij",
         [](ExamFixture& f) {
             f.przerwij();
             f.draw();
         }},
        {"Nowy Test", // asks, records and draws at once
         [](ExamFixture& f) {
             f.dialogs.queueAnswer(DialogButton::Yes);
             f.draw();
         }},
        {"Nauka testów",
         [](ExamFixture& f) {
             f.dialogs.queueAnswer(DialogButton::Yes);
             f.window().AdvSmoothButton31Click();
             f.window().AdvSmoothButton37Click();
             f.draw();
         }},
        {"Zmień kategorię",
         [](ExamFixture& f) {
             f.dialogs.queueAnswer(DialogButton::Yes);
             f.window().AdvSmoothButton41Click();
             f.chooseC();
             f.window().AdvSmoothButton37Click();
             f.draw();
         }},
        {"the exam clock runs out",
         [](ExamFixture& f) {
             f.state().min = 0;
             f.state().sec = 2;
             f.clock.advance(2000);
             ASSERT_FALSE(f.state().testtrwa);
             f.draw();
         }},
        {"the last slot",
         [](ExamFixture& f) {
             f.przerwij(); // from the reading time of slot 1, a whole exam to its end
             f.draw();
             f.runExam();
             f.draw();
         }},
        {"a review just before the draw",
         [](ExamFixture& f) {
             f.przerwij();
             f.clickSlot(1); // the review's short reading time runs
             f.draw();
         }},
    };
    for (const Ending& ending : endings) {
        SCOPED_TRACE(ending.name);
        ExamFixture f;
        f.draw();
        f.clock.advance(100 + 5100); // 5.1 s into the first reading time
        ASSERT_TRUE(f.timer("Timer13")->isActive());
        ending.end(f);
        ASSERT_TRUE(f.state().testtrwa);
        ASSERT_EQ(f.state().globalint, 1);
        f.clock.advance(100); // the load step
        EXPECT_TRUE(f.visible("readingPanel"));
        EXPECT_EQ(f.label("readingLabel")->text(), left(20));
        f.clock.advance(19999);
        EXPECT_EQ(f.picture(), "empty2.jpg");
        EXPECT_EQ(f.label("readingLabel")->text(), left(1));
        f.clock.advance(1);
        EXPECT_EQ(f.picture(), "p.jpg");
        EXPECT_FALSE(f.visible("readingPanel"));
    }
}

// What a screen reader is told follows the screen: the points with their value, the clock in one
// name, the chosen answer, and nothing chosen once the next question is on.
TEST(Reading, TheNamesFollowThePointsTheClockAndTheAnswer) {
    ExamFixture f;
    f.draw();
    EXPECT_EQ(f.label("labelmin")->accessibleName(), "Pozostało 24:59");
    EXPECT_EQ(f.label("pktylabel")->accessibleName(),
              "Punkty za pytanie: " + f.label("pktylabel")->text());
    f.waitForAnswerTime();
    EXPECT_EQ(f.label("labelmin")->accessibleName(), "Pozostało " + f.clockText());
    const QString right = f.sheet().prawodp[1];
    f.click(ExamFixture::answerButton(right));
    EXPECT_EQ(f.button(ExamFixture::answerButton(right))->accessibleDescription(), "zaznaczona");
    EXPECT_EQ(
        f.button(ExamFixture::answerButton(ExamFixture::wrong(right)))->accessibleDescription(),
        "");
    f.click("NextTestButton");
    f.clock.advance(200);
    EXPECT_EQ(f.button(ExamFixture::answerButton(right))->accessibleDescription(), "");
    f.przerwij();
    EXPECT_EQ(f.label("pktylabel")->accessibleName(), "Punkty za pytanie");
}

} // namespace
