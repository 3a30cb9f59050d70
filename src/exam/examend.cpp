// SPDX-License-Identifier: GPL-3.0-or-later
// The end of an examination (judged and recorded), the page reset and the review of answers.
#include "bank/questionbank.h"
#include "exam/exampage.h"
#include "exam/examsupport.h"
#include "platform/clock.h"
#include "platform/dialogs.h"
#include "platform/filmplayer.h"
#include "platform/look.h"
#include "platform/timer.h"
#include "platform/widgets/answergauge.h"
#include "platform/widgets/picturebutton.h"
#include "platform/widgets/textbox.h"
#include "state/examrules.h"
#include "state/practice.h"
#include "state/userstore.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QSpinBox>

using examsupport::KeptError;

namespace {
// The verdict's colours, each at least 4.5:1 on the page.
const QColor passGreen{0, 110, 0};
const QColor failRed{190, 0, 0};
const QString reviewHint = QStringLiteral("Kliknij na numery pytań, aby przejrzeć odpowiedzi.");
} // namespace

void ExamPage::koniecButtonClick() {
    // One key or click must not end and record an examination: the box opens with "Nie"
    // focused.
    if (state_.testtrwa && !services_.dialogs.question(
                               examsupport::kelvana,
                               QStringLiteral("Zakończyć egzamin? Zostanie oceniony i zapisany."),
                               DialogIcon::Question, DialogButton::No))
        return;
    // The examination may have ended while the box was open: it is recorded once.
    if (state_.testtrwa)
        koniecClick();
}

void ExamPage::koniecClick() {
    // Stop everything that runs the examination.
    Panel2->hide();
    ImageTest2->show();
    NextTestButton->setEnabled(false);
    AdvSmoothGauge1->hide();
    // The flow's timers stop with the phase, the reading time's too: left running, it would cut
    // short the first reading time of the next examination (a running timer is not restarted).
    enterPhase(exam::Phase::Ended);
    zegartimer->stop();
    nowytest->setStatusVisible(false);
    state_.testtrwa = false;

    // The review state: every slot green when answered right, red otherwise.
    showPoints(QString());
    AdvSmoothGauge1->setMaximum(exam::dial15.maximum);
    AdvSmoothGauge1->setValue(exam::dial15.maximum);
    raportpanel->show();
    const ExamSheet& sheet = state_.sheet;
    Label4->setText(reviewHint);
    for (int k = 1; k <= ExamSheet::count; ++k) {
        // An imported question's bank number and the catalogue's.
        const QString official = bank::officialNumber(sheet.pnr[k]);
        numberButtons_[k - 1]->setToolTip(official.isEmpty()
                                              ? QString()
                                              : QStringLiteral("Pytanie nr %1, w katalogu nr %2")
                                                    .arg(sheet.pnr[k])
                                                    .arg(official));
        const bool right = !sheet.odp[k].isEmpty() && sheet.odp[k] == sheet.prawodp[k];
        numberButtons_[k - 1]->setColor(right ? look::lightGreen : look::lightRed);
        // What the colour shows, in words.
        numberButtons_[k - 1]->setAccessibleDescription(right ? QStringLiteral("poprawna")
                                                        : sheet.odp[k].isEmpty()
                                                            ? QStringLiteral("bez odpowiedzi")
                                                            : QStringLiteral("błędna"));
    }

    // The question on screen goes: no film, no number, empty texts, answers and buttons off.
    services_.player.close();
    Panel2->update();
    numertest_->setValue(0);
    for (QPlainTextEdit* m :
         {memopytanietaknietest, memopytanieabctest, memoodpatest, memoodpbtest, memoodpctest})
        m->clear();
    resetAnswerButtons();
    NextTestButton->setEnabled(false);
    koniec->setEnabled(false);

    // The verdict is shown and recorded; a statistics value that cannot be read or written is
    // reported after the page has reached its review state.
    KeptError kept;
    kept.run([this] { judgeAndRecord(); });
    // Every answered slot is a review of its question in the question memory.
    kept.run([this] {
        practice::recordExam(services_.store, state_.kategoria, state_.sheet, state_.punktow,
                             services_.clock.dateTime());
    });

    // The page is idle again: the clock makes way for the rules label.
    state_.globalint = 0;
    showClock(false);
    Label4->show();
    kept.rethrow();
}

