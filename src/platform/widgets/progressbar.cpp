#include "platform/widgets/progressbar.h"

#include "platform/look.h"

#include <QPainter>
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
}

QString ProgressBar::text() const {
    const double percent = maximum_ > 0 ? position_ / maximum_ * 100.0 : 0.0;
    return QString::asprintf("%.0f%%", percent);
}

void ProgressBar::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF frame = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    const qreal r = frame.height() / 2;
    p.setPen(QPen(look::skyBlue.darker(150), 1));
    p.setBrush(QColor(245, 248, 252));
    p.drawRoundedRect(frame, r, r);
    const double fraction = maximum_ > 0 ? std::clamp(position_ / maximum_, 0.0, 1.0) : 0.0;
    if (fraction > 0) {
        QRectF fill = frame.adjusted(1.5, 1.5, -1.5, -1.5);
        fill.setWidth(std::max(fill.height(), fill.width() * fraction));
        QLinearGradient gradient(fill.topLeft(), fill.bottomLeft());
        gradient.setColorAt(0, QColor(120, 200, 120));
        gradient.setColorAt(1, QColor(60, 150, 70));
        p.setPen(Qt::NoPen);
        p.setBrush(gradient);
        p.drawRoundedRect(fill, fill.height() / 2, fill.height() / 2);
    }
    p.setPen(QColor(20, 40, 30));
    p.drawText(rect(), Qt::AlignCenter, text());
}
