// SPDX-License-Identifier: GPL-3.0-or-later
// The exam flow as a machine of phases, in virtual time: each event moves it to the phase the
// exam folder's README tables, only the timer of the phase entered runs, a timer that ticks in a
// phase it does not belong to changes nothing on the page, and each slot's bank line is read
// once, when the slot is first shown.
#include "bank/questionbank.h"
#include "exam/examphase.h"
#include "examfixture.h"

#include <QHash>
#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

using exam::Phase;

// The order here is the order in which running() lists names. zegartimer and readingTimer are left
// out, so walk() makes no claim about them; snapshot() and the test of the endings check them by
// name.
const QStringList flowTimers{"Timer9", "Timer13", "Timer1", "Timer3", "Timer2"};

// The flow timers that run, by name.
QString running(ExamFixture& f) {
    QStringList names;
    // Names are joined with commas, so a second timer running beside the expected one gives
    // "Timer9,Timer1", which equals no single name in a Step. With none running the result is "",
    // the value a Step uses for that.
    for (const QString& name : flowTimers)
        if (f.timer(name)->isActive())
            names << name;
    return names.join(u',');
}

std::string phaseOf(ExamFixture& f) {
    // Returned as std::string so that EXPECT_EQ compares the text, not pointers, and a failure
    // prints the phase by name.
    return exam::phaseName(f.page().phase());
}

// One row of a walk: act causes the event, by a click or by letting virtual time pass, and phase
// and timer are what must hold right after it.
struct Step {
    const char* event;
    std::function<void(ExamFixture&)> act;
    Phase phase;
    const char* timer; // the one flow timer that runs, "" for none
};

void walk(ExamFixture& f, const std::vector<Step>& steps) {
    // All steps share one fixture and each starts where the one before stopped, so rows cannot be
    // reordered or dropped alone. The checks are EXPECT, so after one wrong step the later ones
    // still run and may fail as a consequence; the first trace is the one to read.
    for (const Step& step : steps) {
        SCOPED_TRACE(step.event);
        step.act(f);
        EXPECT_EQ(phaseOf(f), exam::phaseName(step.phase));
        EXPECT_EQ(running(f), step.timer);
    }
}

void advance(ExamFixture& f, int ms) {
    // Moves the fixture's virtual clock, so 20 s of reading costs no real waiting.
    f.clock.advance(ms);
}

