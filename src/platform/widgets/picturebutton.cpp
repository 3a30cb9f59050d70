// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/widgets/picturebutton.h"

#include "platform/widgets/pagebackground.h"

#include "platform/look.h"

#include <QFontMetrics>
#include <QKeyEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPixmapCache>
#include <algorithm>
#include <utility>

// Tab focus alone means that a mouse click presses the button without taking the focus from where
// it was.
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

// A function still waiting is dropped, or the next picture() call would replace this pixmap with
// its result.
void PictureButton::setPicture(const QPixmap& picture) {
    drawPicture_ = nullptr;
    picture_ = picture;
    update();
}

// Nothing is drawn here. The old pixmap is cleared, and the function runs at the next picture()
// call, which a paint makes through layOut().
void PictureButton::setPicture(std::function<QPixmap()> draw) {
    drawPicture_ = std::move(draw);
    picture_ = QPixmap();
    update();
}

// The function is emptied before it is called, so it runs once, even when it returns a null
// pixmap. The members are mutable because this happens in a const method. The reference returned
// is to the member itself, so its content changes with the next setPicture().
const QPixmap& PictureButton::picture() const {
    if (drawPicture_)
        picture_ = std::exchange(drawPicture_, nullptr)();
    return picture_;
}

void PictureButton::setPictureLayout(PictureLayout layout) {
    if (layout_ == layout)
        return;
    layout_ = layout;
    update();
}

void PictureButton::setCaptionAlignment(Qt::Alignment alignment) {
    if (captionAlignment_ == alignment)
        return;
    captionAlignment_ = alignment;
    update();
}

void PictureButton::setStatusCaption(const QString& caption) {
    if (statusCaption_ == caption)
        return;
    statusCaption_ = caption;
    update();
}

void PictureButton::setStatusColor(const QColor& color) {
    if (statusColor_ == color)
        return;
    statusColor_ = color;
    update();
}

void PictureButton::setStatusVisible(bool visible) {
    if (statusVisible_ == visible)
        return;
    statusVisible_ = visible;
    update();
}

QSize PictureButton::sizeHint() const {
    return {120, 35};
}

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

namespace {

// The body: a soft vertical gradient with a thin darker rim, like glass over the colour, and the
// focus ring.
void paintBody(QPainter& p, const QSize& size, const QColor& base, bool enabled, bool focus) {
    const QRectF body = QRectF(QRect(QPoint(0, 0), size)).adjusted(1.5, 1.5, -1.5, -1.5);
    // The radius is a quarter of the shorter side, at most 8: a 120 by 35 button has a body 32
    // high and gets 8, one 20 high has a body of 17 and gets 4.25.
    const qreal radius = std::min<qreal>(8, std::min(body.width(), body.height()) / 4);
    QLinearGradient gradient(body.topLeft(), body.bottomLeft());
    gradient.setColorAt(0, base.lighter(118));
    gradient.setColorAt(0.5, base);
    gradient.setColorAt(1, base.darker(110));
    p.setPen(QPen(base.darker(enabled ? 150 : 120), 1));
    p.setBrush(gradient);
    p.drawRoundedRect(body, radius, radius);
    if (focus) {
        p.setPen(QPen(QColor(40, 80, 160, 160), 1, Qt::DotLine));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(body.adjusted(3, 3, -3, -3), radius - 2, radius - 2);
    }
}

// The body drawn once per size, colour and state and shared by every button that looks so:
// an antialiased rounded outline costs far more than copying its pixels, and a page recolours
// many buttons at a time.
QPixmap bodyPicture(const QSize& size, qreal ratio, const QColor& base, bool enabled, bool focus) {
    // The state flags are in the key because the rim and the focus ring depend on them, not on the
    // base colour alone. Anything new that paintBody() depends on has to be added here, or buttons
    // would share a wrong picture.
    const QString key = QStringLiteral("PictureButton/%1x%2@%3/%4/%5%6")
                            .arg(size.width())
                            .arg(size.height())
                            .arg(ratio)
                            .arg(base.rgba(), 8, 16)
                            .arg(int(enabled))
                            .arg(int(focus));
    QPixmap body;
    // The cache is bounded and may have dropped the picture, so a miss is normal and simply draws
    // it again.
    if (QPixmapCache::find(key, &body))
        return body;
    body = QPixmap(size * ratio);
    body.setDevicePixelRatio(ratio);
    body.fill(Qt::transparent);
    {
        QPainter p(&body);
        p.setRenderHint(QPainter::Antialiasing);
        paintBody(p, size, base, enabled, focus);
    }
    QPixmapCache::insert(key, body);
    return body;
}

} // namespace

