// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/clock.h"
#include "platform/errorhandler.h"
#include "platform/errors.h"
#include "platform/timer.h"
#include "support/scripteddialogs.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

// Runs timers on a clock that moves only when a test advances it, so the tests can state the exact
// moment of each tick. The recorder makes timers whose handlers note the clock's time and the
// timer's name; a test starts them, advances the clock and compares the list. The last two tests
// install a scripted dialog in the error handler and check what an exception thrown by a handler
// leads to.
struct Recorder {
    ManualClock clock;
    std::vector<std::pair<qint64, QString>> ticks;
    // The recorder owns the timer and the pointer is only lent. It stays valid when the vector
    // grows, because the vector moves the unique_ptrs and not the timers.
    Timer* make(const QString& name, int ms, bool singleShot = false) {
        timers.push_back(std::make_unique<Timer>(clock, name, ms, nullptr, singleShot));
        Timer* t = timers.back().get();
        // The handler keeps this, so a recorder must stay where it was made; the name is copied
        // because the parameter is gone when the tick comes.
        t->setHandler([this, name] { ticks.emplace_back(clock.now(), name); });
        return t;
    }
    // Declared after the clock, so the timers that run on it are destroyed before it.
    std::vector<std::unique_ptr<Timer>> timers;
};

using Ticks = std::vector<std::pair<qint64, QString>>;

TEST(Timer, FiresOncePerPeriodUntilStopped) {
    Recorder r;
    Timer* t = r.make("Timer3", 1000);
    t->start();
    r.clock.advance(3500);
    EXPECT_EQ(r.ticks, (Ticks{{1000, "Timer3"}, {2000, "Timer3"}, {3000, "Timer3"}}));
    t->stop();
    r.clock.advance(5000);
    // The half period left over at 3500 must not give a tick once the timer is stopped.
    EXPECT_EQ(r.ticks.size(), 3u);
    EXPECT_FALSE(t->isActive());
}

TEST(Timer, StartingARunningTimerDoesNotRestartItsPeriod) {
    Recorder r;
    Timer* t = r.make("Timer1", 1000);
    t->start();
    r.clock.advance(700);
    t->start();
    r.clock.advance(300);
    // The second start at 700 changes nothing: the tick comes at 1000, not at 1700.
    EXPECT_EQ(r.ticks, (Ticks{{1000, "Timer1"}}));
}

TEST(Timer, StartingAStoppedTimerBeginsAFullPeriod) {
    Recorder r;
    Timer* t = r.make("Timer1", 1000);
    t->start();
    r.clock.advance(700);
    // Stopping throws away the 700 ms already run, so the tick is due at 700 + 1000 = 1700.
    t->stop();
    t->start();
    r.clock.advance(999);
    EXPECT_TRUE(r.ticks.empty());
    r.clock.advance(1);
    EXPECT_EQ(r.ticks, (Ticks{{1700, "Timer1"}}));
}

TEST(Timer, IntervalChangeRestartsOnlyWhenDifferentAndRunning) {
    Recorder r;
    Timer* t = r.make("Timer13", 20000);
    t->start();
    r.clock.advance(5000);
    t->setInterval(20000); // same value: the period goes on
    r.clock.advance(15000);
    EXPECT_EQ(r.ticks, (Ticks{{20000, "Timer13"}}));
    r.clock.advance(1000);
    t->setInterval(100); // different value while running: a full new period
    r.clock.advance(99);
    EXPECT_EQ(r.ticks.size(), 1u);
    r.clock.advance(1);
    EXPECT_EQ(r.ticks.back(), (std::pair<qint64, QString>{21100, "Timer13"}));
    t->stop();
    t->setInterval(20000); // stopped: nothing starts
    r.clock.advance(50000);
    EXPECT_EQ(r.ticks.size(), 2u);
}

TEST(Timer, OneShotStopsItselfBeforeItsHandlerAndMayBeRestartedThere) {
    Recorder r;
    Timer* once = r.make("Timer5", 100, true);
    once->start();
    r.clock.advance(1000);
    EXPECT_EQ(r.ticks, (Ticks{{100, "Timer5"}}));
    EXPECT_FALSE(once->isActive());

    int count = 0;
    Timer again(r.clock, "Timer7", 200, nullptr, true);
    again.setHandler([&] {
        EXPECT_FALSE(again.isActive());
        // Each restart arms one more period of 200 ms; the third tick does not restart, so the
        // count stays at 3 although the clock has time left for more.
        if (++count < 3)
            again.start();
    });
    again.start();
    r.clock.advance(1000);
    EXPECT_EQ(count, 3);
}

