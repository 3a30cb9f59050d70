// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <QPixmap>
#include <QSize>

// Pictures of the reference buttons, drawn in code (96 x 96 on transparency).
namespace referenceart {

// The picture of AdvSmoothButton<number> (1 to 21).
QPixmap buttonPicture(int number);

} // namespace referenceart