PictureButton::Layout PictureButton::layOut() const {
    // 4 pixels above and below, less on a button too low for a line of its caption with them.
    const int vertical = std::clamp((height() - QFontMetrics(font()).height()) / 2, 1, 4);
    const QRect inner = rect().adjusted(6, vertical, -6, -vertical);
    // Without a picture the caption gets the whole inner area, whatever the layout is.
    Layout layout{QRect(), inner};
    const QPixmap& picture = this->picture();
    if (picture.isNull())
        return layout;
    // The room the picture may fill. Above a caption it is 11/20 of the inner height, so 100 rows
    // leave 55 for the picture; with no caption it is the full height. On the left it is a square
    // as high as the inner area.
    const QSize available = [&] {
        switch (layout_) {
        case PictureLayout::Above:
            return QSize(inner.width(),
                         text().isEmpty() ? inner.height() : inner.height() * 11 / 20);
        case PictureLayout::Left:
            return QSize(inner.height(), inner.height());
        case PictureLayout::Only:
            break;
        }
        return inner.size();
    }();
    // The picture is fitted to the room in its own proportions, but enlarged to at most twice its
    // logical size: a 40 by 40 picture at ratio 1 in a room of 100 by 100 ends at 80 by 80.
    const QSize size = picture.size()
                           .scaled(available, Qt::KeepAspectRatio)
                           .boundedTo(picture.size() / picture.devicePixelRatio() * 2);
    switch (layout_) {
    case PictureLayout::Above:
        layout.picture = QRect(inner.left() + (inner.width() - size.width()) / 2, inner.top() + 2,
                               size.width(), size.height());
        // QRect::bottom() is the last row inside the rectangle, so adding 2 leaves one empty row:
        // a picture in rows 6 to 60 puts the caption's top at row 62.
        layout.caption = QRect(inner.left(), layout.picture.bottom() + 2, inner.width(),
                               inner.bottom() - layout.picture.bottom() - 2);
        break;
    case PictureLayout::Left:
        layout.picture = QRect(inner.left(), inner.top() + (inner.height() - size.height()) / 2,
                               size.width(), size.height());
        layout.caption = inner.adjusted(size.width() + 6, 0, 0, 0);
        break;
    case PictureLayout::Only:
        layout.picture =
            QRect(inner.left() + (inner.width() - size.width()) / 2,
                  inner.top() + (inner.height() - size.height()) / 2, size.width(), size.height());
        // An empty rectangle makes paintEvent() skip the caption, even though the button still has
        // a text.
        layout.caption = QRect();
        break;
    }
    return layout;
}

PictureButton::CaptionDrawing PictureButton::captionDrawing(const QSize& room, bool enabled) const {
    return CaptionDrawing{text(), font(), enabled ? QColor(20, 30, 60) : QColor(120, 125, 135),
                          room, devicePixelRatioF()};
}

QPixmap PictureButton::caption(const QSize& room, bool enabled) const {
    // One drawing kept for each of the two colours: buttons are enabled and disabled often.
    Caption& kept = captions_[enabled ? 1 : 0];
    const CaptionDrawing drawing = captionDrawing(room, enabled);
    // An empty room is never drawn, as no painter can be opened on a null pixmap. Comparing the
    // whole drawing means that a new text, font, room or ratio replaces the picture at the next
    // paint, with no setter involved.
    if ((kept.picture.isNull() || !(kept.drawing == drawing)) && !room.isEmpty()) {
        QPixmap drawn(room * drawing.ratio);
        drawn.setDevicePixelRatio(drawing.ratio);
        drawn.fill(Qt::transparent);
        QPainter p(&drawn);
        p.setFont(drawing.font);
        p.setPen(drawing.colour);
        p.drawText(QRect(QPoint(0, 0), room), int(captionAlignment_ | Qt::TextWordWrap),
                   drawing.text);
        p.end();
        kept = Caption{drawn, drawing};
    }
    return kept.picture;
}

void PictureButton::setOnPage(bool onPage) {
    onPage_ = onPage;
    setAttribute(Qt::WA_OpaquePaintEvent, onPage);
    update();
}

bool PictureButton::event(QEvent* event) {
    const bool handled = QAbstractButton::event(event);
    // The style's polish takes the attribute from buttons (its own buttons have see-through
    // corners); one on a page keeps it.
    if (event->type() == QEvent::Polish && onPage_)
        setAttribute(Qt::WA_OpaquePaintEvent);
    return handled;
}

// Takes Enter and the arrows before QAbstractButton sees them; Space and the rest go on to it.
// Enter counts only without modifiers, except the keypad flag that the numeric Enter carries.
// Ignoring an arrow event lets Qt offer it to the parent widget, while the base class would move
// the focus between buttons.
void PictureButton::keyPressEvent(QKeyEvent* event) {
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
        (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        click();
        event->accept();
        return;
    }
    // The arrows belong to the page (the previous and next question), not to moving the focus.
    if (event->key() == Qt::Key_Left || event->key() == Qt::Key_Right ||
        event->key() == Qt::Key_Up || event->key() == Qt::Key_Down) {
        event->ignore();
        return;
    }
    QAbstractButton::keyPressEvent(event);
}

