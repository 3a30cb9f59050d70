// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>
#include <random>

// The program's pseudo-random generator: seeded once at start (from a high-resolution clock)
// and never again, so successive draws continue one sequence. Tests pass a seed.
class Random {
public:
    Random();
    explicit Random(quint64 seed) : engine_(seed) {}

    // A uniformly distributed integer of [low, high], both bounds included.
    int uniform(int low, int high);

private:
    std::mt19937_64 engine_;
};
