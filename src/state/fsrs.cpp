// SPDX-License-Identifier: GPL-3.0-or-later
#include "state/fsrs.h"

#include <algorithm>
#include <cmath>

namespace fsrs {

namespace {

// Turns one answer into a new memory state and the days until the next review. review() is the
// entry point: a new question gets the initial values, a known one goes through the same-day,
// forgetting or recall formula, depending on the elapsed days and the rating. The interval is then
// derived from the new stability.
const auto& w = defaultParameters;
const double decay = -w[20];
// std::pow need not be evaluated at compile time, so initialisers of globals in other files must
// not rely on this value.
const double factor = std::pow(0.9, 1.0 / decay) - 1.0;

double clampDifficulty(double d) {
    return std::clamp(d, minDifficulty, maxDifficulty);
}

double clampStability(double s) {
    return std::max(s, minStability);
}

double grade(Rating rating) {
    return static_cast<double>(static_cast<int>(rating));
}

} // namespace

double retrievability(double stability, double elapsedDays) {
    return std::pow(1.0 + factor * std::max(0.0, elapsedDays) / stability, decay);
}

double initialStability(Rating rating) {
    // Ratings count from 1 and the table from 0: Good reads w[2] = 2.3065.
    return clampStability(w[static_cast<int>(rating) - 1]);
}

double initialDifficulty(Rating rating, bool clamp) {
    const double d = w[4] - std::exp(w[5] * (grade(rating) - 1.0)) + 1.0;
    return clamp ? clampDifficulty(d) : d;
}

double nextDifficulty(double difficulty, Rating rating) {
    const double delta = -(w[6] * (grade(rating) - 3.0));
    const double damped = difficulty + (10.0 - difficulty) * delta / 9.0;
    // The pull is toward Easy's unclamped value, about -4.77. With D = 5 and Again, delta is
    // 6.0388, damped about 8.35 and the result about 8.34.
    const double reverted = w[7] * initialDifficulty(Rating::Easy, false) + (1.0 - w[7]) * damped;
    return clampDifficulty(reverted);
}

double shortTermStability(double stability, Rating rating) {
    double increase = std::exp(w[17] * (grade(rating) - 3.0 + w[18])) * std::pow(stability, -w[19]);
    if (rating == Rating::Good || rating == Rating::Easy)
        increase = std::max(increase, 1.0);
    return clampStability(stability * increase);
}

double recallStability(double difficulty, double stability, double r, Rating rating) {
    const double hard = rating == Rating::Hard ? w[15] : 1.0;
    const double easy = rating == Rating::Easy ? w[16] : 1.0;
    return clampStability(stability *
                          (1.0 + std::exp(w[8]) * (11.0 - difficulty) * std::pow(stability, -w[9]) *
                                     (std::exp((1.0 - r) * w[10]) - 1.0) * hard * easy));
}

double forgetStability(double difficulty, double stability, double r) {
    const double longTerm = w[11] * std::pow(difficulty, -w[12]) *
                            (std::pow(stability + 1.0, w[13]) - 1.0) * std::exp((1.0 - r) * w[14]);
    // The divisor is about 1.05, so a wrong answer lowers stability unless it already sits at the
    // minimum.
    const double shortTerm = stability / std::exp(w[17] * w[18]);
    return clampStability(std::min(longTerm, shortTerm));
}

int intervalDays(double stability) {
    // With a desired retention of 0.9 the bracket equals factor, so the interval is the stability
    // rounded: 2.3065 gives 2 days.
    const double days = stability / factor * (std::pow(desiredRetention, 1.0 / decay) - 1.0);
    const double rounded = std::round(days);
    // Clamping before the cast keeps a huge stability from overflowing the int.
    return static_cast<int>(std::clamp(rounded, 1.0, double(maxIntervalDays)));
}

Step review(const std::optional<Memory>& before, int elapsedDays, Rating rating) {
    Memory next;
    if (!before) {
        next.stability = initialStability(rating);
        next.difficulty = initialDifficulty(rating);
    } else {
        // At zero elapsed days r would be 1 and the recall formula would add nothing, hence the
        // separate same-day formula.
        if (elapsedDays < 1) {
            next.stability = shortTermStability(before->stability, rating);
        } else {
            const double r = retrievability(before->stability, elapsedDays);
            next.stability =
                rating == Rating::Again
                    ? forgetStability(before->difficulty, before->stability, r)
                    : recallStability(before->difficulty, before->stability, r, rating);
        }
        next.difficulty = nextDifficulty(before->difficulty, rating);
    }
    return {next, intervalDays(next.stability)};
}

} // namespace fsrs
