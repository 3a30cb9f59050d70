// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QtGlobal>
#include <cstdio>
#include <ctime>

// Milliseconds since the program was launched: bench/run puts the launch time (CLOCK_REALTIME,
// in nanoseconds) into KELVANA_BENCH_LAUNCH_NS just before starting it. -1 when it is not set.
inline double sinceLaunchMs() {
    const QByteArray launch = qgetenv("KELVANA_BENCH_LAUNCH_NS");
    if (launch.isEmpty())
        return -1;
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    const double nowNs = double(now.tv_sec) * 1e9 + double(now.tv_nsec);
    return (nowNs - launch.toDouble()) / 1e6;
}

// Prints "name=ms" on a line of its own, for bench/run.
inline void reportSinceLaunch(const char* name) {
    std::printf("%s=%.2f\n", name, sinceLaunchMs());
    std::fflush(stdout);
}