// Every transition of an examination, its end and its review, one event at a time.
TEST(Phases, AnExaminationAndItsReviewStepByStep) {
    // The basic slot's times add up from the rows: 100 ms of loading, 19900 + 100 ms of reading,
    // one 1000 ms tick of Timer1, then 14000 + 1000 ms for the gauge to reach 0, and 100 ms to
    // advance.
    ExamFixture f;
    EXPECT_EQ(phaseOf(f), "Idle");
    EXPECT_EQ(running(f), "");
    walk(
        f,
        {
            {"Nowy Test",
             [](ExamFixture& f) {
                 f.draw();
                 // This has to follow draw(), which fills pnr, and come before slot 2 is first
                 // shown, because its bank line is read only then.
                 f.makeFilm(f.sheet().pnr[2]); // slot 2 is a film question
             },
             Phase::Loading, "Timer9"},
            {"Timer9, a basic question", [](ExamFixture& f) { advance(f, 100); }, Phase::Reading,
             "Timer13"},
            {"19.9 s of reading", [](ExamFixture& f) { advance(f, 19900); }, Phase::Reading,
             "Timer13"},
            {"Timer13 after 20 s", [](ExamFixture& f) { advance(f, 100); }, Phase::Watching,
             "Timer1"},
            {"Timer1, no film playing", [](ExamFixture& f) { advance(f, 1000); }, Phase::Answering,
             "Timer3"},
            {"Timer3, 14 s", [](ExamFixture& f) { advance(f, 14000); }, Phase::Answering, "Timer3"},
            {"Timer3 brings the gauge to 0", [](ExamFixture& f) { advance(f, 1000); },
             Phase::Advancing, "Timer2"},
            {"Dalej in the advance window", [](ExamFixture& f) { f.click("NextTestButton"); },
             Phase::Advancing, "Timer2"},
            {"Timer2, slot 1",
             [](ExamFixture& f) {
                 advance(f, 100);
                 EXPECT_EQ(f.state().globalint, 2);
             },
             Phase::Loading, "Timer9"},
            {"Timer9, the film question", [](ExamFixture& f) { advance(f, 100); }, Phase::Reading,
             "Timer13"},
            {"Start", [](ExamFixture& f) { f.click("startButton"); }, Phase::Watching, "Timer1"},
            {"Timer1, the film playing",
             [](ExamFixture& f) {
                 // The ASSERT leaves only this lambda, not the test: without a playing film no
                 // time passes here and walk() goes on to its own checks. With one playing, the
                 // tick of Timer1 must keep the phase at Watching.
                 ASSERT_TRUE(f.player.isPlaying());
                 advance(f, 1000);
             },
             Phase::Watching, "Timer1"},
            {"Timer1, the film ended",
             [](ExamFixture& f) {
                 // The film does not end by the clock; the test stops it by hand, and the next
                 // Timer1 tick, at most 1000 ms later, finds it stopped and opens the answer time.
                 f.player.setPlaying(false);
                 advance(f, 1000);
             },
             Phase::Answering, "Timer3"},
            {"Dalej", [](ExamFixture& f) { f.click("NextTestButton"); }, Phase::Advancing,
             "Timer2"},
            {"Timer2, slot 2", [](ExamFixture& f) { advance(f, 100); }, Phase::Loading, "Timer9"},
            {"slots 3 to 20 left",
             [](ExamFixture& f) {
                 // The bound includes 20, so slot 20 is passed too and the loop stops with slot 21
                 // just loading. The right answer is looked up anew each turn because passSlot
                 // moves globalint on.
                 while (f.state().globalint <= 20)
                     f.passSlot(f.sheet().prawodp[f.state().globalint]);
             },
             Phase::Loading, "Timer9"},
            {"Timer9, a specialist question", [](ExamFixture& f) { advance(f, 100); },
             Phase::Watching, "Timer1"},
            {"Timer1, its answer time", [](ExamFixture& f) { advance(f, 1000); }, Phase::Answering,
             "Timer3"},
            {"slots 21 to 31 left",
             [](ExamFixture& f) {
                 // Here the bound excludes 32: the last slot must still be open, since passing it
                 // would end the examination before the next rows press "Dalej" and watch the end.
                 while (f.state().globalint < 32)
                     f.passSlot(f.sheet().prawodp[f.state().globalint]);
                 f.waitForAnswerTime();
             },
             Phase::Answering, "Timer3"},
            {"Dalej at slot 32", [](ExamFixture& f) { f.click("NextTestButton"); },
             Phase::Advancing, "Timer2"},
            {"Timer2, slot 32: the end puts 0 into the number",
             [](ExamFixture& f) {
                 // The end itself does not enter Ended. It leaves number 0 and a running Timer9,
                 // whose tick 100 ms later finds no question to show and settles the phase.
                 advance(f, 100);
                 EXPECT_FALSE(f.state().testtrwa);
                 EXPECT_EQ(f.numertest(), 0);
             },
             Phase::Loading, "Timer9"},
            {"Timer9, no question", [](ExamFixture& f) { advance(f, 100); }, Phase::Ended, ""},
            {"review of slot 2", [](ExamFixture& f) { f.clickSlot(2); }, Phase::Loading, "Timer9"},
            {"Timer9", [](ExamFixture& f) { advance(f, 100); }, Phase::Reading, "Timer13"},
            {"Timer13 after 100 ms", [](ExamFixture& f) { advance(f, 100); }, Phase::Watching,
             "Timer1"},
            {"Timer1, the film ended",
             [](ExamFixture& f) {
                 // The same tick that led to Answering during the examination leads to Review
                 // here, with no flow timer after it.
                 f.player.setPlaying(false);
                 advance(f, 1000);
             },
             Phase::Review, ""},
            {"Dalej in the review", [](ExamFixture& f) { f.click("NextTestButton"); },
             Phase::Review, ""},
            {"review of slot 21", [](ExamFixture& f) { f.clickSlot(21); }, Phase::Loading,
             "Timer9"},
            {"Timer9, a specialist question", [](ExamFixture& f) { advance(f, 100); },
             Phase::Watching, "Timer1"},
            {"Zmień kategorię", [](ExamFixture& f) { f.window().AdvSmoothButton41Click(); },
             Phase::Idle, ""},
        });
}

