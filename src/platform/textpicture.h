#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QSize>
#include <QString>
#include <future>

// Text drawn once into a transparent picture, which a widget then shows as it is. The labels
// and button captions of the first screens are drawn this way, and ahead, on the ahead thread
// (platform/ahead.h): a picture of text needs no font on the window's thread, where loading
// the first faces (matching, the FreeType faces, the glyphs) cost more than the rest of the
// first paint.
namespace textpicture {

// What a picture is drawn from; equal drawings give equal pictures.
struct Drawing {
    QString text;
    QFont font;
    QColor colour;
    QSize room; // in device-independent pixels
    int flags = 0; // alignment and Qt::TextWordWrap, as for QPainter::drawText
    qreal ratio = 1; // device pixels per pixel
    int dpi = 96; // the logical DPI the font's point size is taken at

    bool operator==(const Drawing& other) const = default;
};

// The text drawn into a transparent picture of room x ratio. Safe on any thread.
QImage draw(const Drawing& drawing);

// The width a label needs for `text` on one line, as QLabel measures plain text. Safe on any
// thread.
int naturalWidth(const QString& text, const QFont& font, int dpi);

// Switches drawing ahead off and on, for tests that compare both ways.
void setAheadEnabled(bool enabled);

// One picture drawn ahead and taken once by the widget that shows it.
class Ahead {
public:
    // Queues the drawing on the ahead thread. With `fitWidth`, the room is first widened to
    // the text's natural width.
    void start(const Drawing& drawing, bool fitWidth = false);
    bool pending() const { return image_.valid(); }
    // Waits for the picture started; what it is drawn from (the room as widened). Only while
    // pending().
    Drawing wait() const;
    // The picture when it was drawn for `drawing` (waited for), otherwise a null image; once
    // taken, nothing is pending.
    QImage take(const Drawing& drawing);

private:
    struct Drawn {
        Drawing drawing;
        QImage image;
    };
    std::shared_future<Drawn> image_;
};

} // namespace textpicture
