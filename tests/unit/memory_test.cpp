// SPDX-License-Identifier: GPL-3.0-or-later
// The question memory: its file (round trip, junk, a changed bank), "Na dziś" in virtual time,
// the known share, and the chance of passing against brute force.
#include "platform/clock.h"
#include "platform/textfile.h"
#include "state/examrules.h"
#include "state/memory.h"
#include "state/practice.h"
#include "state/userstore.h"
#include "support/tempfolders.h"

#include <QLocale>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>

namespace {

using memory::Memory;

QDateTime at(int day, int hour = 9) {
    return QDateTime(QDate(2026, 3, 1).addDays(day), QTime(hour, 0), Qt::UTC);
}

TEST(MemoryFile, RoundTripKeepsEveryValue) {
    Memory memory;
    memory.review(12, true, at(0));
    memory.review(12, false, at(3));
    memory.review(1400, false, at(1));
    memory.review(7, true, at(2));
    memory.setDailyNew(35);
    const QStringList lines = memory.lines();
    EXPECT_EQ(lines.value(0), "kelvana-pamiec 1");
    EXPECT_EQ(lines.value(1), "nowych-dziennie 35");
    EXPECT_EQ(lines.size(), 8);
    EXPECT_TRUE(lines.value(2).startsWith("kalibracja "));
    EXPECT_TRUE(lines.value(5).startsWith("7 2 2.3065 "));
    EXPECT_EQ(Memory::parse(lines), memory);

    QTemporaryDir folder;
    UserStore store(folder.path());
    memory::write(store, "C", "ab12", memory);
    EXPECT_EQ(memory::read(store, "C", "ab12"), memory);
    // Every line ends with CR LF; the file is plain ASCII.
    const QByteArray bytes = readAll(store.path("pamiec-c-ab12.txt"));
    EXPECT_TRUE(bytes.endsWith("\r\n"));
    EXPECT_EQ(bytes.count("\r\n"), 8);
    // A missing file is an empty memory with the default daily number.
    EXPECT_EQ(memory::read(store, "C", "other"), Memory());
    EXPECT_EQ(Memory().dailyNew(), 20);
}

TEST(MemoryFile, ARecordHoldsTheReviewsItWasGiven) {
    Memory memory;
    memory.review(5, false, at(0, 10));
    memory.review(5, true, at(1, 12));
    const memory::Record* r = memory.find(5);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->state, memory::State::Review);
    EXPECT_FALSE(r->firstRight);
    EXPECT_TRUE(r->lastRight);
    EXPECT_EQ(r->right, 1);
    EXPECT_EQ(r->wrong, 1);
    EXPECT_EQ(r->since, QDate(2026, 3, 1));
    EXPECT_EQ(r->last, at(1, 12));
    // A day after a first Again, Good: S = 1.88679, due 2 days later.
    EXPECT_NEAR(r->stability, 1.88678762, 1e-6);
    EXPECT_EQ(r->due, at(3, 12));
    EXPECT_EQ(memory.firstTries().right, 0);
    EXPECT_EQ(memory.firstTries().total, 1);
}

TEST(MemoryFile, JunkLinesAreDroppedAndTheRestKept) {
    Memory good;
    good.review(3, true, at(0));
    good.review(4, false, at(0));
    const QStringList valid = good.lines();
    const QString line3 = valid[5];
    QString line4 = valid[6];
    QStringList mixed{"", "śmieci", "3", line3 + " 9", "nowych-dziennie 0", "nowych-dziennie x"};
    mixed << line3;
    // Each field spoilt in turn.
    const QStringList fields = line4.split(' ');
    for (int i = 0; i < fields.size(); ++i) {
        QStringList spoilt = fields;
        spoilt[i] = i == 1 ? QStringLiteral("7") : QStringLiteral("x") + spoilt[i];
        mixed << spoilt.join(' ');
    }
    mixed << line4 << "\t" + line4 << QString(line4).replace(" 2026-", "  2026-");
    // A line that disagrees with itself: state 2 (right) while the last answer was wrong.
    QStringList disagrees = fields;
    disagrees[1] = "2";
    mixed << disagrees.join(' ');
    const Memory read = Memory::parse(mixed);
    EXPECT_EQ(read.records().size(), 2u);
    EXPECT_EQ(read, Memory::parse(valid));
    EXPECT_EQ(read.dailyNew(), 20);
}

