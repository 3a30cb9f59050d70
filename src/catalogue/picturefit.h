// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

namespace catalogue {

// The picture area of the learning and examination pages.
inline constexpr int pictureWidth = 480, pictureHeight = 360;

// The picture scaled to fit 480 x 360 with its proportions kept, centred on a neutral grey
// (never stretched); a null image for bytes that are no picture.
QImage fitPicture(const QByteArray& bytes);

// Whether the bytes of a JPEG run to the image's end (false for a file cut short; true for
// anything that is no JPEG).
bool jpegIsWhole(const QByteArray& bytes);

// fitPicture() saved as a JPEG file; false, with the reason, when the bytes are no picture or a
// JPEG cut short, or the file cannot be written.
bool writeFittedPicture(const QByteArray& bytes, const QString& path, QString* reason);

} // namespace catalogue
