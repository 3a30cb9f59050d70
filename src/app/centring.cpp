// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/centring.h"

#include <algorithm>
#include <cmath>

Centring centre(int windowWidth, int windowHeight) {
    // nearbyint rounds ties to even in the default rounding mode.
    const int left = int(std::nearbyint(windowWidth / 2.0 - mainPanelWidth / 2.0));
    const int top = std::max(int(std::nearbyint(windowHeight / 2.0 - mainPanelHeight / 2.0)) - 35,
                             windowButtonsAbove);
    const int buttons = top - windowButtonsAbove;
    const int close = std::max(std::min(left + 1070, windowWidth - 18), 20);
    return {QPoint(left, top), QPoint(close - 20, buttons), QPoint(close, buttons)};
}
