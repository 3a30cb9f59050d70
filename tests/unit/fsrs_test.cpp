// SPDX-License-Identifier: GPL-3.0-or-later
// The FSRS-6 steps against values worked by hand from the published formulas and the 21 default
// parameters (w0 = 0.212, w2 = 2.3065, w4 = 6.4133, w5 = 0.8334, w20 = 0.1542, ...).
#include "state/fsrs.h"

#include <gtest/gtest.h>

namespace {

using fsrs::Rating;

TEST(Fsrs, RetrievabilityIsNinetyPercentAfterStabilityDays) {
    struct Case {
        double stability, days, recall;
    };
    // factor = 0.9^(-1/0.1542) - 1 = 0.98034649...; R = (1 + factor t / S)^-0.1542.
    for (const Case& c : {Case{10, 0, 1.0}, Case{10, 10, 0.9}, Case{2.3065, 2, 0.90949326},
                          Case{5, 20, 0.78213211}, Case{0.212, 1, 0.76619573}}) {
        EXPECT_NEAR(fsrs::retrievability(c.stability, c.days), c.recall, 1e-7)
            << c.stability << " " << c.days;
    }
}

TEST(Fsrs, FirstAnswer) {
    // S0 = w[G-1]; D0 = w4 - e^(w5 (G-1)) + 1: Good 6.4133 - e^1.6668 + 1 = 2.11810397,
    // Again 6.4133 - 1 + 1 = 6.4133. The interval equals S at 90 % retention, rounded, >= 1.
    struct Case {
        Rating rating;
        double stability, difficulty;
        int interval;
    };
    for (const Case& c :
         {Case{Rating::Good, 2.3065, 2.11810397, 2}, Case{Rating::Again, 0.212, 6.4133, 1}}) {
        const fsrs::Step step = fsrs::review(std::nullopt, 0, c.rating);
        EXPECT_NEAR(step.memory.stability, c.stability, 1e-7);
        EXPECT_NEAR(step.memory.difficulty, c.difficulty, 1e-7);
        EXPECT_EQ(step.intervalDays, c.interval);
    }
}

TEST(Fsrs, LaterAnswers) {
    const fsrs::Memory good{2.3065, 2.11810397045901};
    const fsrs::Memory again{0.212, 6.4133};
    struct Case {
        fsrs::Memory before;
        int days;
        Rating rating;
        double stability, difficulty;
        int interval;
    };
    for (const Case& c : {
             // Two days after a first Good, R = 0.90949; Good:
             // S' = S (1 + e^1.8722 (11 - D) S^-0.1666 (e^(0.796 (1 - R)) - 1)) = 10.9643;
             // D' = w7 D0(Easy) + (1 - w7)(D + (10 - D)(-w6 (G - 3)) / 9) = 2.11121.
             Case{good, 2, Rating::Good, 10.96433234, 2.11121424, 11},
             // Again: min(w11 D^-w12 ((S+1)^w13 - 1) e^(w14 (1 - R)), S / e^(w17 w18)) = 0.60758;
             // D' = 2.11810 + (7.88190)(6.0388)/9 = 7.39450 after mean reversion.
             Case{good, 2, Rating::Again, 0.60758011, 7.39450274, 1},
             // The same day: S' = S e^(w17 (G - 3 + w18)) S^-w19, at least S for Good.
             Case{good, 0, Rating::Good, 2.3065, 2.11121424, 2},
             Case{good, 0, Rating::Again, 0.77508398, 7.39450274, 1},
             // A day after a first Again (R = 0.76620), Good.
             Case{again, 1, Rating::Good, 1.88678762, 6.40211507, 2},
         }) {
        const fsrs::Step step = fsrs::review(c.before, c.days, c.rating);
        EXPECT_NEAR(step.memory.stability, c.stability, 1e-6) << c.days;
        EXPECT_NEAR(step.memory.difficulty, c.difficulty, 1e-6) << c.days;
        EXPECT_EQ(step.intervalDays, c.interval) << c.days;
    }
}

TEST(Fsrs, DifficultyStaysWithinItsBoundsAndIntervalsWithinTheirs) {
    double d = fsrs::initialDifficulty(Rating::Again);
    for (int i = 0; i < 50; ++i)
        d = fsrs::nextDifficulty(d, Rating::Again);
    EXPECT_LE(d, 10.0);
    for (int i = 0; i < 200; ++i)
        d = fsrs::nextDifficulty(d, Rating::Easy);
    EXPECT_GE(d, 1.0);
    EXPECT_EQ(fsrs::intervalDays(0.001), 1);
    EXPECT_EQ(fsrs::intervalDays(1e9), fsrs::maxIntervalDays);
}

} // namespace
