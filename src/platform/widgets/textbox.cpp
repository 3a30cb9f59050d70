#include "platform/widgets/textbox.h"

#include <QPainter>
#include <QPaintEvent>

namespace {
constexpr int radius = 6;
const QColor rimColour(0x9f, 0xb6, 0xd3);
} // namespace

TextBox::TextBox(const QString& objectName, int padding, QWidget* parent)
    : QPlainTextEdit(parent) {
    setObjectName(objectName);
    setReadOnly(true);
    setFrameShape(QFrame::NoFrame);
    // The rim (1 px) is outside the contents, so scroll bars stay inside it; the padding lies
    // between the rim and the text area. Both are painted by event() below.
    setContentsMargins(1, 1, 1, 1);
    setViewportMargins(padding, padding, padding, padding);
    viewport()->setAutoFillBackground(true);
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

bool TextBox::event(QEvent* event) {
    if (event->type() != QEvent::Paint)
        return QPlainTextEdit::event(event);
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(rimColour, 1));
    p.setBrush(color());
    p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
    return true;
}
