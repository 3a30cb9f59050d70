// The exam page from the keyboard: T/N and A/B/C answer, Enter is "Dalej". Each key acts as a
// click on its button, so it obeys the same rules: outside the answer time the answer buttons
// are disabled and the key does nothing.
#include "exam/exampage.h"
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
    const struct {
        PictureButton* button;
        const char* tip;
    } answers[] = {{Taktest, "Odpowiedź TAK (klawisz T)"},
                   {Nietest, "Odpowiedź NIE (klawisz N)"},
                   {Atest, "Odpowiedź A (klawisz A)"},
                   {Btest, "Odpowiedź B (klawisz B)"},
                   {Ctest, "Odpowiedź C (klawisz C)"}};
    for (const auto& answer : answers)
        answer.button->setToolTip(QString::fromUtf8(answer.tip));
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
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    if (modifiers != Qt::NoModifier && modifiers != Qt::ShiftModifier) {
        QWidget::keyPressEvent(event);
        return;
    }
    const bool basic = paneltaknietest->isVisible();
    const bool specialist = panelabctest->isVisible();
    PictureButton* target = nullptr;
    switch (event->key()) {
    case Qt::Key_T:
        target = basic ? Taktest : nullptr;
        break;
    case Qt::Key_N:
        target = basic ? Nietest : nullptr;
        break;
    case Qt::Key_A:
        target = specialist ? Atest : nullptr;
        break;
    case Qt::Key_B:
        target = specialist ? Btest : nullptr;
        break;
    case Qt::Key_C:
        target = specialist ? Ctest : nullptr;
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        target = NextTestButton;
        break;
    default:
        break;
    }
    if (!target) {
        QWidget::keyPressEvent(event);
        return;
    }
    target->click();
    event->accept();
}
