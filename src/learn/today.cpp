// SPDX-License-Identifier: GPL-3.0-or-later
// What a check tells the learner in words and marks, the question memory shown beside the
// number and the position bar, and "Na dziś": the questions due today, then new ones.
#include "learn/feedback.h"
#include "learn/learnpage.h"
#include "platform/accessibility.h"
#include "platform/clock.h"
#include "platform/dialogs.h"
#include "platform/errorhandler.h"
#include "platform/look.h"
#include "platform/widgets/picturebutton.h"
#include "platform/widgets/progressbar.h"
#include "state/edition.h"
#include "state/practice.h"
#include "state/userstore.h"

#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QSpinBox>
#include <cmath>

namespace {
// Tells the learner how a check went, shows what the question memory holds, and serves the day's
// queue of questions. One button both starts the queue and steps through it: the first press fills
// today_, each step shows the entry at todayAt_ and advances it, and the press after the last
// entry ends the run. todayRunning_ tells the other methods whether that queue is in force.
// showMemory() is the common redraw, reached from the presenter, after a recorded answer and at
// each change of the queue.
const QColor rightText{11, 110, 30}; // dark green, 6:1 and more on the page's light ground
const QColor wrongText{176, 0, 26};  // dark red
} // namespace

// The progress bar is moved here, so it must have been created before this runs. It ends at x =
// 512 + 236 = 748, which leaves 6 pixels before the label at 754.
void LearnPage::buildToday() {
    // The progress bar makes room for the known share on its right.
    AdvSmoothProgressBar1->setGeometry(512, 94, 236, 22);
    opanowanelabel = new QLabel(this);
    opanowanelabel->setObjectName(QStringLiteral("opanowanelabel"));
    opanowanelabel->setFont(look::serif(13, true));
    opanowanelabel->setGeometry(754, 92, 166, 26);
    opanowanelabel->setToolTip(QStringLiteral(
        "Pytania kategorii, które pamiętasz z prawdopodobieństwem co najmniej 90 %"));

    // Beside the heading of the number group.
    stanlabel = new QLabel(this);
    stanlabel->setObjectName(QStringLiteral("stanlabel"));
    stanlabel->setFont(look::serif(12));
    stanlabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    stanlabel->setGeometry(622, 4, 296, 22);

    nadzisbutton =
        new PictureButton(QStringLiteral("nadzisbutton"), QStringLiteral("Na dziś"), this);
    nadzisbutton->setFont(look::serif(14, true));
    nadzisbutton->setOnPage(true);
    nadzisbutton->setColor(look::lightYellow);
    nadzisbutton->setGeometry(776, 292, 96, 34);
    nadzisbutton->setToolTip(QStringLiteral(
        "Pytania do powtórki na dziś (najpierw te, które najłatwiej zapomnieć), potem nowe"));
    connect(nadzisbutton, &PictureButton::clicked, this, guarded([this] { nadzisbuttonClick(); }));

    nadzislimit = new QLineEdit(QString::number(memory::defaultDailyNew), this);
    nadzislimit->setObjectName(QStringLiteral("nadzislimit"));
    nadzislimit->setMaxLength(3);
    nadzislimit->setAlignment(Qt::AlignCenter);
    // Accepts 1 to 999 without a leading zero, so neither "0" nor "05" can be entered.
    nadzislimit->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("[1-9][0-9]{0,2}")), nadzislimit));
    nadzislimit->setFont(look::serif(13));
    nadzislimit->setGeometry(876, 292, 44, 34);
    nadzislimit->setToolTip(
        QStringLiteral("Nowych pytań dziennie w trybie „Na dziś” (Enter zapisuje)"));
    nadzislimit->setAccessibleName(QStringLiteral("Nowych pytań dziennie"));
    connect(nadzislimit, &QLineEdit::editingFinished, this, guarded([this] {
                const int count = nadzislimit->text().toInt();
                // Empty text converts to 0 and is not stored, and without a category there is no
                // memory to store the limit in.
                if (state_.kategoria.isEmpty() || count < 1)
                    return;
                // Editing can finish more than once with the same text, on Enter and again when
                // the focus leaves, so only a changed number is written.
                if (memory_.get(services_.store, state_.kategoria).dailyNew() != count)
                    memory_.setDailyNew(services_.store, state_.kategoria, count);
            }));
}

