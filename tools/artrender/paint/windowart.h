// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QImage>
#include <QPixmap>
#include <QSize>

// Pictures of the small windows (splash, about, answer message).
namespace windowart {

// The splash window's see-through colour: pixels of exactly this colour in splash() are cut
// out of the window by its mask.
inline const QColor splashKey{0, 176, 80};

// The splash picture, 751 x 462: a rounded card with a roadside warning sign and a road, on
// the key colour. Its edge pixels are never the key colour, so the mask cuts cleanly; its
// inside never holds the key colour either. The area around (376, 280) is left free for the
// category caption.
QImage splash();

// Background of the about window, drawn for the size asked in `ratio` device pixels to each
// (2 draws it for twice the scale).
QPixmap aboutBackground(const QSize& size, int ratio = 1);
// A lorry on a road under a warning sign, 344 x 257, on a transparent background, in `ratio`
// device pixels to each. The left 110 pixels are kept nearly empty (the about text lies over
// them).
QPixmap aboutPicture(int ratio = 1);

// Answer pictures of the message window, on transparent backgrounds: a green tick (105 x 105)
// and a red cross (73 x 73).
QPixmap tick();
QPixmap cross();

} // namespace windowart
