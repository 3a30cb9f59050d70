// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/widgets/toggleswitch.h"

#include "platform/accessibility.h"
#include "platform/look.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

// Draws and runs a two-state switch entirely by hand. A left click or the space key leads to
// toggleByUser(), while program code calls setState(); both change on_, ask for a repaint and
// report to accessibility. paintEvent() then derives the fill, the knob's side and the caption
// from on_, and the focus ring from focusRing_, which focusInEvent() keeps.
ToggleSwitch::ToggleSwitch(const QString& name, const QString& onCaption, const QString& offCaption,
                           QWidget* parent)
    : QWidget(parent), onCaption_(onCaption), offCaption_(offCaption) {
    setObjectName(name);
    setFont(look::sans(11, true));
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
}

void ToggleSwitch::setState(bool on) {
    // Setting the state it already has causes no repaint and no accessibility report.
    if (on_ == on)
        return;
    on_ = on;
    update();
    accessibility::checkedChanged(this);
}

void ToggleSwitch::toggleByUser() {
    if (!isEnabled())
        return;
    // on_ changes before the signal goes out, so a slot that calls state() or caption() gets the
    // new value.
    on_ = !on_;
    update();
    accessibility::checkedChanged(this);
    Q_EMIT stateChanged(on_);
}

void ToggleSwitch::mouseReleaseEvent(QMouseEvent* event) {
    // Qt sends the release to the widget that was pressed, even if the mouse has left it, so
    // letting go outside cancels the click.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        toggleByUser();
}

void ToggleSwitch::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Space)
        toggleByUser();
    else
        QWidget::keyPressEvent(event);
}

void ToggleSwitch::focusInEvent(QFocusEvent* event) {
    // Set before the base class handler, which asks for the repaint that shows or hides the ring.
    // Other reasons, such as the window becoming active again, clear it.
    focusRing_ = event->reason() == Qt::TabFocusReason ||
                 event->reason() == Qt::BacktabFocusReason ||
                 event->reason() == Qt::ShortcutFocusReason;
    QWidget::focusInEvent(event);
}

void ToggleSwitch::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF track = QRectF(rect()).adjusted(1, 1, -1, -1);
    const qreal r = track.height() / 2;
    const QColor on(90, 170, 90);
    const QColor off(170, 176, 186);
    QColor fill = on_ ? on : off;
    if (!isEnabled())
        fill = fill.lighter(130);
    p.setPen(QPen(fill.darker(130), 1));
    p.setBrush(fill);
    p.drawRoundedRect(track, r, r);

    const qreal knob = track.height() - 4;
    // At the 150 x 28 size hint the track runs from 1 to 149 and the knob is 22 wide: its left
    // edge is at 125 when on and at 3 when off.
    const QRectF knobRect(on_ ? track.right() - knob - 2 : track.left() + 2, track.top() + 2, knob,
                          knob);
    QRadialGradient gradient(knobRect.center() - QPointF(knob / 5, knob / 5), knob);
    gradient.setColorAt(0, Qt::white);
    gradient.setColorAt(1, QColor(220, 224, 230));
    p.setPen(QPen(QColor(120, 125, 135), 1));
    p.setBrush(gradient);
    p.drawEllipse(knobRect);

    p.setPen(Qt::white);
    p.setFont(font());
    // The caption is centred in the part the knob leaves free: at 150 x 28 from 11.5 to 121 when
    // on, and from 29 to 138.5 when off.
    const QRectF textRect = on_ ? track.adjusted(r / 2 + 4, 0, -knob - 6, 0)
                                : track.adjusted(knob + 6, 0, -r / 2 - 4, 0);
    p.drawText(textRect, Qt::AlignCenter, caption());

    // The focus mark: a dark ring around the track.
    if (hasFocus() && focusRing_) {
        p.setPen(QPen(QColor(30, 60, 110), 1.5, Qt::DotLine));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(QRectF(rect()).adjusted(0.75, 0.75, -0.75, -0.75), r + 1, r + 1);
    }
}