// Every way an examination ends leads to Ended with no flow timer left, from each phase.
TEST(Phases, EveryEndingFromEveryPhaseLeavesNoFlowTimer) {
    // go starts from an examination just drawn, so Loading needs no step. The name is compared
    // with phaseOf(), so it must be spelled as phaseName() spells it.
    struct Reach {
        const char* name;
        std::function<void(ExamFixture&)> go;
    };
    const Reach phases[] = {
        {"Loading", [](ExamFixture&) {}},
        {"Reading", [](ExamFixture& f) { advance(f, 100); }},
        {"Watching",
         [](ExamFixture& f) {
             // Slot 1 becomes a film question before its 100 ms of loading are over. The click on
             // "Start" then skips the rest of the reading time.
             f.makeFilm(f.sheet().pnr[1]);
             advance(f, 100);
             f.click("startButton");
         }},
        {"Answering", [](ExamFixture& f) { f.waitForAnswerTime(); }},
        {"Advancing",
         [](ExamFixture& f) {
             f.waitForAnswerTime();
             f.click("NextTestButton");
         }},
    };
    struct Ending {
        const char* name;
        std::function<void(ExamFixture&, qint64 drawnAt)> end;
    };
    const Ending endings[] = {
        {"Przerwij", [](ExamFixture& f, qint64) { f.przerwij(); }},
        {"the exam clock at 0",
         [](ExamFixture& f, qint64 drawnAt) {
             // The clock ticks on whole seconds counted from the draw, so the wait is whatever is
             // left of the current one. From Reading, 100 ms after the draw, that is 1000 - 100 =
             // 900 ms; from Loading, with 0 ms gone, it is a full 1000 ms.
             f.state().min = 0;
             f.state().sec = 1; // its next tick, a whole second after the draw, ends it
             const qint64 since = (f.clock.now() - drawnAt) % 1000;
             advance(f, int(since == 0 ? 1000 : 1000 - since));
         }},
        {"Nauka testów",
         [](ExamFixture& f, qint64) {
             // The answer must be queued before the click, which opens the box; unanswered, the
             // box takes "Nie" and the examination would go on.
             f.dialogs.queueAnswer(DialogButton::Yes);
             f.click("AdvSmoothButton31");
         }},
    };
    for (const Reach& reach : phases) {
        for (const Ending& ending : endings) {
            SCOPED_TRACE(std::string(reach.name) + ", " + ending.name);
            // Each of the 15 pairs gets its own fixture, since the stored count of failed
            // examinations is expected to be exactly 1.
            ExamFixture f;
            // Taken before the draw, which uses no virtual time, so it marks the start of the exam
            // clock.
            const qint64 drawnAt = f.clock.now();
            f.draw();
            reach.go(f);
            ASSERT_EQ(phaseOf(f), reach.name);
            ending.end(f, drawnAt);
            ASSERT_FALSE(f.state().testtrwa);
            // Lets the Timer9 left by the end tick once and bring the page from Loading to Ended.
            advance(f, 100);
            EXPECT_EQ(phaseOf(f), "Ended");
            EXPECT_EQ(running(f), "");
            EXPECT_FALSE(f.timer("zegartimer")->isActive());
            EXPECT_FALSE(f.timer("readingTimer")->isActive());
            // A minute is three times the longest flow period, 20 s, so a timer still alive would
            // show itself. A second ending would make the stored count 2.
            advance(f, 60000);
            EXPECT_EQ(phaseOf(f), "Ended");
            EXPECT_EQ(f.stored("egzamin", "niezdane"), "1");
        }
    }
}