TEST(MemoryFile, ReviewsAreBinnedByTheirPredictionAllTogetherAndByKind) {
    Memory memory;
    // Question 1 (TAK/NIE) answered right at once, then each time it is due (recall near 0.9),
    // right and wrong in turn; question 2 (A/B/C) answered a day after a wrong first answer.
    memory.review(1, true, at(0));
    for (int i = 0; i < 500; ++i)
        memory.review(1, i % 2 == 0, memory.find(1)->due);
    memory.review(2, false, at(0), memory::Choices::Three);
    memory.review(2, true, at(1), memory::Choices::Three); // recall 0.766 predicted
    auto total = [](const Memory::Calibration& bins) {
        int count = 0, right = 0;
        for (const Memory::CalibrationBin& bin : bins) {
            count += bin.count;
            right += bin.right;
        }
        return std::pair{count, right};
    };
    EXPECT_EQ(total(memory.calibration()), std::pair(501, 251));
    EXPECT_EQ(total(memory.calibration(memory::Choices::Two)), std::pair(500, 250));
    EXPECT_EQ(total(memory.calibration(memory::Choices::Three)), std::pair(1, 1));
    EXPECT_EQ(memory.calibration(memory::Choices::Three)[7].count, 1);
    EXPECT_NEAR(memory.calibration(memory::Choices::Three)[7].predicted, 0.76619573, 1e-7);
    EXPECT_EQ(Memory::parse(memory.lines()), memory);

    const QStringList lines = memory.lines();
    ASSERT_TRUE(lines.value(3).startsWith("kalibracja-2 "));
    ASSERT_TRUE(lines.value(4).startsWith("kalibracja-3 "));
    // A file of the layout before the bins by kind (one bins line) reads with them empty; the
    // lines by kind never count as the line of all reviews, nor one kind as the other.
    QStringList before = lines;
    before.removeAt(4);
    before.removeAt(3);
    const Memory old = Memory::parse(before);
    EXPECT_EQ(old.calibration(), memory.calibration());
    EXPECT_EQ(old.calibration(memory::Choices::Two), Memory::Calibration{});
    EXPECT_EQ(old.records(), memory.records());
    const Memory kindsOnly = Memory::parse({lines[0], lines[3]});
    EXPECT_EQ(kindsOnly.calibration(), Memory::Calibration{});
    EXPECT_EQ(kindsOnly.calibration(memory::Choices::Two),
              memory.calibration(memory::Choices::Two));
    EXPECT_EQ(kindsOnly.calibration(memory::Choices::Three), Memory::Calibration{});
    // Bins that cannot be: more right than answers, a sum of predictions above the count.
    for (const QString& key : {QString("kalibracja"), QString("kalibracja-3")}) {
        const QString empty = QString(" 0 0 0").repeated(9);
        for (const QString& bins : QStringList{" 1 0.5 2" + empty, " 1 1.5 1" + empty}) {
            QStringList spoilt = lines;
            spoilt[key == "kalibracja" ? 2 : 4] = key + bins;
            const Memory read = Memory::parse(spoilt);
            EXPECT_EQ(key == "kalibracja" ? read.calibration()
                                          : read.calibration(memory::Choices::Three),
                      Memory::Calibration{})
                << key.toStdString() << bins.toStdString();
        }
    }
}

TEST(MemoryFile, OfTwoLinesForAQuestionTheOneWithMoreAnswersStays) {
    Memory once, twice;
    once.review(9, true, at(0));
    twice.review(9, true, at(0));
    twice.review(9, false, at(2));
    const Memory read = Memory::parse({once.lines()[5], twice.lines()[5], once.lines()[5]});
    ASSERT_NE(read.find(9), nullptr);
    EXPECT_EQ(read.find(9)->wrong, 1);
}