void LearnPage::showResult(bool right) {
    const QString text = feedback::resultText(right, state_.prawodp, state_.powtorkatrwa);
    QPalette palette = odplabel->palette();
    palette.setColor(QPalette::WindowText, right ? rightText : wrongText);
    odplabel->setPalette(palette);
    odplabel->setText(text);
    odplabel->setAccessibleName(text);
    accessibility::nameChanged(odplabel);

    const struct {
        PictureButton* button;
        const char* code;
    } answers[] = {{AdvSmoothButton32, "T"},
                   {AdvSmoothButton33, "N"},
                   {AdvSmoothButton34, "A"},
                   {AdvSmoothButton35, "B"},
                   {AdvSmoothButton36, "C"}};
    for (const auto& a : answers) {
        // Only the chosen answer gets a mark; the other four are cleared, so a second try leaves
        // nothing from the first. With "B" chosen wrongly, AdvSmoothButton35 is marked as wrong
        // and the correct button stays unmarked.
        if (state_.wybranaodp == QLatin1String(a.code))
            feedback::setMark(a.button, right);
        else
            feedback::clearMark(a.button);
    }
}

void LearnPage::clearResult() {
    odplabel->clear();
    odplabel->setAccessibleName(QString());
    for (PictureButton* b : {AdvSmoothButton32, AdvSmoothButton33, AdvSmoothButton34,
                             AdvSmoothButton35, AdvSmoothButton36})
        feedback::clearMark(b);
}

void LearnPage::recordReview(int n, bool right) {
    // The answer is recorded before the labels are redrawn, so that the redraw comes after the
    // write.
    memory::recordAnswer(services_.store, state_.kategoria, n, right, services_.clock.dateTime());
    if (todayRunning_)
        ++todayReviews_;
    showMemory(n);
}

// Safe to call repeatedly: each label is touched only when its words differ from those already
// there. With n = 0 the question's own state is left empty, while the category's share is still
// worked out.
void LearnPage::showMemory(int n) {
    if (state_.kategoria.isEmpty())
        return;
    const memory::Memory& memory = memory_.get(services_.store, state_.kategoria);
    const QDateTime now = services_.clock.dateTime();
    QString state = n > 0 ? memory::stateText(memory.find(n), now) : QString();
    // todayAt_ has already moved past the question being shown, so it serves as a position counted
    // from 1: the first of 12 reads "Na dziś 1 z 12".
    if (todayRunning_ && !today_.empty())
        state = QStringLiteral("Na dziś %1 z %2 · ").arg(todayAt_).arg(today_.size()) + state;
    if (stanlabel->text() != state) {
        stanlabel->setText(state);
        stanlabel->setAccessibleName(state);
        accessibility::nameChanged(stanlabel);
    }

    // If the total cannot be read it stays 0, and the percentage below becomes 0 instead of
    // dividing by zero.
    int total = 0;
    try {
        total = bank::categoryTotal(state_.kategoria);
    } catch (...) {
    }
    const int known = practice::knownCount(memory, now, total);
    // Rounded down, so 100 % is not shown early: 899 of 900 is 99.89 and gives 99.
    const int percent = total > 0 ? int(std::floor(100.0 * known / total)) : 0;
    const QString words = QStringLiteral("Opanowane %1 z %2 pytań kategorii (%3 %)")
                              .arg(known)
                              .arg(total)
                              .arg(percent);
    // The full wording is compared, not the visible percentage, since the counts can change while
    // the percentage does not: 90 and 91 of 2000 both show 4 %.
    if (opanowanelabel->accessibleName() != words) {
        opanowanelabel->setText(QStringLiteral("Opanowane: %1 %").arg(percent));
        opanowanelabel->setAccessibleName(words);
        accessibility::nameChanged(opanowanelabel);
    }
    // A number being typed is not overwritten by a redraw; once the focus is elsewhere, the field
    // returns to the stored limit.
    if (!nadzislimit->hasFocus())
        nadzislimit->setText(QString::number(memory.dailyNew()));
}

