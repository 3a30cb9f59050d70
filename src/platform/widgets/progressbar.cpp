// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/widgets/progressbar.h"

#include "platform/accessibility.h"

#include "platform/widgets/pagebackground.h"

#include "platform/look.h"

#include <QPaintEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>

ProgressBar::ProgressBar(const QString& name, QWidget* parent) : QWidget(parent) {
    setObjectName(name);
    setFont(look::sans(11, true));
}

void ProgressBar::setMaximum(double maximum) {
    if (maximum_ == maximum)
        return;
    maximum_ = maximum;
    update();
}

void ProgressBar::setPosition(double position) {
    if (position_ == position)
        return;
    position_ = position;
    update();
    accessibility::valueChanged(this);
}

QString ProgressBar::text() const {
    const double percent = maximum_ > 0 ? position_ / maximum_ * 100.0 : 0.0;
    return QString::asprintf("%.0f%%", percent);
}

void ProgressBar::setOnPage(bool onPage) {
    onPage_ = onPage;
    setAttribute(Qt::WA_OpaquePaintEvent, onPage);
    ground_ = QPixmap();
    update();
}

// The bar's track (over the page's background, on a page) and a full-length bar are drawn once
// for the size; each paint lays the bar's body and its rounded end from the full one, so a new
// position costs three copies and the percentage. Each percentage is drawn once, into a
// picture of its own size: a learner who jumps about the bank meets them all.
void ProgressBar::paintEvent(QPaintEvent* event) {
    const qreal ratio = devicePixelRatioF();
    if (track_.size() != size() * ratio) {
        const QRectF frame = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
        const qreal r = frame.height() / 2;
        track_ = QPixmap(size() * ratio);
        track_.setDevicePixelRatio(ratio);
        track_.fill(Qt::transparent);
        QPainter t(&track_);
        t.setRenderHint(QPainter::Antialiasing);
        t.setPen(QPen(look::skyBlue.darker(150), 1));
        t.setBrush(QColor(245, 248, 252));
        t.drawRoundedRect(frame, r, r);
        t.end();

        full_ = QPixmap(size() * ratio);
        full_.setDevicePixelRatio(ratio);
        full_.fill(Qt::transparent);
        QPainter f(&full_);
        f.setRenderHint(QPainter::Antialiasing);
        const QRectF fill = frame.adjusted(1.5, 1.5, -1.5, -1.5);
        QLinearGradient gradient(fill.topLeft(), fill.bottomLeft());
        gradient.setColorAt(0, QColor(120, 200, 120));
        gradient.setColorAt(1, QColor(60, 150, 70));
        f.setPen(Qt::NoPen);
        f.setBrush(gradient);
        f.drawRoundedRect(fill, fill.height() / 2, fill.height() / 2);
        f.end();
        ground_ = QPixmap();
        texts_.clear();
    }

    QPainter p(this);
    if (onPage_) {
        // The page's background and the track over it, as one opaque picture, drawn again when
        // the background or the bar's place on it changes.
        const pagebackground::Under page = pagebackground::under(this);
        if (ground_.isNull() || groundFrom_ != page.background.cacheKey() || groundAt_ != page.at) {
            ground_ = QPixmap(size() * ratio);
            ground_.setDevicePixelRatio(ratio);
            QPainter g(&ground_);
            pagebackground::paint(g, this, rect());
            g.drawPixmap(0, 0, track_);
            groundFrom_ = page.background.cacheKey();
            groundAt_ = page.at;
        }
        for (const QRect& part : event->region())
            p.drawPixmap(part, ground_,
                         QRectF(QPointF(part.topLeft()) * ratio, QSizeF(part.size()) * ratio));
    } else {
        p.drawPixmap(0, 0, track_);
    }
    const double fraction = maximum_ > 0 ? std::clamp(position_ / maximum_, 0.0, 1.0) : 0.0;
    if (fraction > 0) {
        // The full bar spans [left, right]; this one ends at `end`, its rounded end the full
        // bar's last `cap` pixels.
        const int left = 2, right = width() - 2;
        const int cap = (height() - 4 + 1) / 2;
        const int length = right - left;
        const int end = left + std::max(2 * cap, int(std::lround(length * fraction)));
        const int body = std::max(0, end - cap - left);
        p.drawPixmap(QRectF(left, 0, body, height()), full_,
                     QRectF(left * ratio, 0, body * ratio, height() * ratio));
        p.drawPixmap(QRectF(end - cap, 0, cap, height()), full_,
                     QRectF((right - cap) * ratio, 0, cap * ratio, height() * ratio));
    }
    const QString shown = text();
    auto caption = texts_.constFind(shown);
    if (caption == texts_.cend()) {
        // Any maximum other than the usual 100 may give more than the 101 whole percentages.
        if (texts_.size() >= 128)
            texts_.clear();
        // The text's room as centred in the whole bar, with two pixels to spare around the
        // glyphs' bounds.
        const QRect room = QFontMetrics(font())
                               .boundingRect(rect(), Qt::AlignCenter, shown)
                               .adjusted(-2, -2, 2, 2)
                               .intersected(rect());
        QPixmap picture(room.size() * ratio);
        picture.setDevicePixelRatio(ratio);
        picture.fill(Qt::transparent);
        QPainter c(&picture);
        c.setFont(font());
        c.setPen(QColor(20, 40, 30));
        c.translate(-room.topLeft());
        c.drawText(rect(), Qt::AlignCenter, shown);
        c.end();
        caption = texts_.insert(shown, Caption{picture, room.topLeft()});
    }
    p.drawPixmap(caption->at, caption->picture);
}
