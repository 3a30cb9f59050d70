#pragma once

#include <QImage>
#include <QRect>
#include <QString>

// Pictures kept between starts in the user's cache folder: the backgrounds depend on the size
// of the screen, so they cannot be baked into the program, and drawing them at every start
// cost more than the rest of the first paint. A picture is drawn once for its size and for this
// build of the program, then read in place from its file (mapped, not copied). Off until a
// folder is set; anything wrong with a kept file only means drawing again.
namespace picturecache {

// The folder the pictures are kept in; empty (the default) keeps nothing.
void setFolder(const QString& folder);
QString folder();

// The picture kept under `name` for `size`; a null image when there is none, or when the file
// is not whole or is from another build.
QImage read(const QString& name, const QSize& size);

// Keeps the picture under `name` for its size, replacing the ones of other builds; pixels of
// `unshown` (left undrawn by the picture's maker) are written black. Failures are ignored.
void write(const QString& name, const QImage& image, const QRect& unshown = QRect());

// The file a picture is kept in.
QString path(const QString& name, const QSize& size);

} // namespace picturecache
