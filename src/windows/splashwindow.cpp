// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/splashwindow.h"

#include "platform/look.h"
#include "platform/timer.h"
#include "state/edition.h"
#include "windows/windowart.h"

#include <QBitmap>
#include <QLabel>
#include <algorithm>

SplashWindow::SplashWindow(Clock& clock, QWidget* parent, int intervalMs)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint) {
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(edition::title);
    setAttribute(Qt::WA_DeleteOnClose, false);
    setFixedSize(751, 462);

    label1_ = new QLabel(QStringLiteral("kategoria C"), this);
    label1_->setObjectName(QStringLiteral("Label1"));
    label1_->setFont(look::serif(24));
    label1_->setAttribute(Qt::WA_TranslucentBackground);
    label1_->setAutoFillBackground(false);
    QPalette palette = label1_->palette();
    palette.setColor(QPalette::WindowText, look::maroon);
    label1_->setPalette(palette);
    label1_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // 120 x 29, wider when the serif face in use needs it.
    label1_->setGeometry(376, 280, std::max(120, label1_->sizeHint().width()), 29);

    const QImage art = windowart::splash();
    image1_ = new QLabel(this);
    image1_->setObjectName(QStringLiteral("Image1"));
    image1_->setGeometry(rect());
    image1_->setScaledContents(true);
    image1_->setPixmap(QPixmap::fromImage(art));

    // Pixels of the key colour are see-through: the mask keeps everything else. (Through
    // QBitmap::fromImage, MaskInColor is the polarity that cuts the key pixels away; the window
    // test checks it against the picture.)
    const QImage stretched =
        art.size() == size() ? art
                             : art.scaled(size(), Qt::IgnoreAspectRatio, Qt::FastTransformation);
    setMask(QBitmap::fromImage(
        stretched.createMaskFromColor(windowart::splashKey.rgb(), Qt::MaskInColor)));
    label1_->raise();

    timer1_ = new Timer(clock, QStringLiteral("Timer1"), intervalMs, this);
    timer1_->setHandler([this] { timer1Timer(); });

    windowart::centreOnScreen(this);
    setWindowModality(Qt::ApplicationModal);
    show();
    timer1_->start();
}

void SplashWindow::timer1Timer() {
    timer1_->stop();
    done(0);
}