TEST(MemoryFile, EachBankAndCategoryHasItsOwnFile) {
    QTemporaryDir user;
    UserStore store(user.path());
    TempProgramFolder program;
    program.write("0wx.dll", "naglowek\r\n\"Pytanie\",\"T\",\"\",\"3\"\r\n");
    program.write("02xc.dll", "naglowek\r\n");
    const QString first = memory::bankId("C");
    memory::recordAnswer(store, "C", 1, true, at(0));
    EXPECT_TRUE(QFileInfo::exists(store.path(memory::fileName("C", first))));
    EXPECT_EQ(memory::read(store, "C", first).records().size(), 1u);
    EXPECT_NE(memory::bankId("B"), first); // B has no specialist file here

    // Another bank in the same folder: the memory starts anew, the old file stays.
    program.write("0wx.dll", "naglowek\r\n\"Inne pytanie\",\"N\",\"\",\"2\"\r\n");
    const QString second = memory::bankId("C");
    EXPECT_NE(second, first);
    EXPECT_TRUE(memory::read(store, "C", second).records().empty());
    memory::recordAnswer(store, "C", 1, false, at(0));
    EXPECT_TRUE(memory::read(store, "C", first).find(1)->lastRight);
    EXPECT_FALSE(memory::read(store, "C", second).find(1)->lastRight);
}

TEST(MemoryFile, StateTexts) {
    Memory memory;
    memory.review(1, true, at(0));  // due in 2 days
    memory.review(2, false, at(0)); // due tomorrow, recall below 0.9 by then
    memory.review(3, true, at(0));
    for (int day = 2; day <= 30; day += 3) // Good each time it is due
        if (memory.find(3)->due <= at(day))
            memory.review(3, true, at(day));
    EXPECT_EQ(memory::stateText(nullptr, at(0)), "nowe");
    EXPECT_EQ(memory::stateText(memory.find(1), at(0, 10)),
              "opanowane, następna powtórka za 2 dni");
    EXPECT_EQ(memory::stateText(memory.find(2), at(0, 20)), "w nauce, następna powtórka jutro");
    EXPECT_EQ(memory::stateText(memory.find(1), at(2, 8)), "do powtórki dziś");
    const memory::Record* r3 = memory.find(3);
    const int days = int(QDate(2026, 3, 31).daysTo(r3->due.date()));
    ASSERT_GT(days, 1);
    EXPECT_EQ(memory::stateText(r3, at(30, 10)),
              QStringLiteral("opanowane, następna powtórka za %1 dni").arg(days));
}

// "Na dziś" on a clock the test sets: due questions by predicted recall, then new ones.
TEST(Today, DueQuestionsLowestRecallFirstThenNewOnesUpToTheDailyNumber) {
    ManualClock clock;
    clock.setDateTime(at(0, 8));
    Memory memory;
    memory.setDailyNew(3);
    memory.review(50, true, clock.dateTime());  // S 2.3, due day 2
    memory.review(60, false, clock.dateTime()); // S 0.21, due day 1
    clock.advance(3600 * 1000);                 // an hour later, still day 0
    memory.review(70, true, clock.dateTime());  // due day 2, an hour after 50
    const std::vector<int> order{10, 50, 11, 60, 12, 13, 70, 14};

    // Day 0: nothing is due; three questions were first answered today, so no new ones.
    EXPECT_TRUE(practice::todayQueue(memory, clock.dateTime(), order).empty());
    // Day 1: 60 is due; three new ones.
    clock.setDateTime(at(1, 8));
    EXPECT_EQ(practice::todayQueue(memory, clock.dateTime(), order),
              (std::vector<int>{60, 10, 11, 12}));
    // Day 2: all three due, 60 forgotten most, then 50 (answered an hour before 70).
    clock.setDateTime(at(2, 20));
    EXPECT_EQ(practice::todayQueue(memory, clock.dateTime(), order),
              (std::vector<int>{60, 50, 70, 10, 11, 12}));
    // Answering the new ones today uses up the day's number.
    for (int n : {10, 11})
        memory.review(n, true, clock.dateTime());
    EXPECT_EQ(practice::todayQueue(memory, clock.dateTime(), order),
              (std::vector<int>{60, 50, 70, 12}));
}

