// The exam page from the keyboard: T/N and A/B/C answer, Enter is "Dalej". Each key acts as a
// click on its button, so it obeys the same rules: outside the answer time the answer buttons
// are disabled and the key does nothing.
#include "exam/exampage.h"
#include "platform/widgets/answerkeys.h"
#include "platform/widgets/picturebutton.h"

#include <QKeyEvent>
#include <QPlainTextEdit>

void ExamPage::nameControls() {
    // Names for the text boxes; the keys in the tooltips.
    memopytanietaknietest->setAccessibleName(QStringLiteral("Pytanie"));
    memopytanieabctest->setAccessibleName(QStringLiteral("Pytanie"));
    memoodpatest->setAccessibleName(QStringLiteral("Odpowiedź A"));
    memoodpbtest->setAccessibleName(QStringLiteral("Odpowiedź B"));
    memoodpctest->setAccessibleName(QStringLiteral("Odpowiedź C"));
    NextTestButton->setToolTip(QStringLiteral("Następne pytanie (Enter)"));
    answerkeys::setKeyTips(answerButtons());
    // Tab follows the page as it is read: the sheet, its buttons, then the answers.
    QList<QWidget*> order{AdvSmoothButton80};
    for (PictureButton* b : numberButtons_)
        order << b;
    order << nowytest << NextTestButton << koniec << AdvSmoothButton23 << AdvSmoothButton76
          << Taktest << Nietest << Atest << Btest << Ctest;
    for (qsizetype i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);
}

void ExamPage::keyPressEvent(QKeyEvent* event) {
    PictureButton* target = nullptr;
    if (answerkeys::plain(event)) {
        if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
            target = NextTestButton;
        else if (paneltaknietest->isVisible() || panelabctest->isVisible())
            target = answerkeys::answerButton(event->key(), answerButtons(),
                                              paneltaknietest->isVisible());
    }
    if (!target) {
        QWidget::keyPressEvent(event);
        return;
    }
    target->click();
    event->accept();
}

answerkeys::Buttons ExamPage::answerButtons() const {
    return {Taktest, Nietest, Atest, Btest, Ctest};
}