// What the page shows and keeps, for comparing two runs.
std::string snapshot(ExamFixture& f) {
    // Each aspect goes on its own line, so a failed comparison shows which one differs.
    QStringList s;
    s << "phase " + QString::fromLatin1(exam::phaseName(f.page().phase()));
    s << QStringLiteral("numertest %1 slot %2 points %3 testtrwa %4")
             .arg(f.numertest())
             .arg(f.state().globalint)
             .arg(f.state().punktow)
             .arg(f.state().testtrwa);
    s << QStringLiteral("gauge %1/%2").arg(f.gauge()->value()).arg(f.gauge()->maximum());
    for (const char* name : {"NextTestButton", "Taktest", "Nietest", "koniec"})
        s << QStringLiteral("%1 %2").arg(name).arg(f.enabled(name));
    for (const char* name : {"memopytanietaknietest", "memopytanieabctest", "memoodpatest"})
        s << QStringLiteral("%1 %2").arg(name, f.box(name)->toPlainText());
    for (const char* name :
         {"ImageTest2", "Panel2", "paneltaknietest", "panelabctest", "readingPanel", "labelmin"})
        s << QStringLiteral("%1 shown %2").arg(name).arg(f.visible(name));
    s << "picture " + f.picture();
    s << "reading " + f.label("readingLabel")->text();
    s << "clock " + f.clockText() + " points label " + f.label("pktylabel")->text();
    s << "result " + f.label("Label2")->text();
    // The calls are those made since the last clearCalls(), so two runs compare only if both clear
    // them at the same point.
    s << "film " + f.player.calls().join(u' ') +
             QStringLiteral(" playing %1").arg(f.player.isPlaying());
    // The two timers outside the flow are listed too, so a stale tick that starts or stops one of
    // them is noticed.
    QStringList timers;
    for (const QString& name : flowTimers + QStringList{"zegartimer", "readingTimer"})
        if (f.timer(name)->isActive())
            timers << name;
    s << "timers " + timers.join(u',');
    QString colours;
    for (int slot = 1; slot <= 32; ++slot)
        colours += f.slotButton(slot)->color().name() + u' ';
    s << "slots " + colours;
    s << "stored " + f.stored("egzamin", "niezdane") + u' ' + f.stored("stats", "wyniki");
    s << QStringLiteral("boxes %1").arg(f.dialogs.shown().size());
    return s.join(u'\n').toStdString();
}