TEST(Today, NewQuestionsComeByTheirWeightInAnExamination) {
    // Category C: slot 26 draws from 1321..1323 (3 questions), slot 21 from 1298..1302, slot 1
    // from 1..109. Questions no slot draws (708..719, 1233..1238, 1297) come last.
    practice::ExamLayout layout;
    layout.total = 1498;
    layout.points.assign(1499, 3);
    layout.specialist.assign(1499, false);
    for (int k = 1; k <= 32; ++k)
        layout.ranges[size_t(k - 1)] = exam::slotRange("C", k);
    const std::vector<int> order = practice::newQuestionOrder(layout);
    ASSERT_EQ(order.size(), 1498u);
    EXPECT_EQ(order.front(), 1321);
    EXPECT_GT(std::find(order.begin(), order.end(), 1) - order.begin(),
              std::find(order.begin(), order.end(), 1302) - order.begin());
    std::vector<int> undrawn;
    for (int n = 708; n <= 719; ++n)
        undrawn.push_back(n);
    for (int n = 1233; n <= 1238; ++n)
        undrawn.push_back(n);
    undrawn.push_back(1297);
    EXPECT_EQ(std::vector<int>(order.end() - std::ptrdiff_t(undrawn.size()), order.end()), undrawn);
}

TEST(Mastery, KnownMeansRecallOfNinetyPercentOrMore) {
    Memory memory;
    memory.review(1, true, at(0));    // S 2.3
    memory.review(2, false, at(0));   // S 0.21
    memory.review(1500, true, at(0)); // beyond the total
    // Known: the last answer right and recall at least 0.9. Question 2, answered wrong, is not
    // known even while the answer just shown is fresh.
    EXPECT_EQ(practice::knownCount(memory, at(0, 10), 1498), 1);
    EXPECT_EQ(practice::knownCount(memory, at(2, 9), 1498), 1); // recall 0.9 after S days
    EXPECT_EQ(practice::knownCount(memory, at(2, 20), 1498), 0);
    EXPECT_EQ(practice::knownCount(memory, at(5), 1498), 0);
}

// Brute force: every draw of one question per slot, every right/wrong outcome of each.
double bruteForce(const std::vector<practice::Slot>& exam, int passMark) {
    double pass = 0;
    std::function<void(size_t, int, double)> go = [&](size_t k, int points, double chance) {
        if (k == exam.size()) {
            if (points >= passMark)
                pass += chance;
            return;
        }
        for (const practice::Candidate& c : exam[k]) {
            const double drawn = chance / double(exam[k].size());
            go(k + 1, points + c.points, drawn * c.recall);
            go(k + 1, points, drawn * (1 - c.recall));
        }
    };
    go(0, 0, 1.0);
    return pass;
}

TEST(PassChance, DynamicProgrammeEqualsBruteForceOnSmallBanks) {
    QRandomGenerator random(29);
    for (int bank = 0; bank < 200; ++bank) {
        std::vector<practice::Slot> exam(size_t(random.bounded(1, 7)));
        int most = 0;
        for (practice::Slot& slot : exam) {
            slot.resize(size_t(random.bounded(1, 4)));
            for (practice::Candidate& c : slot) {
                c.points = random.bounded(0, 4);
                c.recall = bank % 10 == 0 ? double(random.bounded(2)) : random.generateDouble();
            }
            most += 3;
        }
        const int passMark = random.bounded(0, most + 2);
        EXPECT_NEAR(practice::passProbability(exam, passMark), bruteForce(exam, passMark), 1e-12)
            << "bank " << bank;
    }
}

TEST(PassChance, ExamOfKnownPointsAndTheEdges) {
    // 32 slots of the real weights, all sure to be right: 74 points.
    std::vector<practice::Slot> exam;
    for (int k = 1; k <= 32; ++k)
        exam.push_back({{k <= 10   ? 3
                         : k <= 16 ? 2
                         : k <= 20 ? 1
                         : k <= 26 ? 3
                         : k <= 30 ? 2
                                   : 1,
                         1.0}});
    EXPECT_DOUBLE_EQ(practice::passProbability(exam, 68), 1.0);
    EXPECT_DOUBLE_EQ(practice::passProbability(exam, 75), 0.0);
    exam[0][0].recall = 0.25; // one 3-point slot uncertain: 74 points or 71
    EXPECT_DOUBLE_EQ(practice::passProbability(exam, 72), 0.25);
    EXPECT_DOUBLE_EQ(practice::passProbability(exam, 71), 1.0);
}