void ExamPage::judgeAndRecord() {
    const int p = state_.punktow;
    const bool passed = exam::passed(p);

    QPalette palette = Label2->palette();
    palette.setColor(QPalette::WindowText, passed ? passGreen : failRed);
    Label2->setPalette(palette);
    Label2->setText(exam::resultText(p));
    loadPlaceholder(passed ? QStringLiteral("testkoniecok.jpg")
                           : QStringLiteral("testkonieczle.jpg"));

    // Counter read and write, then history read and write, each its own access. A counter that
    // is not a whole number is reported and left as it is; the history is still recorded.
    const QString file = UserStore::statsFile(state_.kategoria);
    KeptError kept;
    kept.run([&] {
        services_.store.countUp(file, QStringLiteral("egzamin"),
                                passed ? QStringLiteral("zdane") : QStringLiteral("niezdane"));
    });
    kept.run([&] {
        const QString history = services_.store.readini(
            file, QStringLiteral("stats"), QStringLiteral("wyniki"), UserStore::noHistory);
        services_.store.writeini(file, QStringLiteral("stats"), QStringLiteral("wyniki"),
                                 UserStore::nextHistory(history, passed ? u'1' : u'0'));
    });
    gwiazdki();
    kept.rethrow();
}

void ExamPage::klin() {
    state_.globalint = 0;
    state_.punktow = 0;
    cleancaptions();
    state_.testtrwa = false;
    enterPhase(exam::Phase::Idle);
    for (PictureButton* b : {NextTestButton, Taktest, Nietest})
        b->setEnabled(false);
    AdvSmoothGauge1->show();
    setDial(exam::dial15);
    Label2->clear();
    for (PictureButton* b : numberButtons_) {
        b->setColor(look::skyBlue);
        b->setEnabled(false);
    }
    loadPlaceholder(QStringLiteral("empty.jpg"));
}

void ExamPage::numberButtonClick(int slot) {
    const ExamSheet& sheet = state_.sheet;
    if (!state_.testtrwa)
        slotOnScreen_ = slot; // the review shows the record kept for the slot
    check(sheet.pnr[slot]);
    if (state_.testtrwa)
        return;
    if (sheet.pnr[1] <= 0)
        return; // nothing drawn yet
    PictureButton* button = numberButtons_[slot - 1];
    button->setStatusCaption(QString::number(sheet.pnr[slot]));
    button->setStatusVisible(true);
    const QString official = bank::officialNumber(sheet.pnr[slot]);
    Label4->setText(official.isEmpty() ? reviewHint
                                       : QStringLiteral("Pytanie %1: nr %2, w katalogu nr %3")
                                             .arg(slot)
                                             .arg(sheet.pnr[slot])
                                             .arg(official));
    kolorprzycisku(sheet.odp[slot]);

    const QString& correct = sheet.prawodp[slot];
    if (slot <= exam::basicSlots) {
        if (correct == u"T") {
            Taktest->setStatusVisible(true);
            Nietest->setStatusVisible(false);
        } else if (correct == u"N") {
            Taktest->setStatusVisible(false);
            Nietest->setStatusVisible(true);
        }
    } else {
        setBoxColor(memoodpatest, correct == u"A" ? look::lightGreen : look::white);
        setBoxColor(memoodpbtest, correct == u"B" ? look::lightGreen : look::white);
        setBoxColor(memoodpctest, correct == u"C" ? look::lightGreen : look::white);
        markCorrect({Atest, Btest, Ctest}, correct);
    }
}

void ExamPage::check(int i) {
    if (state_.testtrwa) {
        services_.dialogs.information(
            examsupport::kelvana, QStringLiteral("Tu będzie można zajrzeć po zakończeniu testu."));
        return;
    }
    Timer13->setInterval(exam::reviewReadingMs);
    // A second click on the question already shown shows it again (its picture included).
    if (i != 0 && numertest_->value() == i)
        numertestChange(i);
    else
        numertest_->setValue(i);
    cleancaptions();
    Taktest->setEnabled(true);
    Nietest->setEnabled(true);
    ImageTest2->hide();
    ImageTest2->clear();
    ImageTest2->setProperty("picture", QVariant());
}

void ExamPage::kolorprzycisku(const QString& code) {
    static const QStringList codes{QStringLiteral("T"), QStringLiteral("N"), QStringLiteral("A"),
                                   QStringLiteral("B"), QStringLiteral("C")};
    if (!code.isEmpty() && !codes.contains(code))
        return;
    const PictureButton* marked = code == u"T"   ? Taktest
                                  : code == u"N" ? Nietest
                                  : code == u"A" ? Atest
                                  : code == u"B" ? Btest
                                  : code == u"C" ? Ctest
                                                 : nullptr;
    for (PictureButton* b : {Taktest, Nietest, Atest, Btest, Ctest}) {
        b->setColor(b == marked ? look::lightYellow : look::skyBlue);
        b->setAccessibleDescription(b == marked ? QStringLiteral("zaznaczona") : QString());
    }
}
