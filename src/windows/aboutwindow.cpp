// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/aboutwindow.h"
#include "state/edition.h"

#include "platform/errorhandler.h"
#include "platform/look.h"
#include "platform/widgets/picturebutton.h"
#include "windows/windowart.h"

#include <QLabel>
#include <QPlainTextEdit>

// Puts the notice about the program into a dialog of fixed size, with a background, a second
// picture over it and a read-only text box. The constructor builds the widgets once and takes the
// text from lines(), whose last entry ends with the address defined here. That address is set
// during static initialisation, so lines() must not be called from another static initialiser.
// showPictures() fills both labels, first from the constructor and then from showEvent() at each
// showing.
const QString AboutWindow::siteAddress = edition::siteUrl() + QStringLiteral("/");

AboutWindow::AboutWindow(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::CustomizeWindowHint) {
    setObjectName(QStringLiteral("aboutform"));
    setWindowTitle(QStringLiteral("O programie"));
    setAttribute(Qt::WA_DeleteOnClose, false);
    setFixedSize(688, 380);

    image1_ = new QLabel(this);
    image1_->setObjectName(QStringLiteral("Image1"));
    image1_->setGeometry(rect());

    image2_ = new QLabel(this);
    image2_->setObjectName(QStringLiteral("Image2"));
    // Spans x 336 to 680, while the text box below spans 32 to 441, so the two overlap by 105
    // pixels.
    image2_->setGeometry(336, 50, 344, 257);
    image2_->setAttribute(Qt::WA_TranslucentBackground);
    showPictures();

    memo1_ = new QPlainTextEdit(this);
    memo1_->setObjectName(QStringLiteral("Memo1"));
    memo1_->setGeometry(32, 50, 409, 257);
    memo1_->setFont(look::serif(16));
    memo1_->setReadOnly(true);
    memo1_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    memo1_->setStyleSheet(QStringLiteral(
        "QPlainTextEdit { background: white; color: rgb(70, 70, 200);"
        " border: 1px solid rgb(150, 172, 212); border-radius: 6px; padding: 2px 4px; }"));
    memo1_->setPlainText(lines().join(QLatin1Char('\n')));
    memo1_->raise(); // the picture's empty left part lies under the text

    ok_ = new PictureButton(QStringLiteral("AdvSmoothButton1"), QStringLiteral("OK"), this);
    ok_->setGeometry(304, 329, 89, 35);
    ok_->setFont(look::serif(16));
    ok_->setColor(look::skyBlue);
    connect(ok_, &PictureButton::clicked, this, guarded([this] { accept(); }));

    windowart::centreOnScreen(this);
}

// The pictures in the pixels of the window's screen, not stretched: above a scale of 1 from the
// pictures drawn for twice the scale.
void AboutWindow::showPictures() {
    const qreal ratio = devicePixelRatioF();
    // The two pictures are set together, so the first one answers for both. A label without a
    // picture gives a null pixmap whose ratio is 1, so at a scale of 1 the null test is what lets
    // the first call through.
    if (image1_->pixmap().devicePixelRatio() == ratio && !image1_->pixmap().isNull())
        return;
    image1_->setPixmap(windowart::aboutBackground(size(), ratio));
    image2_->setPixmap(windowart::aboutPicture(ratio));
}

// The dialog outlives its closing and may reappear on a screen of another scale, so the pictures
// are checked before each showing.
void AboutWindow::showEvent(QShowEvent* event) {
    showPictures();
    QDialog::showEvent(event);
}

QStringList AboutWindow::lines() {
    return {
        QStringLiteral("Kelvana 2013 kat. C"),
        QStringLiteral("v. 2.0"),
        QString(),
        QStringLiteral("© Autorzy programu Kelvana. Wszelkie prawa zastrzeżone."),
        QStringLiteral("Program do nauki teorii na prawo jazdy."),
        QStringLiteral(
            "Przykładowe pytania napisali autorzy; nie pochodzą z urzędowej bazy pytań."),
        QStringLiteral("Strony z przepisami to materiał do nauki, nie tekst prawny."),
        QStringLiteral("Bez gwarancji, na własną odpowiedzialność."),
        QStringLiteral("www: ") + siteAddress,
    };
}