TEST(PassChance, NewQuestionsCountWithShrunkFirstTryAccuracy) {
    EXPECT_DOUBLE_EQ(practice::priorRecall({0, 0}), 0.5);
    EXPECT_DOUBLE_EQ(practice::priorRecall({10, 10}), 0.75);
    EXPECT_NEAR(practice::priorRecall({900, 1000}), 905.0 / 1010.0, 1e-12);
}

TEST(PassChance, RightChanceWorkedByHand) {
    // k = logistic(ln 9 + shift + 0.8 (logit R - ln 9)), p = g + (1 - g) k.
    struct Case {
        double recall, shift;
        memory::Choices choices;
        double right;
    };
    const auto two = memory::Choices::Two, three = memory::Choices::Three;
    for (const Case& c : {
             // At the desired retention the slope does nothing: k = 0.9, 0.5 + 0.45.
             Case{0.9, 0, two, 0.95},
             // A shift of -ln 9 there: k = 1/2, 1/3 + 2/3 * 1/2.
             Case{0.9, -std::log(9.0), three, 2.0 / 3.0},
             // R = 1/2: odds 9^0.2 = 1.5518456, k = 0.6081268, 0.5 + 0.3040634.
             Case{0.5, 0, two, 0.80406338},
             // R = 0.99: odds 9 * 11^0.8 = 61.285348, k = 0.9839449, 1/3 + 2/3 k.
             Case{0.99, 0, three, 0.98929657},
             // Forgotten or not, a guess stays: R = 0 gives g, R = 1 gives 1.
             Case{0.0, 0, two, 0.5},
             Case{0.0, 3, three, 1.0 / 3.0},
             Case{1.0, -3, two, 1.0},
         })
        EXPECT_NEAR(practice::rightChance(c.recall, c.shift, c.choices), c.right, 1e-8)
            << c.recall << " " << c.shift << " " << int(c.choices);
}

TEST(PassChance, TheLearnersShiftFromTheirReviewsWorkedByHand) {
    // A million reviews in one bin at mean recall R: the shift is where the model's chance meets
    // the share right (the prior's pull is below 1e-4 there).
    struct Case {
        int bin;
        double recall, share;
        memory::Choices choices;
        double shift;
    };
    const auto two = memory::Choices::Two, three = memory::Choices::Three;
    for (const Case& c : {
             // 0.95 right at R = 0.9 of TAK/NIE is the model as it is.
             Case{9, 0.9, 0.95, two, 0.0},
             // 0.75 right there: k = 1/2, shift = -ln 9.
             Case{9, 0.9, 0.75, two, -2.19722458},
             // A/B/C 0.9 right at R = 0.9: k = 0.85, shift = ln(0.85 / 0.15) - ln 9.
             Case{9, 0.9, 0.9, three, -0.46262352},
             // TAK/NIE 0.75 right at R = 1/2: k = 1/2, shift = -0.2 ln 9.
             Case{5, 0.5, 0.75, two, -0.43944492},
         }) {
        Memory::Calibration bins{};
        bins[size_t(c.bin)] = {1000000, c.recall * 1000000, int(std::lround(c.share * 1000000))};
        QStringList lines{"kelvana-pamiec 1"};
        QStringList f{c.choices == three ? "kalibracja-3" : "kalibracja-2"};
        for (const Memory::CalibrationBin& bin : bins)
            f << QString::number(bin.count)
              << QString::number(bin.predicted, 'g', QLocale::FloatingPointShortest)
              << QString::number(bin.right);
        lines << f.join(' ');
        const Memory memory = Memory::parse(lines);
        ASSERT_EQ(memory.calibration(c.choices), bins);
        EXPECT_NEAR(practice::learnerShift(memory, c.choices), c.shift, 1e-4)
            << c.recall << " " << c.share;
        // The other kind has no reviews: no shift.
        EXPECT_EQ(practice::learnerShift(memory, c.choices == two ? three : two), 0.0);
    }
    // Few reviews are weighed against the belief that the model is right: the same share of ten
    // reviews moves the shift less, and all right or all wrong stays finite.
    Memory few;
    few.review(1, true, at(0));
    for (int i = 0; i < 10; ++i)
        few.review(1, i % 2 == 0, few.find(1)->due); // half right where the model says 0.95
    const double shift = practice::learnerShift(few, two);
    EXPECT_LT(shift, 0.0);
    EXPECT_GT(shift, -2.19722458 - 1.0);
    Memory allRight;
    allRight.review(1, true, at(0));
    for (int i = 0; i < 50; ++i)
        allRight.review(1, true, allRight.find(1)->due);
    EXPECT_GT(practice::learnerShift(allRight, two), 0.0);
    EXPECT_LT(practice::learnerShift(allRight, two), practice::maxShift);
}

