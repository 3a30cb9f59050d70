// SPDX-License-Identifier: GPL-3.0-or-later
// Moving through the bank: previous, next and a typed number; the current question number.
#include "bank/questionbank.h"
#include "learn/learnpage.h"
#include "platform/errors.h"
#include "platform/timer.h"
#include "platform/widgets/answerkeys.h"
#include "platform/widgets/picturebutton.h"
#include "state/userstore.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSpinBox>

// The current number is set here only: with the number field, and then or before the holder.
void LearnPage::takeNumber(int n) {
    pytanie_ = n;
    numeredit->setText(QString::number(pytanie_));
}

void LearnPage::moveHolder() {
    numer_->setValue(pytanie_);
}

void LearnPage::followHolder() {
    takeNumber(numer_->value());
}

void LearnPage::showQuestion(int n) {
    takeNumber(n);
    moveHolder();
}

int LearnPage::lastQuestion() const {
    const QString stored =
        services_.store.readini(UserStore::statsFile(state_.kategoria), QStringLiteral("last"),
                                QStringLiteral("pytanie"), QStringLiteral("1"));
    try {
        return StrToInt(stored);
    } catch (const ConvertError&) {
        return 1;
    }
}

int LearnPage::navigationTotal() const {
    // The fixed numbering leaves the totals of A, D and T open: there the next button goes up
    // to the highest number.
    const bank::Numbering numbering = bank::numbering();
    if (numbering.own || state_.kategoria == u"B" || state_.kategoria == u"C")
        return numbering.total(state_.kategoria);
    return numbering.highest();
}

void LearnPage::AdvSmoothButton29Click() {
    AdvSmoothButton29->setEnabled(false);
    Timer5->start();
    if (numer_->value() <= 1)
        return;
    takeNumber(pytanie_ - 1);
    moveHolder();
}

void LearnPage::AdvSmoothButton30Click() {
    AdvSmoothButton30->setEnabled(false);
    Timer5->start();
    if (numer_->value() >= navigationTotal())
        return;
    takeNumber(pytanie_ + 1);
    moveHolder();
}

void LearnPage::Timer5Timer() {
    Timer5->stop();
    AdvSmoothButton30->setEnabled(true);
    AdvSmoothButton29->setEnabled(true);
}

void LearnPage::numeditEnter() {
    // Categories without a total (A, D and T in the fixed numbering) take no typed numbers.
    if (!bank::numbering().own && state_.kategoria != u"B" && state_.kategoria != u"C")
        return;
    const int total = navigationTotal();
    const QString typed = numeredit->text();
    const int n = typed.isEmpty() ? 0 : typed.toInt();
    if (n >= 1 && n <= total) {
        // The field keeps the number as typed.
        numer_->setValue(n);
        pytanie_ = numer_->value();
        state_.canadd = true;
    } else if (n > total) {
        takeNumber(total);
        moveHolder();
        state_.canadd = true;
    }
}

void LearnPage::numeditClick() {
    // The hint explains the field once; after the first click it is not shown again.
    numeredit->setToolTip(QString());
}

bool LearnPage::eventFilter(QObject* watched, QEvent* event) {
    if (watched == numeredit && event->type() == QEvent::MouseButtonPress)
        numeditClick();
    // The number field takes digits and Enter; the arrows stay the page's previous and next
    // question (a line edit would claim them before the page's shortcuts).
    if (watched == numeredit && event->type() == QEvent::ShortcutOverride) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if ((key->key() == Qt::Key_Left || key->key() == Qt::Key_Right) && answerkeys::plain(key)) {
            event->ignore();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}
