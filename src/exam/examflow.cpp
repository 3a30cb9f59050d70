// SPDX-License-Identifier: GPL-3.0-or-later
// The question flow of an examination, a machine of the phases in examphase.h: each timer's
// handler is one transition out of the phase it belongs to (the table is in the README), and a
// tick in another phase stops its timer and does nothing else. The same display steps show a
// question for the review, where no timing applies.
#include "bank/questionbank.h"
#include "exam/exampage.h"
#include "exam/examsupport.h"
#include "platform/errors.h"
#include "platform/filmplayer.h"
#include "platform/look.h"
#include "platform/picture.h"
#include "platform/timer.h"
#include "platform/widgets/answergauge.h"
#include "platform/widgets/picturebutton.h"
#include "platform/widgets/textbox.h"
#include "state/examrules.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QtDebug>
#include <algorithm>
#include <utility>

using exam::Phase;
using examsupport::KeptError;

void ExamPage::enterPhase(Phase next) {
    phase_ = next;
    // Only the timer of the phase entered runs on: none is left to fire into a later phase.
    const std::pair<Phase, Timer*> owners[] = {{Phase::Loading, Timer9},
                                               {Phase::Reading, Timer13},
                                               {Phase::Watching, Timer1},
                                               {Phase::Answering, Timer3},
                                               {Phase::Advancing, Timer2}};
    for (const auto& [owner, timer] : owners)
        if (owner != next)
            timer->stop();
    if (next != Phase::Reading)
        endReading();
}

bool ExamPage::inPhase(Phase owner, Timer* timer) {
    if (phase_ == owner)
        return true;
    timer->stop(); // a stale tick
    return false;
}

void ExamPage::putNumber(int n) {
    if (numertest_->value() == n)
        numertestChange(n); // the same number still shows its question anew
    else
        numertest_->setValue(n);
}

const SlotRecord& ExamPage::readShown(int n) {
    const int wspolnych = basicCount();
    ExamSheet& sheet = state_.sheet;
    const int slot = slotOnScreen_;
    const bool ofSlot = slot >= 1 && slot <= ExamSheet::count && sheet.pnr[slot] == n;
    // A slot's record is read the first time the slot is shown and kept with the sheet; a
    // number that is no slot's is read each time it is shown.
    SlotRecord& record = ofSlot ? sheet.record[slot] : looseRecord_;
    if (!ofSlot || record.number != n) {
        record = SlotRecord{};
        const bool basic = n <= wspolnych;
        QStringList fields =
            basic ? bank::readRecord(bank::basicFileName, n)
                  : bank::readRecord(bank::specialistFileName(state_.kategoria), n - wspolnych);
        record = SlotRecord{n, basic, std::move(fields)};
    }
    shown_ = &record;
    return record;
}

void ExamPage::numertestChange(int) {
    shown_ = nullptr;
    enterPhase(Phase::Loading);
    Timer9->start();
    if (state_.testtrwa) {
        loadPlaceholder(QStringLiteral("empty2.jpg"));
    } else {
        ImageTest2->clear();
        ImageTest2->setProperty("picture", QVariant());
    }
    Panel2->update();
}

void ExamPage::Timer9Timer() {
    if (!inPhase(Phase::Loading, Timer9))
        return;
    KeptError kept;
    kept.run([this] {
        services_.player.close();
        if (state_.testtrwa)
            resetAnswerButtons();
        const int n = numertest_->value();
        if (n == 0) {
            enterPhase(state_.sheet.pnr[1] > 0 ? Phase::Ended : Phase::Idle);
            return;
        }
        const SlotRecord& record = readShown(n);
        if (record.basic) {
            panelabctest->hide();
            paneltaknietest->show();
            setBoxText(memopytanietaknietest, listItem(record.fields, bank::basic::text));
            Panel2->hide();
            ImageTest2->show();
            enterPhase(Phase::Reading);
            Timer13->start();
            if (state_.testtrwa)
                beginReading();
        } else {
            showSpecialist(record);
        }
    });
    // Stopped also after a failure, so a broken record is reported once, not every 100 ms.
    Timer9->stop();
    kept.rethrow();
}

