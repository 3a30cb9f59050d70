// SPDX-License-Identifier: GPL-3.0-or-later
// The repetition list and the repetition mode.
#include "learn/learnpage.h"
#include "platform/dialogs.h"
#include "platform/errors.h"
#include "platform/look.h"
#include "platform/timer.h"
#include "platform/widgets/picturebutton.h"
#include "platform/widgets/toggleswitch.h"
#include "state/edition.h"

#include <QAction>
#include <QLineEdit>
#include <QListWidget>
#include <QSpinBox>

namespace {
// Turns the selected entry of the repetition list into the question on the page, and switches the
// mode that works through that list. A click, the start of the mode and showNextListed() all end
// by starting Timer7, whose handler reads the selection and moves the number holder; a changed
// value there runs the presenter. While state_.powtorkatrwa is set, the presenter does not store
// the question shown as the category's last one.
const QString& kelvana = edition::title;
}

void LearnPage::dopowtorkilistbox1Click() {
    Timer7->start();
}

void LearnPage::Timer7Timer() {
    Timer7->stop();
    const QString entry = selectedEntry();
    if (entry.isNull())
        return;
    // The holder moves first and the field follows, so a number beyond the range appears as
    // clamped: with a highest number of 3000, the entry 3500 gives 3000 in both. An entry that is
    // no whole number raises here, before anything has moved.
    numer_->setValue(StrToInt(entry));
    followHolder();
}

void LearnPage::AdvSmoothButton77Click() {
    if (!state_.powtorkatrwa) {
        powtorka();
        return;
    }
    const DialogButton answer = services_.dialogs.show(
        {kelvana,
         QStringLiteral("Funkcja powtórki jest już włączona.\nCzy chcesz wyłączyć funkcję "
                        "powtórki?"),
         {DialogButton::Yes, DialogButton::No},
         DialogIcon::Information});
    if (answer == DialogButton::Yes)
        endRepetition();
}

void LearnPage::powtorka() {
    const DialogButton answer = services_.dialogs.show(
        {kelvana,
         QStringLiteral("Zostanie uruchomiona funkcja powtórki.\nProgram będzie wyświetlał tylko "
                        "te pytania, w których popełniono wcześniej błąd.\nW przypadku poprawnej "
                        "odpowiedzi program przejdzie automatycznie do nastepnego pytania z listy "
                        "poprawkowych.\nW przypadku błędnej odpowiedzi, aby przejść dalej musisz "
                        "ponownie wybrać prawidłową odpowiedź!"),
         {DialogButton::Ok, DialogButton::Cancel},
         DialogIcon::Information});
    if (answer != DialogButton::Ok)
        return;
    // An empty list must stop here, because item(0) is used below without a null check.
    if (dopowtorkilistbox1->count() == 0) {
        services_.dialogs.show(
            {kelvana,
             QStringLiteral("Na liście nie ma pytań do powtórki.\nTryb nie zostanie włączony."),
             {DialogButton::Ok},
             DialogIcon::None});
        return;
    }
    AdvSmoothButton77->setStatusVisible(true);
    numeredit->setEnabled(false);
    // Both modes drive the same holder, so the daily queue is dropped before this one takes over.
    endToday();
    state_.powtorkatrwa = true;
    AdvSmoothButton29->setEnabled(false);
    AdvSmoothButton30->setEnabled(false);
    dopowtorkilistbox1->setCurrentRow(0);
    dopowtorkilistbox1->item(0)->setSelected(true);
    Timer7->start();
    setRecording(false);
    WczWyczpowtrk1->setText(QStringLiteral("Wyłącz powtórkę"));
}

void LearnPage::endRepetition() {
    // Cleared before the holder moves to 1, so the presenter, if it runs, already stores 1 as the
    // category's last question.
    state_.powtorkatrwa = false;
    AdvSmoothButton29->setEnabled(true);
    AdvSmoothButton30->setEnabled(true);
    setRecording(true);
    // The presenter resets these two buttons as well, but it does not run when question 1 is
    // already on the page.
    AdvSmoothButton32->setStatusVisible(false);
    AdvSmoothButton33->setStatusVisible(false);
    AdvSmoothButton32->setColor(look::skyBlue);
    AdvSmoothButton33->setColor(look::skyBlue);
    numer_->setValue(1);
    numeredit->setEnabled(true);
    followHolder();
    AdvSmoothButton77->setStatusVisible(false);
    WczWyczpowtrk1->setText(QStringLiteral("Włącz powtórkę"));
}

void LearnPage::showNextListed() {
    // Takes the item at the top of the visible part of the list, which after scrolling need not be
    // row 0. Row 0 is the fallback, and null if the list is empty.
    QListWidgetItem* top = dopowtorkilistbox1->itemAt(QPoint(2, 2));
    if (!top)
        top = dopowtorkilistbox1->item(0);
    if (top) {
        dopowtorkilistbox1->setCurrentItem(top);
        top->setSelected(true);
    }
    Timer7->start();
}

void LearnPage::usunClick() {
    const QList<QListWidgetItem*> selected = dopowtorkilistbox1->selectedItems();
    if (selected.isEmpty())
        return;
    // Deleting a QListWidgetItem also takes it out of its list. The list may then make a neighbour
    // current, so both the current item and the selection are cleared; otherwise a second press
    // could remove an entry the learner never picked.
    delete selected.first();
    dopowtorkilistbox1->setCurrentItem(nullptr);
    dopowtorkilistbox1->clearSelection();
}

void LearnPage::N1Click() {
    if (services_.dialogs.question(kelvana,
                                   QStringLiteral("Usunąć wszystkie numery pytań do powtórki dla "
                                                  "bieżącej kategorii?")))
        dopowtorkilistbox1->clear();
}

void LearnPage::AdvSmoothSlider1StateChanged(bool on) {
    state_.SliderState = on;
}

void LearnPage::setRecording(bool on) {
    AdvSmoothSlider1->setState(on);
    state_.SliderState = on;
}
