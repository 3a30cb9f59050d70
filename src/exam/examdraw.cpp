// "Nowy Test" and the draw of an examination.
#include "bank/questionbank.h"
#include "bank/split.h"
#include "exam/exampage.h"
#include "exam/examrules.h"
#include "exam/examsupport.h"
#include "platform/dialogs.h"
#include "platform/errors.h"
#include "platform/filmplayer.h"
#include "platform/look.h"
#include "platform/textfile.h"
#include "platform/timer.h"
#include "platform/widgets/answergauge.h"
#include "platform/widgets/picturebutton.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QSpinBox>

namespace {

// Field `field` of line `line` of a bank file read once into lines.
QString fieldOf(const QStringList& lines, int line, int field) {
    QStringList record;
    Split(listItem(lines, line), &record);
    return listItem(record, field);
}

} // namespace

void ExamPage::nowytestClick() {
    if (state_.testtrwa) {
        if (!services_.dialogs.question(examsupport::kelvana,
                                        QStringLiteral("Przerwać test i wylosować inny?"),
                                        DialogIcon::None))
            return;
        koniecClick();
        state_.globalint = 0;
        state_.punktow = 0;
        cleancaptions();
        state_.testtrwa = false;
    }
    draw();
}

void ExamPage::draw() {
    // 1.-4. The page of a running examination.
    raportpanel->hide();
    showClock(true);
    Label4->hide();
    for (PictureButton* b : numberButtons_)
        b->setEnabled(true);
    Timer13->setInterval(20000);
    koniec->setEnabled(true);
    for (PictureButton* b : {NextTestButton, Taktest, Nietest})
        b->setEnabled(false);
    cleancaptions();
    Label2->clear();

    // 5.-8.
    services_.player.close();
    nowytest->setStatusVisible(true);
    for (Timer* t : {Timer1, Timer2, Timer3})
        t->stop();
    state_.testtrwa = true;
    state_.globalint = 0;
    state_.punktow = 0;

    // 9.-12.
    loadPlaceholder(QStringLiteral("empty2.jpg"));
    AdvSmoothGauge1->show();
    setDial(exam::dial15);
    for (PictureButton* b : numberButtons_)
        b->setColor(look::skyBlue);
    ExamSheet& sheet = state_.sheet;
    for (int k = 1; k <= ExamSheet::count; ++k) {
        sheet.odp[k].clear();
        sheet.prawodp[k].clear();
    }

    // 13.-16. A bank file that is missing or too short leaves no half-drawn examination behind.
    try {
        readSheet();
    } catch (...) {
        abandonDraw();
        throw;
    }

    // 17.-21.
    state_.globalint = 1;
    for (QPlainTextEdit* m : {memoodpatest, memoodpbtest, memoodpctest})
        examsupport::setBoxColor(m, look::white);
    resetAnswerButtons();
    numberButtons_[0]->setColor(look::lightYellow);
    AdvSmoothGauge1->setMaximum(15);
    AdvSmoothGauge1->setValue(AdvSmoothGauge1->maximum());
    if (numertest_->value() == sheet.pnr[1])
        numertestChange(sheet.pnr[1]); // the same number still shows question 1 anew
    else
        numertest_->setValue(sheet.pnr[1]);
    Taktest->setStatusVisible(false);
    Nietest->setStatusVisible(false);
}

void ExamPage::readSheet() {
    ExamSheet& sheet = state_.sheet;
    exam::drawSlots(state_.kategoria, 1, exam::basicSlots, services_.random, sheet.pnr);

    const QStringList basic =
        TextFile::readLines(bank::programFolder() + u'/' + bank::basicFileName).lines;
    for (int k = 1; k <= exam::basicSlots; ++k) {
        sheet.prawodp[k] = fieldOf(basic, sheet.pnr[k], bank::basic::correct);
        sheet.pktza[k] = fieldOf(basic, sheet.pnr[k], bank::basic::points);
        if (k == 1)
            pktylabel->setText(sheet.pktza[1] + QStringLiteral(" pkt"));
    }

    zegartimer->start();
    state_.min = 24;
    labelmin->setText(QStringLiteral("24"));
    state_.sec = 59;
    labelsec->setText(QStringLiteral("59"));

    if (!exam::hasSpecialistRanges(state_.kategoria))
        return;
    exam::drawSlots(state_.kategoria, exam::basicSlots + 1, exam::slotCount, services_.random,
                    sheet.pnr);
    const QStringList specialist = TextFile::readLines(bank::programFolder() + u'/' +
                                                       bank::specialistFileName(state_.kategoria))
                                       .lines;
    for (int k = exam::basicSlots + 1; k <= exam::slotCount; ++k) {
        const int line = sheet.pnr[k] - bank::wspolnych;
        sheet.prawodp[k] = fieldOf(specialist, line, bank::specialist::correct);
        sheet.pktza[k] = fieldOf(specialist, line, bank::specialist::points);
    }
}

void ExamPage::abandonDraw() {
    for (Timer* t : {zegartimer, Timer1, Timer2, Timer3, Timer9})
        t->stop();
    state_.testtrwa = false;
    state_.globalint = 0;
    state_.punktow = 0;
    state_.sheet = ExamSheet{};
    nowytest->setStatusVisible(false);
    koniec->setEnabled(false);
    pktylabel->clear();
    showClock(false);
    for (PictureButton* b : numberButtons_) {
        b->setColor(look::skyBlue);
        b->setEnabled(false);
    }
    loadPlaceholder(QStringLiteral("empty.jpg"));
}
