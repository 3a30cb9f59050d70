// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Leak checking of the sanitizer build, and a way to pause it where a system library keeps
// memory until the process ends.
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define KELVANA_LEAK_CHECKS 1
#endif
#elif defined(__SANITIZE_ADDRESS__)
#define KELVANA_LEAK_CHECKS 1
#endif
#if KELVANA_LEAK_CHECKS
#include <sanitizer/lsan_interface.h>
#endif

// While one exists, what this thread allocates is never reported as a leak.
class LeakChecksPaused {
public:
#if KELVANA_LEAK_CHECKS
    LeakChecksPaused() {
        __lsan_disable();
    }
    ~LeakChecksPaused() {
        __lsan_enable();
    }
#else
    LeakChecksPaused() {} // not trivial, so that an unused one draws no warning
#endif
    LeakChecksPaused(const LeakChecksPaused&) = delete;
    LeakChecksPaused& operator=(const LeakChecksPaused&) = delete;
};
