/*
 * Paints a label from a kept picture, so that its text is not laid out again at each paint.
 * drawing() gathers what the picture depends on, drawAhead() queues it, and settle() stores the
 * result in kept_ beside the drawing it was made from. paintEvent() settles first, then draws on
 * the spot if the kept drawing no longer equals the current one.
 */
#include "platform/widgets/captionlabel.h"

#include <QPainter>
#include <QStyle>
#include <algorithm>

CaptionLabel::CaptionLabel(const QString& name, const QString& text, QWidget* parent)
    : QLabel(text, parent) {
    setObjectName(name);
}

textpicture::Drawing CaptionLabel::drawing() const {
    const int flags =
        QStyle::visualAlignment(layoutDirection(), alignment()) | (wordWrap() ? Qt::TextWordWrap : 0);
    return textpicture::Drawing{text(),
                             font(),
                             palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled,
                                             foregroundRole()),
                             contentsRect().size(),
                             flags,
                             devicePixelRatioF(),
                             logicalDpiY()};
}

void CaptionLabel::drawAhead(bool fitWidth) {
    fitWidth_ = fitWidth;
    ahead_.start(drawing(), fitWidth);
}

// Clearing fitWidth_ makes the fit happen once per drawAhead(); it widens the label but never
// narrows it. The resize has to come before drawing() is read below, since the contents size is
// part of the drawing.
void CaptionLabel::settle() {
    if (fitWidth_) {
        fitWidth_ = false;
        const int room = ahead_.pending()
                             ? ahead_.wait().room.width()
                             : std::max(contentsRect().width(),
                                        textpicture::naturalWidth(text(), font(), logicalDpiY()));
        const QMargins margins = contentsMargins();
        if (room + margins.left() + margins.right() > width())
            resize(room + margins.left() + margins.right(), height());
    }
    if (!ahead_.pending())
        return;
    const textpicture::Drawing now = drawing();
    QImage image = ahead_.take(now);
    if (!image.isNull()) {
        keptDrawing_ = now;
        kept_ = std::move(image);
    }
}

void CaptionLabel::paintEvent(QPaintEvent*) {
    settle();
    const textpicture::Drawing now = drawing();
    if (now.text.isEmpty())
        return;
    // This also covers a picture that settle() asked for and got back null.
    if (kept_.isNull() || !(keptDrawing_ == now)) {
        kept_ = textpicture::draw(now);
        keptDrawing_ = now;
    }
    QPainter p(this);
    p.drawImage(contentsRect().topLeft(), kept_);
}
