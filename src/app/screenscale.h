// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QSize>

// The scale of the whole program's drawing, chosen from the screen's size so that the pages
// (the content panel with the window buttons above it) fill a large screen and fit a small one,
// keeping their proportions. Qt's own high-DPI scaling draws text, pictures and frames at that
// scale, so nothing is a stretched bitmap.

// The factor for a screen of the given size in device pixels: the largest that still leaves the
// content box (the panel and the buttons above it) and a small margin on the screen, in steps
// of 1/20 rounded down, and never below 1; 1 for an unknown (empty) size.
double scaleFactorForScreen(QSize screen);

// The size of the X server's first screen (the one of $DISPLAY), or an empty size when there is
// no X server to ask.
QSize xScreenSize();

// Sets QT_SCALE_FACTOR from the screen's size, before the application object exists, unless
// the user has set it (or QT_SCREEN_SCALE_FACTORS) themselves or the program does not run on X.
void chooseScaleFactor();
