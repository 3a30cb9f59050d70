// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/widgets/textbox.h"

#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTextDocument>

namespace {
constexpr int radius = 6;
const QColor rimColour(0x9f, 0xb6, 0xd3);
} // namespace

TextBox::TextBox(const QString& objectName, int padding, QWidget* parent) : QPlainTextEdit(parent) {
    setObjectName(objectName);
    setReadOnly(true);
    // Text to read, not to edit: it never takes the keyboard focus, so the page's keys (the
    // arrows, the answers) stay with the page. Screen readers read it as a named text.
    setFocusPolicy(Qt::NoFocus);
    setFrameShape(QFrame::NoFrame);
    // The rim (1 px) is outside the contents, so scroll bars stay inside it; the padding lies
    // between the rim and the text area. Both are painted by event() below.
    setContentsMargins(1, 1, 1, 1);
    setViewportMargins(padding, padding, padding, padding);
    viewport()->setAutoFillBackground(true);
    QFont unshaped = font();
    unshaped.setStyleStrategy(QFont::PreferNoShaping);
    setFont(unshaped);
}

QColor TextBox::color() const {
    return palette().color(QPalette::Base);
}

void TextBox::setColor(const QColor& color) {
    if (this->color() == color)
        return;
    QPalette p = palette();
    p.setColor(QPalette::Base, color);
    setPalette(p);
}

void TextBox::setText(const QString& text) {
    document()->setPlainText(text);
    verticalScrollBar()->setValue(0);
}

bool TextBox::event(QEvent* event) {
    if (event->type() == QEvent::FontChange && !(font().styleStrategy() & QFont::PreferNoShaping)) {
        QFont unshaped = font();
        unshaped.setStyleStrategy(
            QFont::StyleStrategy(font().styleStrategy() | QFont::PreferNoShaping));
        setFont(unshaped); // comes back here with the strategy set
        return true;
    }
    if (event->type() != QEvent::Paint)
        return QPlainTextEdit::event(event);
    const qreal ratio = devicePixelRatioF();
    if (rim_.size() != size() * ratio || rimColor_ != color()) {
        rim_ = QPixmap(size() * ratio);
        rim_.setDevicePixelRatio(ratio);
        rim_.fill(Qt::transparent);
        QPainter p(&rim_);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(rimColour, 1));
        p.setBrush(color());
        p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
        rimColor_ = color();
    }
    QPainter p(this);
    for (const QRect& part : static_cast<QPaintEvent*>(event)->region())
        p.drawPixmap(part, rim_,
                     QRectF(QPointF(part.topLeft()) * ratio, QSizeF(part.size()) * ratio));
    return true;
}

void setBoxText(QPlainTextEdit* box, const QString& text) {
    if (auto* textBox = dynamic_cast<TextBox*>(box))
        textBox->setText(text);
    else
        box->setPlainText(text);
}

void setBoxColor(QPlainTextEdit* box, const QColor& color) {
    if (auto* textBox = dynamic_cast<TextBox*>(box)) {
        textBox->setColor(color);
        return;
    }
    if (box->palette().color(QPalette::Base) == color)
        return;
    QPalette p = box->palette();
    p.setColor(QPalette::Base, color);
    box->setPalette(p);
}
