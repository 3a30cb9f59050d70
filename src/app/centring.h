// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPoint>

// Where the content panel and the window buttons go in a main window of a given outer size:
// the panel centred (halves in floating point, the difference rounded to the nearest integer,
// ties to even) and raised by 35 pixels, but never so far that the buttons 20 pixels above it
// leave the window's top; across, without clamping, but the buttons (18 pixels wide) are kept
// inside a window narrower than the panel.
struct Centring {
    QPoint panel;
    QPoint minimizeButton;
    QPoint closeButton;
};

inline constexpr int mainPanelWidth = 1089;
inline constexpr int mainPanelHeight = 650;
// The buttons stand this far above the panel's top.
inline constexpr int windowButtonsAbove = 20;
// The panel and the buttons above it.
inline constexpr int contentBoxHeight = mainPanelHeight + windowButtonsAbove;

Centring centre(int windowWidth, int windowHeight);
