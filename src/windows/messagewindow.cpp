// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/messagewindow.h"

#include "platform/accessibility.h"
#include "platform/look.h"
#include "platform/timer.h"
#include "state/edition.h"
#include "windows/windowart.h"

#include <QEvent>
#include <QLabel>

MessageWindow::MessageWindow(Clock& clock, QWidget* parent)
    // It never takes the keys from the page the learner answers on.
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                          Qt::WindowDoesNotAcceptFocus) {
    setObjectName(QStringLiteral("msgform"));
    setWindowTitle(edition::title);
    setAttribute(Qt::WA_DeleteOnClose, false);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFixedSize(126, 116);
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Qt::white);
    setPalette(palette);
    setWindowOpacity(120.0 / 255);

    imagetak_ = new QLabel(this);
    imagetak_->setObjectName(QStringLiteral("imagetak"));
    imagetak_->setGeometry(8, -8, 105, 105);
    imagetak_->setScaledContents(true);
    imagetak_->setPixmap(windowart::tick());

    imagenie_ = new QLabel(this);
    imagenie_->setObjectName(QStringLiteral("imagenie"));
    imagenie_->setGeometry(32, 24, 73, 73);
    imagenie_->setScaledContents(true);
    imagenie_->setPixmap(windowart::cross());
    imagetak_->setAccessibleName(QStringLiteral("Odpowiedź prawidłowa"));
    imagenie_->setAccessibleName(QStringLiteral("Odpowiedź błędna"));

    verdict_ = new QLabel(this);
    verdict_->setObjectName(QStringLiteral("verdict"));
    verdict_->setGeometry(0, 94, 126, 22);
    verdict_->setAlignment(Qt::AlignCenter);
    verdict_->setFont(look::sans(15, true));

    timer1_ = new Timer(clock, QStringLiteral("Timer1"), 800, this);
    timer1_->setHandler([this] { timer1Timer(); });

    // A screen reader reads the verdict out when the window appears, as the eye sees it.
    accessibility::showAsNotification(this);
    windowart::centreOnScreen(this);
}

void MessageWindow::showResult(bool right) {
    imagetak_->setVisible(right);
    imagenie_->setVisible(!right);
    verdict_->setText(right ? QStringLiteral("Dobrze!") : QStringLiteral("Źle!"));
    QPalette palette = verdict_->palette();
    // Dark enough to read through the window's translucency; a wrong answer is never green.
    palette.setColor(QPalette::WindowText, right ? QColor(0, 90, 0) : QColor(170, 0, 0));
    verdict_->setPalette(palette);
    setAccessibleName(verdict_->text());
    setAccessibleDescription((right ? imagetak_ : imagenie_)->accessibleName());
    show();
    raise();
}

bool MessageWindow::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate)
        timer1_->start(); // does not restart a running period
    return QWidget::event(event);
}

void MessageWindow::showEvent(QShowEvent* event) {
    // Activation is not delivered on every platform (nor for a window shown without
    // activating); showing starts the same period.
    timer1_->start();
    QWidget::showEvent(event);
}

void MessageWindow::timer1Timer() {
    timer1_->stop();
    close();
}