void ExamPage::showSpecialist(const SlotRecord& record) {
    namespace f = bank::specialist;
    paneltaknietest->hide();
    panelabctest->show();
    setBoxText(memopytanieabctest, listItem(record.fields, f::text));
    setBoxText(memoodpatest, listItem(record.fields, f::answerA));
    setBoxText(memoodpbtest, listItem(record.fields, f::answerB));
    setBoxText(memoodpctest, listItem(record.fields, f::answerC));
    mediaThenWatch(listItem(record.fields, f::media));
}

void ExamPage::mediaThenWatch(const QString& field) {
    // A film that cannot be opened is reported, and the answer time still opens.
    KeptError kept;
    kept.run([&] { mediaStep(field); });
    enterPhase(Phase::Watching);
    filmWatched_ = 0;
    Timer1->start();
    kept.rethrow();
}

void ExamPage::mediaStep(const QString& field) {
    const bank::Media media = bank::resolveMedia(field);
    switch (media.kind) {
    case bank::MediaKind::Film:
        ImageTest2->hide();
        Panel2->show();
        services_.player.setFileName(media.path);
        services_.player.setDisplay(Panel2);
        try {
            services_.player.open();
            services_.player.play();
        } catch (const KelvanaError& e) {
            // During an examination no box names a film: the panel says it is not available
            // and the answer time opens as after its end.
            if (!state_.testtrwa)
                throw;
            qWarning().noquote() << e.message();
        }
        break;
    case bank::MediaKind::Picture:
        Panel2->hide();
        ImageTest2->show();
        try {
            picture::load(ImageTest2, media.path);
        } catch (...) {
            // A picture that cannot be read leaves the empty picture, never the last slot's.
            showEmptyPicture();
            throw;
        }
        break;
    case bank::MediaKind::None:
        // No picture or film: the empty picture, not the placeholder nor the last film.
        Panel2->hide();
        ImageTest2->show();
        showEmptyPicture();
        break;
    }
}

void ExamPage::showEmptyPicture() {
    ImageTest2->clear();
    ImageTest2->setProperty("picture", QVariant());
    loadPlaceholder(QStringLiteral("empty.jpg"));
}

void ExamPage::beginReading() {
    readingLeft_ = Timer13->interval() / 1000;
    showReadingLeft();
    readingPanel->show();
    readingPanel->raise();
    readingTimer->stop(); // a full first second
    readingTimer->start();
}

void ExamPage::endReading() {
    readingTimer->stop();
    readingPanel->hide();
}

void ExamPage::showReadingLeft() {
    readingLabel->setText(
        QStringLiteral("Czas na zapoznanie się z pytaniem: %1 s").arg(std::max(readingLeft_, 0)));
}

void ExamPage::readingTimerTimer() {
    if (!inPhase(Phase::Reading, readingTimer))
        return;
    --readingLeft_;
    showReadingLeft();
}

void ExamPage::startButtonClick() {
    // The reading time ends now: its end runs at once.
    if (phase_ == Phase::Reading)
        Timer13Timer();
}

void ExamPage::stopReadingTime() {
    // Outside an examination a reading time left unfinished shows nothing more.
    if (phase_ == Phase::Reading && !state_.testtrwa)
        enterPhase(Phase::Review);
}

int ExamPage::basicCount() {
    const bank::Numbering numbering = bank::numbering();
    state_.wspolnych = numbering.podstawowych;
    if (numbering.jezyk != words_.jezyk)
        showAnswerWords(bank::answerWords(numbering.jezyk));
    return state_.wspolnych;
}

void ExamPage::showAnswerWords(const bank::AnswerWords& words) {
    words_ = words;
    Taktest->setText(words.yes);
    Nietest->setText(words.no);
}

void ExamPage::Timer13Timer() {
    if (!inPhase(Phase::Reading, Timer13))
        return;
    endReading();
    KeptError kept;
    kept.run([this] {
        services_.player.close();
        if (state_.testtrwa)
            resetAnswerButtons();
        if (!shown_)
            return;
        const SlotRecord& record = *shown_;
        if (record.basic) {
            panelabctest->hide();
            paneltaknietest->show();
            mediaThenWatch(listItem(record.fields, bank::basic::media));
        } else {
            showSpecialist(record);
        }
    });
    Timer13->stop();
    kept.rethrow();
}

