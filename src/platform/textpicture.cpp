#include "platform/textpicture.h"

#include "platform/ahead.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>
#include <atomic>
#include <cmath>

namespace textpicture {

namespace {

std::atomic<bool> aheadOn{true};

int dotsPerMeter(int dpi) {
    return int(std::lround(dpi / 0.0254));
}

// A picture at `dpi`, so that the font's point size gives the pixel size a widget gets.
QImage canvas(const QSize& size, int dpi) {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.setDotsPerMeterX(dotsPerMeter(dpi));
    image.setDotsPerMeterY(dotsPerMeter(dpi));
    return image;
}

} // namespace

QImage draw(const Drawing& drawing) {
    if (drawing.room.isEmpty())
        return QImage();
    QImage image = canvas(drawing.room * drawing.ratio, drawing.dpi);
    image.setDevicePixelRatio(drawing.ratio);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setFont(drawing.font);
    p.setPen(drawing.colour);
    p.drawText(QRect(QPoint(0, 0), drawing.room), drawing.flags, drawing.text);
    p.end();
    return image;
}

int naturalWidth(const QString& text, const QFont& font, int dpi) {
    // The metrics of a paint device at `dpi`, as the label's own metrics are at its screen's.
    const QImage device = canvas(QSize(1, 1), dpi);
    const QFontMetrics metrics(font, &device);
    // QLabel's size hint for plain text: the bounding box in a wide room, aligned left.
    return metrics.boundingRect(0, 0, 2000, 2000, Qt::AlignLeft, text).width();
}

void setAheadEnabled(bool enabled) {
    aheadOn = enabled;
}

void Ahead::start(const Drawing& drawing, bool fitWidth) {
    if (!aheadOn)
        return;
    auto promise = std::make_shared<std::promise<Drawn>>();
    image_ = promise->get_future().share();
    ahead::run([promise, drawing, fitWidth] {
        try {
            Drawing drawn = drawing;
            if (fitWidth)
                drawn.room.setWidth(std::max(drawn.room.width(),
                                             naturalWidth(drawing.text, drawing.font, drawing.dpi)));
            promise->set_value(Drawn{drawn, draw(drawn)});
        } catch (...) {
            promise->set_exception(std::current_exception());
        }
    });
}

Drawing Ahead::wait() const {
    return image_.get().drawing;
}

QImage Ahead::take(const Drawing& drawing) {
    if (!image_.valid())
        return QImage();
    const Drawn& drawn = image_.get();
    QImage image = drawn.drawing == drawing ? drawn.image : QImage();
    image_ = {};
    return image;
}

} // namespace textpicture
