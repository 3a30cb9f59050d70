// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPoint>

// Where the content panel and the window buttons go in a main window of a given outer size:
// the panel centred (halves in floating point, the difference rounded to the nearest integer,
// ties to even) and raised by 35 pixels, without clamping.
struct Centring {
    QPoint panel;
    QPoint minimizeButton;
    QPoint closeButton;
};

inline constexpr int mainPanelWidth = 1089;
inline constexpr int mainPanelHeight = 650;

Centring centre(int windowWidth, int windowHeight);