// A timer that ticks in a phase it does not belong to stops and changes nothing: the page is
// the same as after the same time without that tick.
TEST(Phases, AStaleTimerChangesNothing) {
    // Unlike the endings test, go starts here from a bare fixture, so each phase but Idle draws
    // its own examination.
    struct Reach {
        const char* name;
        std::function<void(ExamFixture&)> go;
    };
    const Reach idle{"Idle", [](ExamFixture&) {}};
    const Reach reading{"Reading", [](ExamFixture& f) {
                            f.draw();
                            advance(f, 100);
                        }};
    const Reach film{"Watching", [](ExamFixture& f) {
                         f.draw();
                         f.makeFilm(f.sheet().pnr[1]);
                         advance(f, 100);
                         f.click("startButton");
                     }};
    const Reach answering{"Answering", [](ExamFixture& f) {
                              f.draw();
                              f.waitForAnswerTime();
                              // An answer is already chosen, so a stale tick that wiped or scored
                              // it would change the snapshot.
                              f.click(ExamFixture::answerButton(f.sheet().prawodp[1]));
                          }};
    const Reach ended{"Ended", [](ExamFixture& f) {
                          f.draw();
                          advance(f, 100);
                          f.przerwij();
                          advance(f, 100);
                      }};
    const Reach review{"Review", [](ExamFixture& f) {
                           f.draw();
                           f.makeFilm(f.sheet().pnr[2]);
                           f.przerwij();
                           f.clickSlot(2);
                           // 200 ms cover the loading and the review's short reading time, 100 ms
                           // each; the next 1000 ms give Timer1 the tick that enters Review.
                           advance(f, 200);
                           f.player.setPlaying(false);
                           advance(f, 1000);
                           f.player.setPlaying(true); // its film shows on
                       }};
    struct Case {
        const Reach& reach;
        const char* timer;
        int ms; // the stale timer's period; the phase's own steps do not fall due in it
    };
    // Timer13 is 100 ms in Review, as the film slot's reading time there, and 20000 ms elsewhere.
    // It is not paired with Answering, whose 15 s would run out first.
    const Case cases[] = {
        {idle, "Timer9", 100},       {idle, "Timer13", 20000},
        {idle, "Timer1", 1000},      {idle, "Timer3", 1000},
        {idle, "Timer2", 100},       {idle, "readingTimer", 1000},
        {idle, "zegartimer", 1000},  {reading, "Timer9", 100},
        {reading, "Timer1", 1000},   {reading, "Timer3", 1000},
        {reading, "Timer2", 100},    {film, "Timer9", 100},
        {film, "Timer13", 20000},    {film, "Timer3", 1000},
        {film, "Timer2", 100},       {film, "readingTimer", 1000},
        {answering, "Timer9", 100},  {answering, "Timer1", 1000},
        {answering, "Timer2", 100},  {answering, "readingTimer", 1000},
        {ended, "Timer9", 100},      {ended, "Timer13", 20000},
        {ended, "Timer1", 1000},     {ended, "Timer3", 1000},
        {ended, "Timer2", 100},      {ended, "readingTimer", 1000},
        {ended, "zegartimer", 1000}, {review, "Timer9", 100},
        {review, "Timer13", 100},    {review, "Timer1", 1000},
        {review, "Timer3", 1000},    {review, "Timer2", 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.reach.name) + ", " + c.timer);
        std::string without;
        {
            // The reference run, with the same steps and the same time but no stale timer. Its
            // fixture is gone before the second is built. The snapshot holds the question number,
            // so both must draw the same sheet.
            ExamFixture f;
            c.reach.go(f);
            ASSERT_EQ(phaseOf(f), c.reach.name);
            f.player.clearCalls();
            advance(f, c.ms);
            without = snapshot(f);
        }
        ExamFixture f;
        c.reach.go(f);
        f.player.clearCalls();
        Timer* stale = f.timer(c.timer);
        // A timer already running would belong to the phase, and starting it would test nothing
        // stale.
        ASSERT_FALSE(stale->isActive());
        stale->start();
        advance(f, c.ms);
        EXPECT_FALSE(stale->isActive());
        EXPECT_EQ(snapshot(f), without);
    }
}

// A reading timer left running when an examination ends cannot shorten the next one's reading
// time: the next reading time is a full 20 s.
TEST(Phases, AReadingTimerLeftRunningDoesNotShortenTheNextReadingTime) {
    ExamFixture f;
    f.draw();
    advance(f, 100);
    f.przerwij();
    advance(f, 100);
    f.timer("Timer13")->start(); // left running, as if the end had not stopped it
    // The leftover timer has 8000 ms to go at the draw and 7900 ms when reading starts, so without
    // a restart the reading time would end after 7.9 s instead of 20 s.
    advance(f, 12000);
    f.draw();
    advance(f, 100);
    ASSERT_EQ(phaseOf(f), "Reading");
    // 19999 ms and then 1 ms pin the end of the reading time to the millisecond; the picture
    // replaces its placeholder in that same step.
    advance(f, 19999);
    EXPECT_EQ(phaseOf(f), "Reading");
    EXPECT_EQ(f.picture(), "empty2.jpg");
    advance(f, 1);
    EXPECT_EQ(phaseOf(f), "Watching");
    EXPECT_EQ(f.picture(), "p.jpg");
}

