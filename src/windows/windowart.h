// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QImage>
#include <QPixmap>
#include <QSize>

class QWidget;

// Pictures of the small windows (splash, about, update, answer message), from the program's
// pictures (platform/artwork.h), and their placing on the screen.
namespace windowart {

// The splash window's see-through colour: pixels of exactly this colour in splash() are cut
// out of the window by its mask.
inline const QColor splashKey{0, 176, 80};

// The splash picture, 751 x 462: a rounded card with a roadside warning sign and a road, on
// the key colour. Its edge pixels are never the key colour, so the mask cuts cleanly; its
// inside never holds the key colour either. The area around (376, 280) is left free for the
// category caption.
QImage splash();

// Background of the about window (688 x 380), scaled to the size asked.
QPixmap aboutBackground(const QSize& size);
// A lorry on a road under a warning sign, 344 x 257, on a transparent background. The left
// 110 pixels are kept nearly empty (the about text lies over them).
QPixmap aboutPicture();

// The update window's picture, 137 x 135, on a transparent background: two arrows chasing each
// other round a green disc, over a small lorry (above a scale of 1 in twice the pixels).
QPixmap updatePicture();
// Background of the update window (713 x 377: a pale green shade with a soft road sweeping up
// across it), scaled to the size asked, in the pixels of a screen of `ratio` (from the picture
// drawn for twice the size above a ratio of 1).
QPixmap updateBackground(const QSize& size, qreal ratio = 1);

// Answer pictures of the message window, on transparent backgrounds: a green tick (105 x 105)
// and a red cross (73 x 73).
QPixmap tick();
QPixmap cross();

// Moves a top-level window so that its client area is centred on its screen.
void centreOnScreen(QWidget* window);

} // namespace windowart
