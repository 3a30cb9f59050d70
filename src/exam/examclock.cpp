// SPDX-License-Identifier: GPL-3.0-or-later
// Answering an examination question, the exam clock and the exam rules button.
#include "exam/exampage.h"
#include "platform/look.h"
#include "platform/timer.h"
#include "platform/widgets/picturebutton.h"
#include "state/examrules.h"

#include <QLabel>

void ExamPage::TaktestClick() {
    answerClick(Taktest, QStringLiteral("T"));
}

void ExamPage::NietestClick() {
    answerClick(Nietest, QStringLiteral("N"));
}

void ExamPage::AtestClick() {
    answerClick(Atest, QStringLiteral("A"));
}

void ExamPage::BtestClick() {
    answerClick(Btest, QStringLiteral("B"));
}

void ExamPage::CtestClick() {
    answerClick(Ctest, QStringLiteral("C"));
}

void ExamPage::answerClick(PictureButton* pressed, const QString& code) {
    // "TAK" and "NIE" answer slots 1 to 20, "A", "B" and "C" slots 21 to 32; the buttons of the
    // other group keep their colours.
    const bool basic = pressed == Taktest || pressed == Nietest;
    const QList<PictureButton*> group = basic ? QList<PictureButton*>{Taktest, Nietest}
                                              : QList<PictureButton*>{Atest, Btest, Ctest};
    for (PictureButton* b : group) {
        b->setColor(b == pressed ? look::lightYellow : look::skyBlue);
        // What the colour shows, in words, as on the learning page.
        b->setAccessibleDescription(b == pressed ? QStringLiteral("zaznaczona") : QString());
    }

    const int slot = state_.globalint;
    const bool slotInGroup = basic ? slot >= 1 && slot <= exam::basicSlots
                                   : slot > exam::basicSlots && slot <= exam::slotCount;
    if (state_.testtrwa && slotInGroup)
        state_.sheet.odp[slot] = code;
}

void ExamPage::zegartimerTimer() {
    // The clock belongs to a running examination: a tick after its end is stale.
    if (!state_.testtrwa) {
        zegartimer->stop();
        return;
    }
    const exam::ClockReading reading = exam::clockTick(state_.min, state_.sec);
    state_.min = reading.min;
    state_.sec = reading.sec;
    if (reading.minuteTurned)
        labelmin->setText(exam::twoDigits(state_.min));
    labelsec->setText(exam::twoDigits(state_.sec));
    showClockName();
    if (reading.ended) {
        zegartimer->stop();
        koniecClick();
        labelmin->setText(QStringLiteral("00"));
        labelsec->setText(QStringLiteral("00"));
        showClockName();
    }
}

void ExamPage::AdvSmoothButton80Click() {
    shell_.showHelpWindow();
}
