// SPDX-License-Identifier: GPL-3.0-or-later
#include "learn/feedback.h"

#include "platform/artwork.h"
#include "platform/widgets/picturebutton.h"

#include <QLabel>

namespace feedback {

namespace {
const QString markName = QStringLiteral("resultMark");
}

QString answerWord(const QString& code) {
    if (code == u"T")
        return QStringLiteral("TAK");
    if (code == u"N")
        return QStringLiteral("NIE");
    return code;
}

// Without a correct code the bare verdict is returned, so the sentence never breaks off after its
// colon.
QString resultText(bool right, const QString& correct, bool repetition) {
    if (right)
        return QStringLiteral("Dobrze!");
    if (repetition || correct.isEmpty())
        return repetition ? QStringLiteral("Źle. Wybierz inną odpowiedź.") : QStringLiteral("Źle.");
    return QStringLiteral("Źle. Prawidłowa odpowiedź: ") + answerWord(correct);
}

void setMark(PictureButton* button, bool right) {
    auto* mark = button->findChild<QLabel*>(markName, Qt::FindDirectChildrenOnly);
    if (!mark) {
        mark = new QLabel(button);
        mark->setObjectName(markName);
        mark->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    // Left of the caption, centred in the button's height.
    const int side = std::min(28, button->height() - 12);
    // A button 56 high gets a 28 pixel mark at y 14; one 30 high gets 18 pixels at y 6.
    mark->setGeometry(6, (button->height() - side) / 2, side, side);
    // At ratio 2 a 28 pixel mark is scaled to 56 device pixels and still drawn 28 wide, which
    // keeps it sharp.
    const qreal ratio = button->devicePixelRatioF();
    QPixmap picture =
        artwork::pixmap(right ? QStringLiteral("mark-right") : QStringLiteral("mark-wrong"))
            .scaled(QSize(side, side) * ratio, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    picture.setDevicePixelRatio(ratio);
    mark->setPixmap(picture);
    // markOf() reads the verdict back from this property, so the two must use the same name.
    mark->setProperty("right", right);
    mark->setAccessibleName(right ? QStringLiteral("dobrze") : QStringLiteral("źle"));
    // Needed for a reused label, which clearMark() hides instead of deleting, and for a new child
    // of a button already on screen.
    mark->show();
    mark->raise();
}

void clearMark(PictureButton* button) {
    if (auto* mark = button->findChild<QLabel*>(markName, Qt::FindDirectChildrenOnly))
        mark->hide();
}

Mark markOf(const PictureButton* button) {
    const auto* mark = button->findChild<QLabel*>(markName, Qt::FindDirectChildrenOnly);
    // isHidden() looks at the label's own state, so a mark still counts while its page is not
    // displayed.
    if (!mark || mark->isHidden())
        return Mark::None;
    return mark->property("right").toBool() ? Mark::Right : Mark::Wrong;
}

} // namespace feedback