TEST(PassChance, EachQuestionOfAnExaminationWithTheChanceOfItsKind) {
    // Two drawn: questions 1-2 TAK/NIE for 3 points, 3-4 A/B/C for 1 point.
    practice::ExamLayout layout;
    layout.total = 4;
    layout.points = {0, 3, 3, 1, 1};
    layout.specialist = {false, false, false, true, true};
    layout.ranges[0] = {1, 2};
    layout.ranges[1] = {3, 4};
    Memory memory;
    memory.review(1, true, at(0));
    memory.review(3, false, at(0), memory::Choices::Three);
    const auto tries = practice::firstTriesByChoices(memory, layout);
    EXPECT_EQ(tries[0].right, 1);
    EXPECT_EQ(tries[0].total, 1);
    EXPECT_EQ(tries[1].right, 0);
    EXPECT_EQ(tries[1].total, 1);
    const QDateTime now = at(2); // no reviews after a first answer yet: no shift
    const std::vector<practice::Slot> drawn = practice::examSlots(memory, now, layout);
    ASSERT_GE(drawn.size(), 2u);
    ASSERT_EQ(drawn[0].size(), 2u);
    ASSERT_EQ(drawn[1].size(), 2u);
    EXPECT_EQ(drawn[0][0].points, 3);
    EXPECT_NEAR(drawn[0][0].recall,
                practice::rightChance(*memory.recall(1, now), 0, memory::Choices::Two), 1e-12);
    EXPECT_DOUBLE_EQ(drawn[0][1].recall, 6.0 / 11.0); // (1 + 5) / (1 + 10)
    EXPECT_NEAR(drawn[1][0].recall,
                practice::rightChance(*memory.recall(3, now), 0, memory::Choices::Three), 1e-12);
    EXPECT_DOUBLE_EQ(drawn[1][1].recall, 5.0 / 11.0); // (0 + 5) / (1 + 10)
}

TEST(PassChance, Texts) {
    EXPECT_EQ(practice::chanceText(0.734), "Szansa na zdanie egzaminu dziś: 73 %");
    EXPECT_EQ(practice::chanceText(1.0), "Szansa na zdanie egzaminu dziś: 100 %");
    EXPECT_EQ(practice::groupName(0), "podstawowe za 3 pkt");
    EXPECT_EQ(practice::groupName(5), "specjalistyczne za 1 pkt");
    EXPECT_EQ(practice::groupOf(true, 2), 4);
    EXPECT_EQ(practice::groupOf(false, 4), -1);
}

TEST(History, RoundTripJunkAndBounds) {
    practice::History history;
    history.setDay({QDate(2026, 3, 2), {1, 2, 3, 4, 5, 6}});
    history.setDay({QDate(2026, 3, 1), {0, 0, 1, 0, 0, 0}});
    history.setDay({QDate(2026, 3, 2), {2, 2, 3, 4, 5, 6}});
    history.addExam({at(1), 70, 0.61});
    ASSERT_EQ(history.days.size(), 2u);
    EXPECT_EQ(history.days[0].day, QDate(2026, 3, 1));
    EXPECT_EQ(history.days[1].known[0], 2);
    QStringList lines = history.lines();
    EXPECT_EQ(practice::History::parse(lines), history);
    lines << "dzien 2026-02-30 1 1 1 1 1 1"
          << "dzien 2026-03-04 1 1 1"
          << "egzamin x 3 0.5"
          << "egzamin 2026-03-04T09:00:00Z 75 0.5"
          << "egzamin 2026-03-04T09:00:00Z 70 1.5";
    EXPECT_EQ(practice::History::parse(lines), history);
    for (int i = 0; i < 150; ++i)
        history.addExam({at(2), i % 75, 0.5});
    EXPECT_EQ(history.exams.size(), 100u);
}

} // namespace
