// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QPainter;

#include <QImage>
#include <QPixmap>
#include <QRect>
#include <QSize>
#include <QString>

// The program's own pictures (backgrounds, logo, button pictures), drawn in code so that they
// scale cleanly and need no files beside the program. Pictures of questions, stars and results
// are data and come from the program folder instead.
namespace artwork {

enum class MenuIcon { Learn, Exam, Code, Vehicles, Signs, Category, More };
enum class MoreIcon { Statistics, Updates, About };

// Behind everything in the main window (any size; drawn for the size asked).
QPixmap mainBackground(const QSize& size);
// Background of a page of the page host (937 x 648).
QPixmap pageBackground(const QSize& size);
// The two backgrounds as images. `covered`, a part of the
// window's background that something opaque always covers (most of it lies under the content
// panel), is not drawn: its pixels are left undefined.
QImage mainBackgroundImage(const QSize& size, const QRect& covered);
// Paints the window's background over `size` with `p`.
void paintMainBackground(QPainter& p, const QSize& size);
// `ratio` device pixels to each of `size`: 2 draws the picture for a screen at twice the scale.
QImage pageBackgroundImage(const QSize& size, int ratio = 1);

// The program's logo with its name, about 420 x 120.
QPixmap logo();
// Pictures of the left menu buttons, 48 x 48.
QPixmap menuIcon(MenuIcon icon);
// Pictures of the category buttons (a motorcycle for A, a car for B, a lorry for C, a bus for D,
// a tractor for T), 96 x 96.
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
