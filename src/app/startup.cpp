// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/startup.h"

#include "windows/splashwindow.h"

void showSplashThen(Clock& clock, std::function<void()> build, int intervalMs) {
    auto* splash = new SplashWindow(clock, nullptr, intervalMs);
    QObject::connect(splash, &QDialog::finished, splash, [splash, build = std::move(build)] {
        splash->deleteLater();
        build();
    });
}
