// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QPixmap>
#include <QString>

class QLabel;
class QWidget;

// Pictures of the program folder shown in a picture area (the area keeps the file's name in its
// "picture" property, which tests read).
namespace picture {

// Reads a picture file. JPEG files, which are nearly all the pictures of the bank, are decoded
// straight into the window's pixel format; other formats go through the toolkit's readers.
// A null image and the reader's reason when the file cannot be read as a picture.
QImage read(const QString& path, QString* reason = nullptr);

// Loads a picture file into a picture area; KelvanaError (FileOpenError for a missing file)
// when it cannot be read.
void load(QLabel* area, const QString& path);
// Loads a picture into a picture area only when its file exists and reads; nothing is reported.
void loadIfPresent(QLabel* area, const QString& path);

// A new picture area: white while empty, its picture stretched over all of it, and a thin
// border drawn over its edge (a border that took room would leave the pictures two pixels less
// than their size, and every picture would be resampled to fit). The area paints all of itself,
// so a new picture repaints the area alone, not the page and the window beneath it.
QLabel* newArea(const QString& objectName, QWidget* parent);

} // namespace picture
