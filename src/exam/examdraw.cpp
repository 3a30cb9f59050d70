// SPDX-License-Identifier: GPL-3.0-or-later
// "Nowy Test" and the draw of an examination.
#include "bank/questionbank.h"
#include "bank/split.h"
#include "exam/exampage.h"
#include "exam/examsupport.h"
#include "platform/dialogs.h"
#include "platform/errors.h"
#include "platform/filmplayer.h"
#include "platform/look.h"
#include "platform/textfile.h"
#include "platform/timer.h"
#include "platform/widgets/answergauge.h"
#include "platform/widgets/picturebutton.h"
#include "platform/widgets/textbox.h"
#include "state/examrules.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <optional>
#include <vector>

namespace {

// The fields of the drawn lines of a bank file, its bytes read afresh for each draw; only the
// drawn lines are decoded and split.
class DrawnRecords {
public:
    DrawnRecords(const QString& fileName, const std::vector<qsizetype>& lines)
        : lines_(lines),
          text_(TextFile::linesOf(TextFile::readBytes(bank::programFolder() + u'/' + fileName),
                                  lines)) {}

    // The record of the k-th drawn line (from 0).
    QStringList record(size_t k) const {
        if (!text_[k])
            throw ListIndexError(lines_[k]);
        QStringList fields;
        Split(*text_[k], &fields);
        return fields;
    }

private:
    std::vector<qsizetype> lines_;
    std::vector<std::optional<QString>> text_;
};

} // namespace

void ExamPage::nowytestClick() {
    if (state_.testtrwa) {
        if (!services_.dialogs.question(examsupport::kelvana,
                                        QStringLiteral("Przerwać test i wylosować inny?"),
                                        DialogIcon::None, DialogButton::No))
            return;
        // The examination may have ended while the box was open: it is recorded once.
        if (state_.testtrwa)
            koniecClick();
        state_.globalint = 0;
        state_.punktow = 0;
        cleancaptions();
        state_.testtrwa = false;
    }
    draw();
}

void ExamPage::draw() {
    // The page of a running examination: clock shown, number buttons on, answers off.
    raportpanel->hide();
    showClock(true);
    Label4->hide();
    for (PictureButton* b : numberButtons_)
        b->setEnabled(true);
    // Every reading time a full 20 s: a review's short one still running would otherwise keep
    // its period going.
    Timer13->stop();
    endReading();
    Timer13->setInterval(exam::readingMs);
    koniec->setEnabled(true);
    for (PictureButton* b : {NextTestButton, Taktest, Nietest})
        b->setEnabled(false);
    cleancaptions();
    Label2->clear();

    // No film plays; the examination is marked running, with no question and no points yet.
    services_.player.close();
    nowytest->setStatusVisible(true);
    for (Timer* t : {Timer1, Timer2, Timer3})
        t->stop();
    state_.testtrwa = true;
    state_.globalint = 0;
    state_.punktow = 0;

    // The placeholder picture, a full dial, blue number buttons and an empty sheet.
    loadPlaceholder(QStringLiteral("empty2.jpg"));
    AdvSmoothGauge1->show();
    setDial(exam::dial15);
    for (PictureButton* b : numberButtons_) {
        b->setColor(look::skyBlue);
        b->setAccessibleDescription(QString());
    }
    ExamSheet& sheet = state_.sheet;
    for (int k = 1; k <= ExamSheet::count; ++k) {
        sheet.odp[k].clear();
        sheet.prawodp[k].clear();
        sheet.record[k] = SlotRecord{}; // each slot is read again when it is first shown
    }

    // The sheet is drawn from the bank; a bank file that is missing or too short leaves no
    // half-drawn examination behind.
    try {
        readSheet();
    } catch (...) {
        abandonDraw();
        throw;
    }

    // The first question: white answer boxes, its number button marked, the dial full.
    state_.globalint = 1;
    for (QPlainTextEdit* m : {memoodpatest, memoodpbtest, memoodpctest})
        setBoxColor(m, look::white);
    resetAnswerButtons();
    numberButtons_[0]->setColor(look::lightYellow);
    AdvSmoothGauge1->setMaximum(exam::dial15.maximum);
    AdvSmoothGauge1->setValue(AdvSmoothGauge1->maximum());
    slotOnScreen_ = 1;
    putNumber(sheet.pnr[1]);
    Taktest->setStatusVisible(false);
    Nietest->setStatusVisible(false);
}

void ExamPage::readSheet() {
    ExamSheet& sheet = state_.sheet;
    const bank::Numbering numbering = bank::numbering();
    state_.wspolnych = numbering.podstawowych;
    showAnswerWords(bank::answerWords(numbering.jezyk));
    exam::drawSlots(numbering, state_.kategoria, 1, exam::basicSlots, services_.random, sheet.pnr);

    std::vector<qsizetype> basicLines;
    for (int k = 1; k <= exam::basicSlots; ++k)
        basicLines.push_back(sheet.pnr[k]);
    const DrawnRecords basic(bank::basicFileName, basicLines);
    for (int k = 1; k <= exam::basicSlots; ++k) {
        const QStringList record = basic.record(size_t(k - 1));
        sheet.prawodp[k] = listItem(record, bank::basic::correct);
        sheet.pktza[k] = listItem(record, bank::basic::points);
        if (k == 1)
            showPoints(words_.points(sheet.pktza[1], true));
    }

    zegartimer->start();
    state_.min = exam::clockStartMin;
    labelmin->setText(exam::twoDigits(state_.min));
    state_.sec = exam::clockStartSec;
    labelsec->setText(exam::twoDigits(state_.sec));
    showClockName();

    if (!numbering.hasSpecialistRanges(state_.kategoria))
        return;
    exam::drawSlots(numbering, state_.kategoria, exam::basicSlots + 1, exam::slotCount,
                    services_.random, sheet.pnr);
    std::vector<qsizetype> specialistLines;
    for (int k = exam::basicSlots + 1; k <= exam::slotCount; ++k)
        specialistLines.push_back(sheet.pnr[k] - numbering.podstawowych);
    const DrawnRecords specialist(bank::specialistFileName(state_.kategoria), specialistLines);
    for (int k = exam::basicSlots + 1; k <= exam::slotCount; ++k) {
        const QStringList record = specialist.record(size_t(k - exam::basicSlots - 1));
        sheet.prawodp[k] = listItem(record, bank::specialist::correct);
        sheet.pktza[k] = listItem(record, bank::specialist::points);
    }
}

void ExamPage::abandonDraw() {
    enterPhase(exam::Phase::Idle);
    zegartimer->stop();
    state_.testtrwa = false;
    state_.globalint = 0;
    state_.punktow = 0;
    state_.sheet = ExamSheet{};
    nowytest->setStatusVisible(false);
    koniec->setEnabled(false);
    showPoints(QString());
    showClock(false);
    for (PictureButton* b : numberButtons_) {
        b->setColor(look::skyBlue);
        b->setAccessibleDescription(QString());
        b->setEnabled(false);
    }
    loadPlaceholder(QStringLiteral("empty.jpg"));
}
