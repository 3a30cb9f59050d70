// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <QPixmap>
#include <QSize>
#include <QString>

// Pictures of the reference buttons (96 x 96 on transparency, from the program's pictures).
namespace referenceart {

// The picture of AdvSmoothButton<number> (1 to 21).
QPixmap buttonPicture(int number);

// A picture of `size` holding the caption (left, wrapped, in `font`) and the picture to its
// right, for a button whose picture stands right of its caption.
QPixmap captionBesidePicture(const QString& caption, const QFont& font, const QPixmap& picture,
                             const QSize& size);

} // namespace referenceart