void LearnPage::nadzisbuttonClick() {
    if (!todayRunning_) {
        // The run cannot start during the repetition, which uses the same number holder;
        // powtorka() keeps the same rule from its side by ending this run.
        if (state_.powtorkatrwa) {
            services_.dialogs.information(
                edition::title,
                QStringLiteral("Tryb „Na dziś” nie działa podczas powtórki pytań z listy."));
            return;
        }
        const memory::Memory& memory = memory_.get(services_.store, state_.kategoria);
        const QDateTime now = services_.clock.dateTime();
        // The queue is built once, at the start. Answers given or a new daily limit set during the
        // run do not change it.
        today_ = practice::todayQueue(
            memory, now, practice::newQuestionOrder(practice::layoutOf(state_.kategoria)));
        todayAt_ = 0;
        todayReviews_ = 0;
        // Returns before todayRunning_ is set, so the button keeps its starting look and the next
        // press builds the queue afresh.
        if (today_.empty()) {
            services_.dialogs.information(
                edition::title,
                QStringLiteral("Na dziś nie ma nic do zrobienia: żadne pytanie nie czeka na "
                               "powtórkę, a dzisiejsze nowe pytania już były."));
            return;
        }
        // There is no return after the start: the same press goes on to show the first question.
        todayRunning_ = true;
        nadzisbutton->setText(QStringLiteral("Dalej"));
        nadzisbutton->setStatusCaption(QStringLiteral("!"));
        nadzisbutton->setStatusColor(look::red);
        nadzisbutton->setStatusVisible(true);
        nadzisbutton->setToolTip(QStringLiteral("Następne pytanie na dziś"));
    }
    // With three questions, presses one to three show them and the fourth comes here. The size is
    // read first because endToday() empties the queue.
    if (todayAt_ >= today_.size()) {
        const int done = int(today_.size());
        endToday();
        services_.dialogs.information(
            edition::title,
            QStringLiteral("Na dziś zrobione. Przerobione pytania: %1.\nKolejne jutro.").arg(done));
        return;
    }
    showTodayStep();
}

void LearnPage::showTodayStep() {
    // The caller must have checked that an entry is left. The index advances before the holder
    // moves, because the presenter may call showMemory() during setValue() and needs the new
    // position.
    const int n = today_[todayAt_++];
    numer_->setValue(n);
    followHolder();
    // Needed when the queued question is already on the page: the holder's value does not change,
    // the presenter does not run, and the position would otherwise stay at the previous step.
    showMemory(pytanie_);
}

// Does nothing when no run is active, so powtorka() can call it without asking.
void LearnPage::endToday() {
    if (!todayRunning_)
        return;
    // Cleared before the redraw at the end, which then drops the "Na dziś" position and leaves
    // just the question's state.
    todayRunning_ = false;
    today_.clear();
    todayAt_ = 0;
    nadzisbutton->setText(QStringLiteral("Na dziś"));
    nadzisbutton->setStatusVisible(false);
    nadzisbutton->setToolTip(QStringLiteral(
        "Pytania do powtórki na dziś (najpierw te, które najłatwiej zapomnieć), potem nowe"));
    showMemory(numer_->value());
}

void LearnPage::noteToday() {
    // Without a category there is no history to write to, as when the program ends before one was
    // chosen.
    if (state_.kategoria.isEmpty())
        return;
    practice::noteToday(services_.store, state_.kategoria,
                        memory_.get(services_.store, state_.kategoria), services_.clock.dateTime());
}
