// SPDX-License-Identifier: GPL-3.0-or-later
// The exam page from the keyboard: T/N and A/B/C answer, Enter is "Dalej" wherever the focus
// is. Each key acts as a click on its button, so it obeys the same rules: outside the answer
// time the answer buttons are disabled and the key does nothing. The focus never moves on by
// itself to a control that ends or restarts the examination.
#include "exam/exampage.h"
#include "platform/widgets/answerkeys.h"
#include "platform/widgets/picturebutton.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QShortcut>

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
    order << startButton << nowytest << NextTestButton << koniec << AdvSmoothButton23
          << AdvSmoothButton76 << Taktest << Nietest << Atest << Btest << Ctest;
    for (qsizetype i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);
    // Enter is taken before the focused control sees it: on "Przerwij" or "Nowy Test" it must
    // not press them. A box or another window keeps its own keys.
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
        auto* shortcut = new QShortcut(QKeySequence(key), this);
        shortcut->setContext(Qt::WidgetWithChildrenShortcut);
        shortcut->setAutoRepeat(false);
        connect(shortcut, &QShortcut::activated, this, [this] { enterKey(); });
    }
}

void ExamPage::enterKey() {
    if (state_.testtrwa) {
        if (readingPanel->isVisible())
            startButton->click();
        else if (NextTestButton->isEnabled())
            NextTestButton->click();
        return;
    }
    auto* focused = qobject_cast<PictureButton*>(QApplication::focusWidget());
    if (focused && isAncestorOf(focused) && focused->isEnabled() && focused->isVisible())
        focused->click();
}

bool ExamPage::focusNextPrevChild(bool next) {
    return answerkeys::keepFocusOnPage(this) || QWidget::focusNextPrevChild(next);
}

void ExamPage::keyPressEvent(QKeyEvent* event) {
    PictureButton* target = nullptr;
    if (answerkeys::plain(event)) {
        if (paneltaknietest->isVisible() || panelabctest->isVisible())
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