TEST(Timer, DueTicksFireInTimeOrderTiesInOrderOfArming) {
    Recorder r;
    Timer* slow = r.make("zegartimer", 1000);
    Timer* fast = r.make("Timer2", 100);
    Timer* other = r.make("Timer3", 1000);
    slow->start();
    other->start();
    fast->start();
    r.clock.advance(1000);
    // Ten ticks of the fast timer and one of each slow one. At 1000 all three are due together,
    // and the fast one, started last, comes last.
    ASSERT_EQ(r.ticks.size(), 12u);
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(r.ticks[i], (std::pair<qint64, QString>{100 * (i + 1), "Timer2"}));
    EXPECT_EQ(r.ticks[9], (std::pair<qint64, QString>{1000, "zegartimer"}));
    EXPECT_EQ(r.ticks[10], (std::pair<qint64, QString>{1000, "Timer3"}));
    EXPECT_EQ(r.ticks[11], (std::pair<qint64, QString>{1000, "Timer2"}));
}

TEST(Timer, HandlerCanStopAnotherTimerDueAtTheSameMoment) {
    Recorder r;
    Timer* first = r.make("Timer9", 100);
    Timer* second = r.make("Timer13", 100);
    // This replaces the recording handler, so an empty list at the end means that the second
    // timer, due at 100 as well, never fired.
    first->setHandler([&] { second->stop(); });
    first->start();
    second->start();
    r.clock.advance(500);
    EXPECT_TRUE(r.ticks.empty());
}

TEST(Timer, HandlerArmingAnotherTimerSeesItFireWithinTheSameAdvance) {
    Recorder r;
    Timer* later = r.make("Timer3", 1000);
    Timer* starter = r.make("Timer1", 500, true);
    starter->setHandler([&] { later->start(); });
    starter->start();
    r.clock.advance(2500);
    // The one-shot fires at 500 and starts a period of 1000, which ends at 1500 and again at 2500,
    // the very end of the advance.
    EXPECT_EQ(r.ticks, (Ticks{{1500, "Timer3"}, {2500, "Timer3"}}));
}

TEST(Timer, ATwentyFiveMinuteRunTakesNoRealTime) {
    ManualClock clock;
    Timer clockTimer(clock, "zegartimer", 1000);
    Timer step(clock, "Timer2", 100);
    int seconds = 0;
    int steps = 0;
    clockTimer.setHandler([&] { ++seconds; });
    step.setHandler([&] { ++steps; });
    clockTimer.start();
    step.start();
    clock.advance(25 * 60 * 1000);
    EXPECT_EQ(seconds, 1500);
    EXPECT_EQ(steps, 15000);
}

TEST(ErrorHandler, AThrowingTickShowsOneErrorBoxAndTheTimerGoesOn) {
    ScriptedDialogs dialogs;
    ErrorHandler::install(&dialogs, "Kelvana 2012");
    ManualClock clock;
    Timer timer(clock, "Timer9", 100);
    int ticks = 0;
    timer.setHandler([&] {
        ++ticks;
        if (ticks == 2)
            throw ListIndexError(1299);
    });
    timer.start();
    clock.advance(400);
    EXPECT_EQ(ticks, 4);
    // Only the second tick throws, so four ticks give one box.
    ASSERT_EQ(dialogs.shown().size(), 1);
    EXPECT_EQ(dialogs.shown()[0].title, "Kelvana 2012");
    EXPECT_EQ(dialogs.shown()[0].text, "List index out of bounds (1299)");
    EXPECT_EQ(dialogs.shown()[0].icon, DialogIcon::Error);
    // The dialogs are local to the test, so the handler must let go of them before they are
    // destroyed.
    ErrorHandler::install(nullptr, "Kelvana 2012");
}

TEST(ErrorHandler, StopsTheHandlerAndKeepsWhatWasDone) {
    ScriptedDialogs dialogs;
    ErrorHandler::install(&dialogs, "Kelvana 2012");
    QStringList done;
    ErrorHandler::run([&] {
        done << "krok 1";
        throw ConvertError("abc");
        done << "krok 2";
    });
    // This is reached only because the first run caught its exception. An exception from outside
    // the program's own error types gets the general wording around its text.
    ErrorHandler::run([&] { throw std::runtime_error("inny"); });
    EXPECT_EQ(done, QStringList{"krok 1"});
    ASSERT_EQ(dialogs.errors().size(), 2);
    EXPECT_TRUE(dialogs.errors()[0].text.contains("'abc'"));
    EXPECT_EQ(dialogs.errors()[1].text, "Nieoczekiwany błąd programu (inny).");
    ErrorHandler::install(nullptr, "Kelvana 2012");
}

} // namespace
