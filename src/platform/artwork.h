// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QChar>
#include <QImage>
#include <QPixmap>
#include <QRect>
#include <QRectF>
#include <QSize>
#include <QString>

// The program's own pictures (backgrounds, logo, button pictures, the small windows' pictures),
// PNG files compiled into the program from resources/pictures/ (":/pictures/NAME.png").
// Pictures of questions, stars and results are data and come from the program folder instead.
namespace artwork {

// The picture `name` as stored; a null image when the program holds none by that name.
QImage image(const QString& name);
// As a pixmap for a screen of `ratio` device pixels to each: above 1 the picture drawn for twice
// the scale (NAME@2x, with a device pixel ratio of 2) where the program holds one, so that it
// is drawn sharp; without `ratio`, for the application's screens.
QPixmap pixmap(const QString& name, qreal ratio);
QPixmap pixmap(const QString& name);

enum class MenuIcon { Learn, Exam, Code, Vehicles, Signs, Category, More };
enum class MoreIcon { Statistics, Updates, About, Bank };

// Behind everything in the main window, scaled to the size asked, in the pixels of a screen of
// `ratio` device pixels to each (the picture's device pixel ratio): above a ratio of 1 it is
// made from the picture drawn for twice the size, so that it stays sharp at any scale up to 2.
QPixmap mainBackground(const QSize& size, qreal ratio = 1);
// Background of a page of the page host (937 x 648; scaled to any other size asked), in the
// pixels of a screen of `ratio`, as above.
QPixmap pageBackground(const QSize& size, qreal ratio = 1);
// The part of `picture` that covers `area` (in device-independent pixels from its top left
// corner), in the picture's own pixels: the source of a part drawn with QPainter::drawPixmap.
QRectF pixelsOf(const QPixmap& picture, const QRect& area);
// The program's logo with its name, about 420 x 120.
QPixmap logo();
// Pictures of the left menu buttons, 48 x 48.
QPixmap menuIcon(MenuIcon icon);
// Pictures of the category buttons (a motorcycle for A, a car for B, a lorry for C, a bus for D,
// a tractor for T, a licence card for any other), 96 x 96.
QPixmap categoryPicture(QChar code);
// Pictures of the more page's buttons, 96 x 96.
QPixmap moreIcon(MoreIcon icon);
// Window buttons, 18 x 16.
QPixmap minimizeGlyph();
QPixmap closeGlyph();
// Film buttons of the learning page, 28 x 28.
QPixmap rewindGlyph();
QPixmap replayGlyph();

} // namespace artwork
