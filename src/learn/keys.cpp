// SPDX-License-Identifier: GPL-3.0-or-later
// The learning page from the keyboard: T/N and A/B/C answer, Enter checks, Left/Right move to
// the previous or next question, the Menu key opens the repetition list's menu. Each key acts
// as a click on its button, so it obeys the same rules (a disabled button does nothing); a key
// meant for the widget that has the focus (typing in the number field, moving in the list)
// stays there.
#include "learn/learnpage.h"
#include "platform/widgets/answerkeys.h"
#include "platform/widgets/picturebutton.h"

#include "platform/widgets/progressbar.h"
#include "platform/widgets/toggleswitch.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QShortcut>

void LearnPage::nameControls() {
    // Names for controls whose caption is a sign or nothing, and for the text boxes; the keys
    // in the tooltips.
    AdvSmoothButton29->setAccessibleName(QStringLiteral("Poprzednie pytanie"));
    AdvSmoothButton29->setToolTip(QStringLiteral("Poprzednie pytanie (strzałka w lewo)"));
    AdvSmoothButton30->setAccessibleName(QStringLiteral("Następne pytanie"));
    AdvSmoothButton30->setToolTip(QStringLiteral("Następne pytanie (strzałka w prawo)"));
    numeredit->setAccessibleName(QStringLiteral("Numer pytania"));
    AdvSmoothProgressBar1->setAccessibleName(QStringLiteral("Postęp nauki"));
    dopowtorkilistbox1->setAccessibleName(QStringLiteral("Pytania do powtórki"));
    dopowtorkilistbox1->setToolTip(QStringLiteral("Klawisz menu otwiera menu listy."));
    Memo2->setAccessibleName(QStringLiteral("Pytanie"));
    Memo3->setAccessibleName(QStringLiteral("Pytanie"));
    memoodpa->setAccessibleName(QStringLiteral("Odpowiedź A"));
    memoodpb->setAccessibleName(QStringLiteral("Odpowiedź B"));
    memoodpc->setAccessibleName(QStringLiteral("Odpowiedź C"));
    odplabel->setAccessibleDescription(QStringLiteral("Wynik sprawdzenia"));
    sprawdzbutton->setToolTip(QStringLiteral("Sprawdź odpowiedź (Enter)"));
    answerkeys::setKeyTips(answerButtons());
    // Tab follows the page as it is read: the number, the list, checking, the film, answers.
    QWidget* order[] = {AdvSmoothButton29,
                        numeredit,
                        AdvSmoothButton30,
                        dopowtorkilistbox1,
                        AdvSmoothButton77,
                        AdvSmoothSlider1,
                        autoCheckBox,
                        sprawdzbutton,
                        rewind,
                        replay,
                        AdvSmoothButton32,
                        AdvSmoothButton33,
                        AdvSmoothButton34,
                        AdvSmoothButton35,
                        AdvSmoothButton36};
    for (size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);

    // The arrows move between questions wherever the focus is on the page, the number field
    // included (its event filter lets them through).
    for (const auto& [key, arrow] : {std::pair{Qt::Key_Left, AdvSmoothButton29},
                                     std::pair{Qt::Key_Right, AdvSmoothButton30}}) {
        auto* shortcut = new QShortcut(QKeySequence(key), this);
        shortcut->setContext(Qt::WidgetWithChildrenShortcut);
        connect(shortcut, &QShortcut::activated, arrow, &PictureButton::click);
    }
}

void LearnPage::keyPressEvent(QKeyEvent* event) {
    PictureButton* target = nullptr;
    if (answerkeys::plain(event)) {
        if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
            // Enter in the number field shows the question typed there.
            target = numeredit->hasFocus() ? nullptr : sprawdzbutton;
        } else if (event->key() == Qt::Key_Menu) {
            PopupMenu1->popup(dopowtorkilistbox1->mapToGlobal(dopowtorkilistbox1->rect().center()));
            event->accept();
            return;
        } else if (paneltaknie->isVisible() || panelabc->isVisible()) {
            target =
                answerkeys::answerButton(event->key(), answerButtons(), paneltaknie->isVisible());
        }
    }
    if (!target) {
        QWidget::keyPressEvent(event);
        return;
    }
    target->click();
    event->accept();
}

bool LearnPage::focusNextPrevChild(bool next) {
    return answerkeys::keepFocusOnPage(this) || QWidget::focusNextPrevChild(next);
}

answerkeys::Buttons LearnPage::answerButtons() const {
    return {AdvSmoothButton32, AdvSmoothButton33, AdvSmoothButton34, AdvSmoothButton35,
            AdvSmoothButton36};
}