// Counts the records the bank reads while it lives.
class ReadCount {
public:
    ReadCount() {
        // The observer holds this object's address, so the destructor has to take it out again. It
        // puts in an empty one, not an earlier one, so two counters must not overlap.
        bank::setRecordReadObserver([this](const QString& file, int line) {
            ++reads_[file + u':' + QString::number(line)];
        });
    }
    ~ReadCount() { bank::setRecordReadObserver({}); }
    // A copy's destructor would remove the observer while the first object still counted.
    ReadCount(const ReadCount&) = delete;
    ReadCount& operator=(const ReadCount&) = delete;

    int of(const ExamSheet& sheet, int slot) const {
        const bool basic = slot <= 20;
        return reads_.value((basic ? QStringLiteral("0wx.dll") : QStringLiteral("02xc.dll")) +
                            u':' +
                            QString::number(basic ? sheet.pnr[slot] : sheet.pnr[slot] - 1297));
    }
    int total() const {
        // Catches reads of lines that of() is not asked about, such as a question outside the
        // sheet.
        int n = 0;
        for (int count : reads_)
            n += count;
        return n;
    }

private:
    QHash<QString, int> reads_;
};

// A slot's line is read when the slot is first shown, and its picture, its score and every
// review of it take the record kept then; a slot never reached is read at its first review.
TEST(Phases, EachSlotsLineIsReadOnce) {
    struct Case {
        const char* name;
        std::function<void(ExamFixture&)> run;
        int shownInTheExam;
    };
    const Case cases[] = {
        {"a whole examination",
         [](ExamFixture& f) {
             f.runExam({}, {3, 25});
         },
         32},
        {"broken off at slot 3",
         [](ExamFixture& f) {
             // Slot 1 is answered rightly, slot 2 left without an answer, and slot 3 is broken off
             // in its answer time, so three slots have been shown.
             f.passSlot(f.sheet().prawodp[1]);
             f.passSlot(QString());
             f.waitForAnswerTime();
             f.przerwij();
         },
         3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ExamFixture f;
        // Made after the fixture, so reads during its setup do not count, and before the draw, so
        // the read for slot 1 does.
        ReadCount reads;
        f.draw();
        c.run(f);
        ASSERT_FALSE(f.state().testtrwa);
        const ExamSheet& s = f.sheet();
        for (int slot = 1; slot <= 32; ++slot)
            EXPECT_EQ(reads.of(s, slot), slot <= c.shownInTheExam ? 1 : 0) << slot;
        EXPECT_EQ(reads.total(), c.shownInTheExam);
        // After the break at slot 3 the first round reads the 29 slots not yet shown; the second
        // must read nothing, in either case.
        for (int round = 0; round < 2; ++round) {
            for (int slot = 1; slot <= 32; ++slot) {
                f.clickSlot(slot);
                // A basic slot needs up to 100 + 100 + 1000 = 1200 ms to settle in Review, a
                // specialist one 1100 ms.
                advance(f, 1300); // its question, picture and dial
                ASSERT_EQ(phaseOf(f), "Review") << slot;
                EXPECT_EQ(f.numertest(), s.pnr[slot]);
                EXPECT_EQ(f.picture(), slot <= 20 ? "p.jpg" : "s.jpg") << slot;
            }
        }
        for (int slot = 1; slot <= 32; ++slot)
            EXPECT_EQ(reads.of(s, slot), 1) << slot;
        EXPECT_EQ(reads.total(), 32);
    }
}

} // namespace
