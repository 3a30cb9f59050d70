#include "platform/widgets/picturebutton.h"

#include "platform/look.h"

#include <QPainter>
#include <QPainterPath>

PictureButton::PictureButton(const QString& name, const QString& caption, QWidget* parent)
    : QAbstractButton(parent), color_(look::skyBlue), statusColor_(look::badgeOrange) {
    setObjectName(name);
    setText(caption);
    setFont(look::serif(13));
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::TabFocus);
    setAttribute(Qt::WA_Hover);
}

void PictureButton::setColor(const QColor& color) {
    if (color_ == color)
        return;
    color_ = color;
    update();
}

void PictureButton::setPicture(const QPixmap& picture) {
    picture_ = picture;
    update();
}

void PictureButton::setPictureLayout(PictureLayout layout) {
    layout_ = layout;
    update();
}

void PictureButton::setCaptionAlignment(Qt::Alignment alignment) {
    captionAlignment_ = alignment;
    update();
}

void PictureButton::setStatusCaption(const QString& caption) {
    statusCaption_ = caption;
    update();
}

void PictureButton::setStatusColor(const QColor& color) {
    statusColor_ = color;
    update();
}

void PictureButton::setStatusVisible(bool visible) {
    statusVisible_ = visible;
    update();
}

QSize PictureButton::sizeHint() const { return {120, 35}; }

void PictureButton::enterEvent(QEnterEvent* event) {
    hovered_ = true;
    update();
    QAbstractButton::enterEvent(event);
}

void PictureButton::leaveEvent(QEvent* event) {
    hovered_ = false;
    update();
    QAbstractButton::leaveEvent(event);
}

void PictureButton::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);

    const bool enabled = isEnabled();
    QColor base = color_;
    if (!enabled)
        base = QColor::fromHsv(base.hsvHue(), base.hsvSaturation() / 3, 215);
    else if (isDown())
        base = base.darker(112);
    else if (hovered_)
        base = base.lighter(106);

    // Body: a soft vertical gradient with a thin darker rim, like glass over the colour.
    const QRectF body = QRectF(rect()).adjusted(1.5, 1.5, -1.5, -1.5);
    const qreal radius = std::min<qreal>(8, std::min(body.width(), body.height()) / 4);
    QLinearGradient gradient(body.topLeft(), body.bottomLeft());
    gradient.setColorAt(0, base.lighter(118));
    gradient.setColorAt(0.5, base);
    gradient.setColorAt(1, base.darker(110));
    p.setPen(QPen(base.darker(enabled ? 150 : 120), 1));
    p.setBrush(gradient);
    p.drawRoundedRect(body, radius, radius);
    if (hasFocus()) {
        p.setPen(QPen(QColor(40, 80, 160, 160), 1, Qt::DotLine));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(body.adjusted(3, 3, -3, -3), radius - 2, radius - 2);
    }

    // Picture and caption.
    const QRect inner = rect().adjusted(6, 4, -6, -4);
    QRect textRect = inner;
    if (!picture_.isNull()) {
        QRect pictureRect;
        const QSize available = [&] {
            switch (layout_) {
            case PictureLayout::Above:
                return QSize(inner.width(), text().isEmpty() ? inner.height()
                                                             : inner.height() * 11 / 20);
            case PictureLayout::Left:
                return QSize(inner.height(), inner.height());
            case PictureLayout::Only:
                break;
            }
            return inner.size();
        }();
        const QSize size = picture_.size().scaled(available, Qt::KeepAspectRatio)
                               .boundedTo(picture_.size() / picture_.devicePixelRatio() * 2);
        switch (layout_) {
        case PictureLayout::Above:
            pictureRect = QRect(inner.left() + (inner.width() - size.width()) / 2, inner.top() + 2,
                                size.width(), size.height());
            textRect = QRect(inner.left(), pictureRect.bottom() + 2, inner.width(),
                             inner.bottom() - pictureRect.bottom() - 2);
            break;
        case PictureLayout::Left:
            pictureRect = QRect(inner.left(), inner.top() + (inner.height() - size.height()) / 2,
                                size.width(), size.height());
            textRect = inner.adjusted(size.width() + 6, 0, 0, 0);
            break;
        case PictureLayout::Only:
            pictureRect = QRect(inner.left() + (inner.width() - size.width()) / 2,
                                inner.top() + (inner.height() - size.height()) / 2, size.width(),
                                size.height());
            textRect = QRect();
            break;
        }
        if (!enabled)
            p.setOpacity(0.45);
        p.drawPixmap(pictureRect, picture_);
        p.setOpacity(1);
    }
    if (!textRect.isEmpty() && !text().isEmpty()) {
        p.setFont(font());
        p.setPen(enabled ? QColor(20, 30, 60) : QColor(120, 125, 135));
        p.drawText(textRect, captionAlignment_ | Qt::TextWordWrap, text());
    }

    // Status badge over the top-right corner.
    if (statusVisible_ && !statusCaption_.isEmpty()) {
        QFont badgeFont = look::sans(10, true);
        p.setFont(badgeFont);
        const QFontMetrics metrics(badgeFont);
        const int w = std::max(metrics.horizontalAdvance(statusCaption_) + 10, 18);
        const int h = metrics.height() + 2;
        const QRectF badge(width() - w - 1, 1, w, h);
        p.setPen(QPen(statusColor_.darker(140), 1));
        p.setBrush(statusColor_);
        p.drawRoundedRect(badge, h / 2.0, h / 2.0);
        p.setPen(statusColor_.lightness() > 150 ? QColor(20, 20, 20) : QColor(Qt::white));
        p.drawText(badge, Qt::AlignCenter, statusCaption_);
    }
}
