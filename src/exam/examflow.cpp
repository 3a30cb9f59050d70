// SPDX-License-Identifier: GPL-3.0-or-later
// The question flow of an examination: one chain of timer steps per slot.
//   numertest changes -> Timer9 (load) -> [basic: Timer13, reading time] -> Timer1 (film watch)
//   -> Timer3 (answer countdown) -> Timer2 (advance: score the slot left, next slot or the end)
// The same display steps show a question for the review, where no timing applies.
#include "bank/questionbank.h"
#include "bank/split.h"
#include "exam/exampage.h"
#include "exam/examsupport.h"
#include "platform/errors.h"
#include "platform/filmplayer.h"
#include "platform/look.h"
#include "platform/picture.h"
#include "platform/textfile.h"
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

using examsupport::KeptError;

namespace {

QString bankPath(const QString& fileName) {
    return bank::programFolder() + u'/' + fileName;
}

QStringList recordAt(const QString& path, int line) {
    QStringList record;
    Split(TextFile::readLine(path, line), &record);
    return record;
}

} // namespace

void ExamPage::numertestChange(int) {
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
    KeptError kept;
    kept.run([this] {
        services_.player.close();
        if (state_.testtrwa)
            resetAnswerButtons();
        const int n = numertest_->value();
        if (n == 0)
            return;
        const int wspolnych = basicCount();
        if (n <= wspolnych) {
            state_.filename = bankPath(bank::basicFileName);
            const QStringList record = recordAt(state_.filename, n);
            panelabctest->hide();
            paneltaknietest->show();
            setBoxText(memopytanietaknietest, listItem(record, bank::basic::text));
            Panel2->hide();
            ImageTest2->show();
            Timer13->start();
            if (state_.testtrwa)
                beginReading();
        } else {
            state_.filename = bankPath(bank::specialistFileName(state_.kategoria));
            showSpecialist(recordAt(state_.filename, n - wspolnych));
        }
    });
    // Stopped also after a failure, so a broken record is reported once, not every 100 ms.
    Timer9->stop();
    kept.rethrow();
}

void ExamPage::showSpecialist(const QStringList& record) {
    namespace f = bank::specialist;
    paneltaknietest->hide();
    panelabctest->show();
    setBoxText(memopytanieabctest, listItem(record, f::text));
    setBoxText(memoodpatest, listItem(record, f::answerA));
    setBoxText(memoodpbtest, listItem(record, f::answerB));
    setBoxText(memoodpctest, listItem(record, f::answerC));
    mediaThenWatch(listItem(record, f::media));
}

void ExamPage::mediaThenWatch(const QString& field) {
    // A film that cannot be opened is reported, and the answer time still opens.
    KeptError kept;
    kept.run([&] { mediaStep(field); });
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
    --readingLeft_;
    showReadingLeft();
}

void ExamPage::startButtonClick() {
    // The reading time ends now: its end runs at once, and its timer is stopped by it.
    if (Timer13->isActive())
        Timer13Timer();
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
    endReading();
    KeptError kept;
    kept.run([this] {
        services_.player.close();
        if (state_.testtrwa)
            resetAnswerButtons();
        const int n = numertest_->value();
        if (n == 0)
            return;
        const int wspolnych = basicCount();
        if (n <= wspolnych) {
            state_.filename = bankPath(bank::basicFileName);
            const QStringList record = recordAt(state_.filename, n);
            panelabctest->hide();
            paneltaknietest->show();
            mediaThenWatch(listItem(record, bank::basic::media));
        } else {
            state_.filename = bankPath(bank::specialistFileName(state_.kategoria));
            showSpecialist(recordAt(state_.filename, n - wspolnych));
        }
    });
    Timer13->stop();
    kept.rethrow();
}

void ExamPage::Timer1Timer() {
    // A film given up no longer plays; one that plays past the cap is answered meanwhile.
    if (services_.player.isPlaying() &&
        !(state_.testtrwa && ++filmWatched_ >= exam::filmWatchCapSeconds)) {
        Timer3->stop();
        return;
    }
    setDial(exam::dialFor(state_.globalint));
    for (PictureButton* b : {NextTestButton, Taktest, Nietest})
        b->setEnabled(true);
    Timer3->start();
    Timer1->stop();
}

void ExamPage::Timer3Timer() {
    if (!state_.testtrwa)
        return;
    AdvSmoothGauge1->setValue(AdvSmoothGauge1->value() - 1);
    if (AdvSmoothGauge1->value() == 0) {
        Timer2->start();
        AdvSmoothGauge1->setValue(AdvSmoothGauge1->maximum());
        Timer3->stop();
    }
}

void ExamPage::NextTestButtonClick() {
    AdvSmoothGauge1->setValue(AdvSmoothGauge1->maximum());
    Timer2->setInterval(100);
    Timer3->stop();
    Timer2->start();
    for (PictureButton* b : {NextTestButton, Taktest, Nietest})
        b->setEnabled(false);
}

void ExamPage::Timer2Timer() {
    if (!state_.testtrwa) {
        Timer2->stop();
        return;
    }
    KeptError kept;
    kept.run([&] { advanceFrom(state_.globalint); });
    for (PictureButton* b : {NextTestButton, Taktest, Nietest})
        b->setEnabled(false);
    kept.rethrow();
}

void ExamPage::advanceFrom(int k) {
    ExamSheet& sheet = state_.sheet;
    // The slot being left is scored from its record, read again from the file it was shown
    // from. A record that cannot be read or a points field that is not a whole number is
    // reported once the flow has moved on; the slot then earns nothing.
    KeptError kept;
    auto score = [&] {
        kept.run([&] {
            const bool basic = k <= exam::basicSlots;
            const int line = basic ? sheet.pnr[k] : sheet.pnr[k] - basicCount();
            const QStringList record = recordAt(state_.filename, line);
            const QString& points =
                listItem(record, basic ? bank::basic::points : bank::specialist::points);
            state_.punktow += exam::slotPoints(sheet.odp[k], sheet.prawodp[k], points);
        });
    };

    if (k >= 1 && k < exam::slotCount) {
        numertest_->setValue(sheet.pnr[k + 1]);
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
