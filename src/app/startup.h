// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

class Clock;

// The start of a sitting: the splash is shown for its second (intervalMs; only the start-up
// benchmarks pass anything else), modal but with no event loop of its own, and when it has
// closed `build` is called, which builds and shows the main window. Returns at once.
void showSplashThen(Clock& clock, std::function<void()> build, int intervalMs = 1000);
