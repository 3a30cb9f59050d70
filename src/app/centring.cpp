// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/centring.h"

#include <algorithm>
#include <cmath>

bool menuAbovePages(int windowWidth) {
    return windowWidth < mainPanelWidth;
}

QSize panelSize(int windowWidth, bool menuShown) {
    if (!menuAbovePages(windowWidth))
        return QSize(mainPanelWidth, mainPanelHeight);
    return QSize(narrowPanelWidth, menuShown ? narrowPanelHeight : mainPanelHeight);
}

Centring centre(int windowWidth, int windowHeight, bool menuShown) {
    const QSize panel = panelSize(windowWidth, menuShown);
    // nearbyint rounds ties to even in the default rounding mode.
    const int left = int(std::nearbyint(windowWidth / 2.0 - panel.width() / 2.0));
    const int top = std::max(int(std::nearbyint(windowHeight / 2.0 - panel.height() / 2.0)) - 35,
                             windowButtonsAbove);
    const int buttons = top - windowButtonsAbove;
    // The close button's right edge is 1 pixel inside the panel's.
    const int close = std::max(std::min(left + panel.width() - 19, windowWidth - 18), 20);
    return {QPoint(left, top), QPoint(close - 20, buttons), QPoint(close, buttons)};
}
