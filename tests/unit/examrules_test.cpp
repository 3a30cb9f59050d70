// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/errors.h"
#include "platform/random.h"
#include "state/examrules.h"

#include <gtest/gtest.h>
#include <set>

namespace {

// The percentage is the points out of 74, rounded to one decimal: 68 / 74 = 91.89 gives 91.9. A
// decimal of zero is dropped, so 37 points read "50" and not "50.0", and the locale decides
// between comma and point.
TEST(Procent, RoundedToOneDecimalInTheLocale) {
    const QLocale pl(QLocale::Polish, QLocale::Poland);
    const QLocale en(QLocale::English, QLocale::UnitedStates);
    struct Case {
        int points;
        const char* polish;
        const char* english;
    };
    // 73 points are the near miss at the top: 98.648 goes down to 98.6, so the text reads 100 for
    // full marks but not for one point less.
    for (const Case& c :
         {Case{68, "91,9", "91.9"}, Case{67, "90,5", "90.5"}, Case{74, "100", "100"},
          Case{0, "0", "0"}, Case{37, "50", "50"}, Case{1, "1,4", "1.4"}, Case{73, "98,6", "98.6"},
          Case{3, "4,1", "4.1"}, Case{10, "13,5", "13.5"}}) {
        EXPECT_EQ(exam::procent(c.points, pl), c.polish) << c.points;
        EXPECT_EQ(exam::procent(c.points, en), c.english) << c.points;
    }
    EXPECT_EQ(exam::punktowText(68, pl), "68 na 74 (91,9 %)");
    EXPECT_EQ(exam::punktowText(74, pl), "74 na 74 (100 %)");
}

// 67 and 68 are the neighbours on either side of the pass mark, so a bound moved by one point
// fails here.
TEST(Verdict, PassFromSixtyEight) {
    EXPECT_EQ(exam::wynik(68), "POZYTYWNY");
    EXPECT_EQ(exam::wynik(74), "POZYTYWNY");
    EXPECT_EQ(exam::wynik(67), "NEGATYWNY");
    EXPECT_EQ(exam::wynik(0), "NEGATYWNY");
    // Answers are compared exactly: an empty answer does not score, and neither does a lower-case
    // letter.
    EXPECT_TRUE(exam::scores("T", "T"));
    EXPECT_FALSE(exam::scores("", "T"));
    EXPECT_FALSE(exam::scores("t", "T"));
}

// Both bounds belong to the range, and from slot 21 on they depend on the category: slot 21 ends
// at 1302 for C, 1307 for B and 1300 for A. An unknown category gives 0 to 0.
TEST(SlotRanges, BoundsOfBAndC) {
    struct Case {
        const char* kategoria;
        int slot, low, high;
    };
    for (const Case& c :
         {Case{"C", 1, 1, 109}, Case{"B", 10, 720, 764}, Case{"C", 19, 1223, 1232},
          Case{"C", 20, 1239, 1296}, Case{"C", 21, 1298, 1302}, Case{"C", 26, 1321, 1323},
          Case{"C", 32, 1441, 1498}, Case{"B", 21, 1298, 1307}, Case{"B", 24, 1336, 1355},
          Case{"B", 32, 1461, 1476}, Case{"A", 21, 1298, 1300}, Case{"T", 32, 1331, 1333},
          Case{"X", 25, 0, 0}}) {
        const exam::Range r = exam::slotRange(c.kategoria, c.slot);
        EXPECT_EQ(r.low, c.low) << c.kategoria << c.slot;
        EXPECT_EQ(r.high, c.high) << c.kategoria << c.slot;
    }
}

// Many sheets from a fixed seed: every bound is reached, excluded numbers never appear, and the
// 32 numbers of a sheet are distinct.
TEST(Draw, UniformOverInclusiveDisjointRanges) {
    for (const char* kategoria : {"B", "C"}) {
        // Each category starts again from the same seed, so its sheets do not depend on the
        // category run before it.
        Random random(2024);
        std::set<int> seen;
        // The number of sheets has to suit the widest slots. One given number of the 109 in slot 1
        // of C is missed by all 3000 draws with a chance of about (108/109)^3000, near 1e-12.
        for (int sheet = 0; sheet < 3000; ++sheet) {
            // Slot k is kept at index k, which needs one entry more than there are slots. Index 0
            // stays out of the set below, or its value would count as a 33rd number.
            std::array<int, exam::slotCount + 1> pnr{};
            exam::drawSlots(kategoria, 1, 20, random, pnr);
            // The second call goes on with the same generator and the same array, so both halves
            // together make one sheet.
            exam::drawSlots(kategoria, 21, 32, random, pnr);
            std::set<int> distinct(pnr.begin() + 1, pnr.end());
            ASSERT_EQ(distinct.size(), 32u);
            seen.insert(distinct.begin(), distinct.end());
        }
        for (int k = 1; k <= 32; ++k) {
            const exam::Range r = exam::slotRange(kategoria, k);
            EXPECT_TRUE(seen.count(r.low)) << kategoria << " slot " << k;
            EXPECT_TRUE(seen.count(r.high)) << kategoria << " slot " << k;
        }
        // These lie in the gaps between ranges: for C, 1233 and 1238 are the ends of the gap
        // between slot 19, up to 1232, and slot 20, from 1239.
        for (int n : {708, 719, 1233, 1238, 1297})
            EXPECT_FALSE(seen.count(n)) << n;
        // B leaves further gaps among the later slots: 1356 comes right after slot 24, and 1460
        // and 1477 stand on either side of slot 32.
        if (QByteArray(kategoria) == "B") {
            for (int n : {1323, 1335, 1356, 1357, 1444, 1460, 1477, 1479})
                EXPECT_FALSE(seen.count(n)) << n;
        } else {
            // For C the later slots join without a gap, from the low bound of slot 21 to the high
            // bound of slot 32.
            for (int n = 1298; n <= 1498; ++n)
                EXPECT_TRUE(seen.count(n)) << n;
        }
    }
}

TEST(ResultText, VerdictPointsAndPercentage) {
    const QLocale pl(QLocale::Polish, QLocale::Poland);
    struct Case {
        int points;
        const char* text;
    };
    for (const Case& c : {Case{68, "Wynik POZYTYWNY. Punktów 68 na 74 (91,9 %)"},
                          Case{67, "Wynik NEGATYWNY. Punktów 67 na 74 (90,5 %)"},
                          Case{60, "Wynik NEGATYWNY. Punktów 60 na 74 (81,1 %)"},
                          Case{74, "Wynik POZYTYWNY. Punktów 74 na 74 (100 %)"},
                          Case{0, "Wynik NEGATYWNY. Punktów 0 na 74 (0 %)"}})
        EXPECT_EQ(exam::resultText(c.points, pl), c.text) << c.points;
}

TEST(SlotPoints, OnlyARightAnswerLooksAtThePointsField) {
    struct Case {
        const char* given;
        const char* correct;
        const char* field;
        int points;
    };
    // The field "x" does no harm beside a wrong answer because it is not read then. Two empty
    // strings are equal and still earn nothing.
    for (const Case& c : {Case{"T", "T", "3", 3}, Case{"N", "T", "3", 0}, Case{"", "T", "3", 0},
                          Case{"", "", "2", 0}, Case{"A", "A", "1", 1}, Case{"a", "A", "1", 0},
                          Case{"B", "A", "x", 0}})
        EXPECT_EQ(exam::slotPoints(c.given, c.correct, c.field), c.points)
            << c.given << c.correct << c.field;
    // Once the answer is right, the field must be a number as a whole: "3a" throws instead of
    // counting as 3.
    EXPECT_THROW(exam::slotPoints("T", "T", "3a"), ConvertError);
    EXPECT_THROW(exam::slotPoints("C", "C", ""), ConvertError);
}

TEST(Dial, FifteenSecondsForBasicSlotsFiftyOtherwise) {
    for (int slot : {1, 20})
        EXPECT_EQ(exam::dialFor(slot).maximum, 15) << slot;
    // Slots 0 and 33 lie outside a sheet and still get a dial, the longer one.
    for (int slot : {0, 21, 32, 33})
        EXPECT_EQ(exam::dialFor(slot).maximum, 50) << slot;
    EXPECT_EQ(exam::dial15.redTo, 5);
    EXPECT_EQ(exam::dial15.yellowTo, 10);
    EXPECT_EQ(exam::dial50.redTo, 10);
    EXPECT_EQ(exam::dial50.yellowTo, 30);
}

TEST(ExamClock, OneSecondAtATime) {
    struct Case {
        int min, sec;
        int nextMin, nextSec;
        bool turned, ended;
    };
    // The minute turns when second 0 rolls over to 59, not when it is reached: 24:01 to 24:00
    // reports nothing, 24:00 to 23:59 does. The end is reported on arriving at 0:00.
    for (const Case& c : {Case{24, 59, 24, 58, false, false}, Case{24, 1, 24, 0, false, false},
                          Case{24, 0, 23, 59, true, false}, Case{1, 0, 0, 59, true, false},
                          Case{0, 2, 0, 1, false, false}, Case{0, 1, 0, 0, false, true}}) {
        const exam::ClockReading r = exam::clockTick(c.min, c.sec);
        EXPECT_EQ(r.min, c.nextMin) << c.min << ":" << c.sec;
        EXPECT_EQ(r.sec, c.nextSec) << c.min << ":" << c.sec;
        EXPECT_EQ(r.minuteTurned, c.turned) << c.min << ":" << c.sec;
        EXPECT_EQ(r.ended, c.ended) << c.min << ":" << c.sec;
    }
    // 24:59 reaches 00:00 on the 1499th second.
    int min = 24, sec = 59, seconds = 0;
    // The increment also runs after the tick that ends the exam, so that tick is counted: 24 * 60
    // + 59 = 1499.
    for (bool ended = false; !ended; ++seconds) {
        const exam::ClockReading r = exam::clockTick(min, sec);
        min = r.min;
        sec = r.sec;
        ended = r.ended;
    }
    EXPECT_EQ(seconds, 1499);
    EXPECT_EQ(exam::twoDigits(5), "05");
    EXPECT_EQ(exam::twoDigits(0), "00");
    EXPECT_EQ(exam::twoDigits(24), "24");
}

} // namespace
