#pragma once

#include <QImage>
#include <QRect>
#include <QString>

// Pictures kept between starts in the user's cache folder: the backgrounds depend on the size
// of the screen, so they cannot be baked into the program, and drawing them at every start
// cost more than the rest of the first paint. A picture is drawn once for its size and its
// version (what its drawing depends on besides the size: the build of the drawing code, the
// part left undrawn), then read in place from its file (mapped, not copied). Off until a folder
// is set; anything wrong with a kept file only means drawing again.
namespace picturecache {

// The folder the pictures are kept in; empty (the default) keeps nothing.
void setFolder(const QString& folder);
QString folder();

// The picture kept under `name` for `size` and `version`; a null image when there is none or
// the file is not whole.
QImage read(const QString& name, const QSize& size, const QString& version);

// Keeps the picture under `name` for its size and `version`, replacing the ones of other
// versions; pixels of `unshown` (left undrawn by the picture's maker) are written black.
// Failures are ignored.
void write(const QString& name, const QImage& image, const QString& version,
           const QRect& unshown = QRect());

// The file a picture is kept in.
QString path(const QString& name, const QSize& size, const QString& version);

} // namespace picturecache
