// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <optional>

// The FSRS-6 memory model (Free Spaced Repetition Scheduler, version 6) from its published
// formulas, with its 21 default parameters. A question's memory is its stability S (the days
// after which recall is predicted to fall to 90 %) and its difficulty D (1..10). Pure functions.
//
// Scheduling: right answers are rated Good, wrong ones Again. There are no same-day learning
// steps and no random spread of intervals, so every review schedules the next one a whole number
// of days later (at least one) and a given history always gives the same schedule.
namespace fsrs {

inline constexpr std::array<double, 21> defaultParameters{
    0.212,  1.2931, 2.3065, 8.2956, 6.4133, 0.8334, 3.0194, 0.001,  1.8722, 0.1666, 0.796,
    1.4835, 0.0614, 0.2629, 1.6483, 0.6014, 1.8729, 0.5425, 0.0912, 0.0658, 0.1542};

inline constexpr double desiredRetention = 0.9;
inline constexpr double minStability = 0.001;
inline constexpr double minDifficulty = 1.0;
inline constexpr double maxDifficulty = 10.0;
inline constexpr int maxIntervalDays = 36500;

enum class Rating { Again = 1, Hard = 2, Good = 3, Easy = 4 };

struct Memory {
    double stability = 0;
    double difficulty = 0;
};

// The predicted probability of recall t days after the last review:
// R = (1 + factor * t / S) ^ -w20, with factor = 0.9 ^ (-1 / w20) - 1, so that R(S) = 0.9.
double retrievability(double stability, double elapsedDays);

// S0(G) = w[G-1]; D0(G) = w4 - e^(w5 (G - 1)) + 1, clamped to 1..10 when asked.
double initialStability(Rating rating);
double initialDifficulty(Rating rating, bool clamp = true);
// D' = w7 D0(Easy) + (1 - w7) (D + (10 - D) (-w6 (G - 3)) / 9), clamped to 1..10.
double nextDifficulty(double difficulty, Rating rating);
// A review less than a day after the last: S' = S e^(w17 (G - 3 + w18)) S^-w19, where the
// factor is at least 1 for Good and Easy.
double shortTermStability(double stability, Rating rating);
// After a right answer: S' = S (1 + e^w8 (11 - D) S^-w9 (e^(w10 (1 - R)) - 1) hard easy).
double recallStability(double difficulty, double stability, double retrievability, Rating rating);
// After a wrong answer: min(w11 D^-w12 ((S + 1)^w13 - 1) e^(w14 (1 - R)), S / e^(w17 w18)).
double forgetStability(double difficulty, double stability, double retrievability);
// Whole days until recall falls to the desired retention: S / factor (0.9 ^ (-1 / w20) - 1)
// rounded, at least 1, at most 36500.
int intervalDays(double stability);

struct Step {
    Memory memory;
    int intervalDays = 0;
};

// One review: the memory before it (none for a question never reviewed), the whole days since
// the last review (as the difference of two moments, rounded down), the rating.
Step review(const std::optional<Memory>& before, int elapsedDays, Rating rating);

} // namespace fsrs
