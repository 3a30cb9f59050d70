// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPoint>
#include <QSize>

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

// A window narrower than the panel (a screen of 1024 pixels at the scale of 1) has the left
// menu as a strip above the pages instead: the panel is then the page host's width and a strip
// higher, and the pages keep their size. While the menu is hidden (the category page) the panel
// there has no strip, and the pages are centred in the window by themselves.
inline constexpr int menuStripHeight = 64;
inline constexpr int narrowPanelWidth = 939;
inline constexpr int narrowPanelHeight = mainPanelHeight + menuStripHeight;

bool menuAbovePages(int windowWidth);
QSize panelSize(int windowWidth, bool menuShown = true);

// The place of the panel of panelSize(windowWidth, menuShown) and of the buttons.
Centring centre(int windowWidth, int windowHeight, bool menuShown = true);
