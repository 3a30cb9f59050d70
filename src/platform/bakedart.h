#pragma once

#include <QByteArray>
#include <QImage>
#include <QPixmap>
#include <QString>
#include <functional>

// The program's own fixed-size pictures are drawn in code (artwork, windowart), and drawn once
// more at build time by kelvana-artbake, which stores them in the program as resources
// (":/art/NAME", uncompressed): at run time a picture is read in place instead of painted, which
// takes the drawing, and the font set-up its texts need, out of the start-up. Programs built without
// those resources (the baking tool itself) draw every picture.
namespace bakedart {

// The picture baked under `name`, or a null image when the program holds none by that name or
// baked pictures are switched off.
QImage image(const QString& name);

// The baked picture `name` when there is one, otherwise `draw()`.
template <class Draw>
QPixmap pixmap(const QString& name, Draw draw) {
    QImage baked = image(name);
    if (!baked.isNull())
        return QPixmap::fromImage(std::move(baked));
    return draw();
}
template <class Draw>
QImage orDrawn(const QString& name, Draw draw) {
    QImage baked = image(name);
    return baked.isNull() ? draw() : baked;
}

// How many times a picture was asked for while baked pictures were on and none was stored by
// its name (each such picture was drawn instead).
int missing();

// On by default. Off, every picture is drawn: the baking tool and the test comparing the
// baked pictures with freshly drawn ones switch it off.
void setEnabled(bool enabled);
bool enabled();

// The stored form: a 16-byte header ("KART", width, height and QImage format as 32-bit
// little-endian numbers) and the rows of pixels, four bytes each, without padding. Only the
// 32-bit formats are stored.
QByteArray encode(const QImage& image);
// The header alone, for writers that write the rows themselves; empty as encode() is.
QByteArray encodeHeader(const QImage& image);
// A null image when `data` is not in that form.
QImage decode(const QByteArray& data);
// The same, the pixels read in place from `size` bytes at `data`, which `release` frees when the
// image goes (at once when the bytes are not in that form).
QImage decode(const char* data, qsizetype size, std::function<void()> release);

} // namespace bakedart
