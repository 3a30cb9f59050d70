// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/random.h"

#include <chrono>

Random::Random()
    : engine_(quint64(std::chrono::high_resolution_clock::now().time_since_epoch().count())) {}

int Random::uniform(int low, int high) {
    std::uniform_int_distribution<int> distribution(low, high);
    return distribution(engine_);
}
