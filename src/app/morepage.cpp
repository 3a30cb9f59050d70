// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/morepage.h"

#include "app/mainwindow.h"
#include "catalogue/bankchoice.h"
#include "platform/artwork.h"
#include "platform/errorhandler.h"
#include "platform/look.h"
#include "platform/widgets/picturebutton.h"
#include "state/userstore.h"
#include "windows/questionbankwindow.h"

MorePage::MorePage(MainWindow& window, QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("TabSheet11"));
    struct Item {
        const char* name;
        const char* caption;
        artwork::MoreIcon icon;
        PictureButton** slot;
        void (MainWindow::*handler)();
    };
    const Item items[] = {
        {"statystykibutton", "Statystyki", artwork::MoreIcon::Statistics, &statystykibutton,
         &MainWindow::statystykibuttonClick},
        {"AdvSmoothButton74", "Aktualizacje", artwork::MoreIcon::Updates, &AdvSmoothButton74,
         &MainWindow::AdvSmoothButton74Click},
        {"AdvSmoothButton75", "O programie", artwork::MoreIcon::About, &AdvSmoothButton75,
         &MainWindow::AdvSmoothButton75Click},
    };
    int x = 188;
    for (const Item& item : items) {
        auto* button = new PictureButton(QString::fromLatin1(item.name),
                                         QString::fromUtf8(item.caption), this);
        button->setPicture([icon = item.icon] { return artwork::moreIcon(icon); });
        button->setFont(look::serif(16, true));
        button->setGeometry(x, 244, 160, 160);
        connect(button, &PictureButton::clicked, this,
                guarded([&window, handler = item.handler] { (window.*handler)(); }));
        *item.slot = button;
        x += 200;
    }
    // "Baza pytań": importing the official catalogue and choosing the bank; under the middle one.
    bazapytanbutton =
        new PictureButton(QStringLiteral("bazapytanbutton"), QStringLiteral("Baza pytań"), this);
    bazapytanbutton->setPicture([] { return artwork::moreIcon(artwork::MoreIcon::Bank); });
    bazapytanbutton->setFont(look::serif(16, true));
    bazapytanbutton->setGeometry(388, 444, 160, 160);
    connect(bazapytanbutton, &PictureButton::clicked, this,
            guarded([this, &window] { bazapytanbuttonClick(window); }));
}

void MorePage::bazapytanbuttonClick(MainWindow& window) {
    if (!bazaform)
        bazaform =
            new QuestionBankWindow(window.services().dialogs, window.services().store.folder(),
                                   catalogue::importedBanksFolder(), this);
    bazaform->refresh();
    bazaform->show();
    bazaform->raise();
}