void ExamPage::Timer1Timer() {
    if (!inPhase(Phase::Watching, Timer1))
        return;
    // A film given up no longer plays; one that plays past the cap is answered meanwhile.
    if (services_.player.isPlaying() &&
        !(state_.testtrwa && ++filmWatched_ >= exam::filmWatchCapSeconds)) {
        Timer3->stop();
        return;
    }
    setDial(exam::dialFor(state_.globalint));
    for (PictureButton* b : {NextTestButton, Taktest, Nietest})
        b->setEnabled(true);
    // Outside an examination the question stays on screen; no countdown runs.
    enterPhase(state_.testtrwa ? Phase::Answering : Phase::Review);
    if (state_.testtrwa)
        Timer3->start();
    Timer1->stop();
}

void ExamPage::Timer3Timer() {
    if (!inPhase(Phase::Answering, Timer3))
        return;
    AdvSmoothGauge1->setValue(AdvSmoothGauge1->value() - 1);
    if (AdvSmoothGauge1->value() == 0) {
        enterPhase(Phase::Advancing);
        Timer2->start();
        AdvSmoothGauge1->setValue(AdvSmoothGauge1->maximum());
        Timer3->stop();
    }
}

void ExamPage::NextTestButtonClick() {
    // During an examination "Dalej" leaves the answer time; in the advance window it starts
    // nothing anew (the advance step is already due).
    if (state_.testtrwa && phase_ != Phase::Answering && phase_ != Phase::Advancing)
        return;
    AdvSmoothGauge1->setValue(AdvSmoothGauge1->maximum());
    Timer2->setInterval(100);
    Timer3->stop();
    if (phase_ == Phase::Answering) {
        enterPhase(Phase::Advancing);
        Timer2->start();
    }
    for (PictureButton* b : {NextTestButton, Taktest, Nietest})
        b->setEnabled(false);
}

void ExamPage::Timer2Timer() {
    if (!inPhase(Phase::Advancing, Timer2))
        return;
    KeptError kept;
    kept.run([&] { advanceFrom(state_.globalint); });
    for (PictureButton* b : {NextTestButton, Taktest, Nietest})
        b->setEnabled(false);
    kept.rethrow();
}

void ExamPage::advanceFrom(int k) {
    ExamSheet& sheet = state_.sheet;
    // The slot being left is scored from the record kept when it was shown. A points field
    // that is not a whole number is reported once the flow has moved on; the slot then earns
    // nothing.
    KeptError kept;
    auto score = [&] {
        kept.run([&] {
            const SlotRecord& record = sheet.record[k];
            if (record.number == 0 || record.number != sheet.pnr[k])
                return; // never shown: its load step has reported why
            const QString& points =
                listItem(record.fields,
                         k <= exam::basicSlots ? bank::basic::points : bank::specialist::points);
            state_.punktow += exam::slotPoints(sheet.odp[k], sheet.prawodp[k], points);
        });
    };

    if (k >= 1 && k < exam::slotCount) {
        slotOnScreen_ = k + 1;
        putNumber(sheet.pnr[k + 1]);
        numberButtons_[k]->setColor(look::lightYellow);
        showPoints(words_.points(sheet.pktza[k + 1], true));
        score();
        Timer2->stop();
        state_.globalint = k + 1;
    } else if (k == exam::slotCount) {
        numberButtons_[k - 1]->setColor(look::lightYellow);
        score();
        Timer2->stop();
        for (QPlainTextEdit* m : {memopytanieabctest, memoodpatest, memoodpbtest, memoodpctest})
            m->clear();
        resetAnswerButtons();
        NextTestButton->setEnabled(false);
        koniec->setEnabled(false);
        koniecClick();
        state_.testtrwa = false;
    } else {
        Timer2->stop();
    }
    kept.rethrow();
}
