// The learning page from the keyboard: T/N and A/B/C answer, Enter checks, Left/Right move to
// the previous or next question, the Menu key opens the repetition list's menu. Each key acts
// as a click on its button, so it obeys the same rules (a disabled button does nothing); a key
// meant for the widget that has the focus (typing in the number field, moving in the list)
// stays there.
#include "learn/learnpage.h"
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
    const struct {
        PictureButton* button;
        const char* tip;
    } answers[] = {{AdvSmoothButton32, "Odpowiedź TAK (klawisz T)"},
                   {AdvSmoothButton33, "Odpowiedź NIE (klawisz N)"},
                   {AdvSmoothButton34, "Odpowiedź A (klawisz A)"},
                   {AdvSmoothButton35, "Odpowiedź B (klawisz B)"},
                   {AdvSmoothButton36, "Odpowiedź C (klawisz C)"}};
    for (const auto& answer : answers)
        answer.button->setToolTip(QString::fromUtf8(answer.tip));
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

    // The arrows move between questions wherever the focus is on the page, but in the number
    // field, which keeps them for its text (a line edit claims them before a shortcut).
    for (const auto& [key, arrow] : {std::pair{Qt::Key_Left, AdvSmoothButton29},
                                     std::pair{Qt::Key_Right, AdvSmoothButton30}}) {
        auto* shortcut = new QShortcut(QKeySequence(key), this);
        shortcut->setContext(Qt::WidgetWithChildrenShortcut);
        connect(shortcut, &QShortcut::activated, arrow, &PictureButton::click);
    }
}

void LearnPage::keyPressEvent(QKeyEvent* event) {
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    if (modifiers != Qt::NoModifier && modifiers != Qt::ShiftModifier) {
        QWidget::keyPressEvent(event);
        return;
    }
    const bool basic = paneltaknie->isVisible();
    const bool specialist = panelabc->isVisible();
    PictureButton* target = nullptr;
    switch (event->key()) {
    case Qt::Key_T:
        target = basic ? AdvSmoothButton32 : nullptr;
        break;
    case Qt::Key_N:
        target = basic ? AdvSmoothButton33 : nullptr;
        break;
    case Qt::Key_A:
        target = specialist ? AdvSmoothButton34 : nullptr;
        break;
    case Qt::Key_B:
        target = specialist ? AdvSmoothButton35 : nullptr;
        break;
    case Qt::Key_C:
        target = specialist ? AdvSmoothButton36 : nullptr;
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Enter in the number field shows the question typed there.
        target = numeredit->hasFocus() ? nullptr : sprawdzbutton;
        break;
    case Qt::Key_Menu:
        PopupMenu1->popup(dopowtorkilistbox1->mapToGlobal(dopowtorkilistbox1->rect().center()));
        event->accept();
        return;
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
