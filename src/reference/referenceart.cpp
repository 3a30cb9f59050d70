// SPDX-License-Identifier: GPL-3.0-or-later
#include "reference/referenceart.h"

#include "platform/artwork.h"

#include <QPainter>
#include <algorithm>

namespace referenceart {

// Supplies the pixmaps for the reference buttons: one function fetches a button's picture by its
// number, the other paints a caption and a given picture side by side on a transparent ground.
QPixmap buttonPicture(int number) {
    return artwork::pixmap(QStringLiteral("reference-%1").arg(number));
}

QPixmap captionBesidePicture(const QString& caption, const QFont& font, const QPixmap& picture,
                             const QSize& size) {
    QPixmap pixmap(size);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    // The picture is a square bounded by height and width: for 157 x 150 it is min(142, 54) = 54
    // pixels, leaving 157 - 54 - 4 = 99 for the caption.
    const int side = std::min(size.height() - 8, size.width() * 7 / 20);
    const QRect pictureRect(size.width() - side, (size.height() - side) / 2, side, side);
    p.drawPixmap(pictureRect, picture);
    p.setFont(font);
    p.setPen(QColor(20, 30, 60));
    p.drawText(QRect(0, 0, pictureRect.left() - 4, size.height()),
               Qt::AlignCenter | Qt::TextWordWrap, caption);
    return pixmap;
}

} // namespace referenceart