// The flag is set when focus arrives and not cleared when it leaves; paintEvent() draws the ring
// only together with hasFocus(), so an old value does no harm.
void PictureButton::focusInEvent(QFocusEvent* event) {
    focusRing_ = event->reason() == Qt::TabFocusReason ||
                 event->reason() == Qt::BacktabFocusReason ||
                 event->reason() == Qt::ShortcutFocusReason;
    QAbstractButton::focusInEvent(event);
}

// Lays the button in layers, each over the one before: page background, body, picture, caption,
// badge. With setOnPage() the background must come first, since the body's corners are see-through
// and nothing else would fill them.
void PictureButton::paintEvent(QPaintEvent* event) {
    QPainter p(this);
    if (onPage_)
        pagebackground::paint(p, this, event->region());
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);

    const bool enabled = isEnabled();
    QColor base = color_;
    // The first state that applies decides the colour: disabled, then pressed, then hovered.
    // Disabled keeps the hue with a third of the saturation, so 180 becomes 60, at a fixed
    // brightness of 215.
    if (!enabled)
        base = QColor::fromHsv(base.hsvHue(), base.hsvSaturation() / 3, 215);
    else if (isDown())
        base = base.darker(112);
    else if (hovered_)
        base = base.lighter(106);
    p.drawPixmap(0, 0,
                 bodyPicture(size(), devicePixelRatioF(), base, enabled, hasFocus() && focusRing_));

    // Picture and caption.
    const Layout layout = layOut();
    if (!layout.picture.isEmpty()) {
        if (!enabled)
            p.setOpacity(0.45);
        p.drawPixmap(layout.picture, picture());
        // The opacity goes back to full, because the caption has its own colour for a disabled
        // button and the badge is not faded.
        p.setOpacity(1);
    }
    const QRect textRect = layout.caption;
    if (!textRect.isEmpty() && !text().isEmpty())
        p.drawPixmap(textRect.topLeft(), caption(textRect.size(), enabled));

    // Status badge over the top-right corner.
    if (statusVisible_ && !statusCaption_.isEmpty())
        p.drawPixmap(0, 0, badge());
}

// Looks for a kept badge under a key made of all that its drawing uses, and draws one only when
// none matches.
QPixmap PictureButton::badge() const {
    const qreal ratio = devicePixelRatioF();
    const QString key = statusCaption_ + u'/' + QString::number(statusColor_.rgba(), 16) + u'/' +
                        QString::number(width()) + u'/' + QString::number(ratio);
    for (const auto& [kept, picture] : badges_)
        if (kept == key)
            return picture;
    const QFont badgeFont = look::sans(10, true);
    const QFontMetrics metrics(badgeFont);
    // The pill is the text's width plus 10, but at least 18, so that a single "!" does not become
    // a sliver; a text 30 wide gives 40.
    const int w = std::max(metrics.horizontalAdvance(statusCaption_) + 10, 18);
    const int h = metrics.height() + 2;
    // The pixmap spans the button's whole width with the pill at its right end, so paintEvent()
    // can lay it at (0, 0). This is why the width belongs to the key.
    QPixmap badge(QSize(width(), h + 2) * ratio);
    badge.setDevicePixelRatio(ratio);
    badge.fill(Qt::transparent);
    QPainter p(&badge);
    p.setRenderHint(QPainter::Antialiasing);
    p.setFont(badgeFont);
    const QRectF area(width() - w - 1, 1, w, h);
    p.setPen(QPen(statusColor_.darker(140), 1));
    p.setBrush(statusColor_);
    p.drawRoundedRect(area, h / 2.0, h / 2.0);
    // Dark text goes on a light pill and white text on a dark one, so that the caption stays
    // readable in any status colour.
    p.setPen(statusColor_.lightness() > 150 ? QColor(20, 20, 20) : QColor(Qt::white));
    p.drawText(area, Qt::AlignCenter, statusCaption_);
    p.end();
    // At four badges the one drawn first goes, however recently it was shown, as a hit does not
    // move it in the list.
    if (badges_.size() >= 4)
        badges_.removeFirst();
    badges_.append({key, badge});
    return badge;
}

// Letters are given out by position, so the order of the list decides which button is A. The old
// mark is removed from each button before a new one is added, so repeated calls do not pile it up,
// and moving from A to B clears A. A value that matches no letter just clears the marks.
void markCorrect(std::initializer_list<PictureButton*> abc, const QString& correct) {
    const QString separator = QStringLiteral(", ");
    const QString mark = QStringLiteral("prawidłowa");
    char16_t letter = u'A';
    for (PictureButton* button : abc) {
        // Skipping empty parts keeps a button with no description from getting a leading
        // separator: it ends with the mark alone.
        QStringList parts = button->accessibleDescription().split(separator, Qt::SkipEmptyParts);
        parts.removeAll(mark);
        if (correct == QString(QChar(letter)))
            parts << mark;
        button->setAccessibleDescription(parts.join(separator));
        ++letter;
    }
}
