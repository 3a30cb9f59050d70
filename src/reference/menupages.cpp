// SPDX-License-Identifier: GPL-3.0-or-later
#include "reference/menupages.h"

#include "platform/look.h"
#include "platform/widgets/hoverlabel.h"
#include "platform/widgets/picturebutton.h"
#include "reference/referenceart.h"

#include <QLabel>

namespace {

// Connects each button's handlers by member pointers, so the handlers keep their own names.
template <typename PageT> struct Handlers {
    // Passed to wire() to pick the button, so it has to agree with the handlers in the same row:
    // they carry their own number into open() and showHoverText().
    int number;
    void (PageT::*click)();
    void (PageT::*enter)();
    void (PageT::*leave)();
};

} // namespace

// The base constructor has already made the buttons, which wire() looks up by name.
// AdvSmoothLabel1 is the same object as the base class's label_: the enter handlers write to it
// through label_, the leave handler through this member.
SignMenuPage::SignMenuPage(Shell& shell, const ReferenceViewers& viewers, QWidget* parent)
    : ReferenceMenuPage(QStringLiteral("TabSheet7"), QStringLiteral("Znaki drogowe"),
                        reference::signButtons(), shell, viewers, parent) {
    AdvSmoothLabel1 = addHoverLabel(QStringLiteral("AdvSmoothLabel1"), reference::signLabelAtRest,
                                    QRect(288, 472, 361, 50));
    using P = SignMenuPage;
    // Row 3, for example, makes a click on button 3 call AdvSmoothButton3Click(), hence open(3),
    // and the mouse entering it call showHoverText(3). The numbers have to be among
    // reference::signButtons(), or the lookup in entry() throws.
    const Handlers<P> handlers[] = {
        {1, &P::AdvSmoothButton1Click, &P::AdvSmoothButton1MouseEnter,
         &P::AdvSmoothButton1MouseLeave},
        {2, &P::AdvSmoothButton2Click, &P::AdvSmoothButton2MouseEnter,
         &P::AdvSmoothButton1MouseLeave},
        {3, &P::AdvSmoothButton3Click, &P::AdvSmoothButton3MouseEnter,
         &P::AdvSmoothButton1MouseLeave},
        {4, &P::AdvSmoothButton4Click, &P::AdvSmoothButton4MouseEnter,
         &P::AdvSmoothButton1MouseLeave},
        {5, &P::AdvSmoothButton5Click, &P::AdvSmoothButton5MouseEnter,
         &P::AdvSmoothButton1MouseLeave},
        {6, &P::AdvSmoothButton6Click, &P::AdvSmoothButton6MouseEnter,
         &P::AdvSmoothButton1MouseLeave},
        {7, &P::AdvSmoothButton7Click, &P::AdvSmoothButton7MouseEnter,
         &P::AdvSmoothButton1MouseLeave},
        {8, &P::AdvSmoothButton8Click, &P::AdvSmoothButton8MouseEnter,
         &P::AdvSmoothButton1MouseLeave},
        {9, &P::AdvSmoothButton9Click, &P::AdvSmoothButton9MouseEnter,
         &P::AdvSmoothButton1MouseLeave},
        {10, &P::AdvSmoothButton10Click, &P::AdvSmoothButton10MouseEnter,
         &P::AdvSmoothButton1MouseLeave},
    };
    // Each lambda copies its member pointer, because the handlers array is gone once the
    // constructor returns, long before the first click. The call goes through this, so the page
    // has to be alive; the connection and the event filter both end with it.
    for (const auto& h : handlers)
        wire(
            h.number, [this, f = h.click] { (this->*f)(); }, [this, f = h.enter] { (this->*f)(); },
            [this, f = h.leave] { (this->*f)(); });
}

// Puts back the same text that addHoverLabel() was given at rest, so it was among the texts
// measured when the font size was chosen.
void SignMenuPage::AdvSmoothButton1MouseLeave() {
    AdvSmoothLabel1->setText(reference::signLabelAtRest);
}

// Built in the same order as the sign page: buttons, label, then wiring. The label is 409 wide, so
// its font is chosen for texts up to 393 px.
VehicleMenuPage::VehicleMenuPage(Shell& shell, const ReferenceViewers& viewers, QWidget* parent)
    : ReferenceMenuPage(QStringLiteral("TabSheet9"), QStringLiteral("Budowa pojazdów"),
                        reference::vehicleButtons(), shell, viewers, parent) {
    AdvSmoothLabel2 = addHoverLabel(QStringLiteral("AdvSmoothLabel2"),
                                    reference::vehicleLabelAtRest, QRect(264, 464, 409, 50));
    using P = VehicleMenuPage;
    // Unlike the sign page, each row names its own leave handler, so one button's can be changed
    // without touching the rest.
    const Handlers<P> handlers[] = {
        {11, &P::AdvSmoothButton11Click, &P::AdvSmoothButton11MouseEnter,
         &P::AdvSmoothButton11MouseLeave},
        {12, &P::AdvSmoothButton12Click, &P::AdvSmoothButton12MouseEnter,
         &P::AdvSmoothButton12MouseLeave},
        {13, &P::AdvSmoothButton13Click, &P::AdvSmoothButton13MouseEnter,
         &P::AdvSmoothButton13MouseLeave},
        {14, &P::AdvSmoothButton14Click, &P::AdvSmoothButton14MouseEnter,
         &P::AdvSmoothButton14MouseLeave},
        {15, &P::AdvSmoothButton15Click, &P::AdvSmoothButton15MouseEnter,
         &P::AdvSmoothButton15MouseLeave},
        {16, &P::AdvSmoothButton16Click, &P::AdvSmoothButton16MouseEnter,
         &P::AdvSmoothButton16MouseLeave},
    };
    // The member pointers are copied here too, as this array is also local to the constructor.
    for (const auto& h : handlers)
        wire(
            h.number, [this, f = h.click] { (this->*f)(); }, [this, f = h.enter] { (this->*f)(); },
            [this, f = h.leave] { (this->*f)(); });
}

// Works on the label that showHoverText() writes to, so leaving a button undoes what entering it
// showed.
void VehicleMenuPage::restLabel() {
    AdvSmoothLabel2->setText(reference::vehicleLabelAtRest);
}

// No enter or leave handlers are passed, so wire() installs no event filter and hover_ stays
// empty. That matters because this page never calls addHoverLabel(): showHoverText() would meet a
// null label_. The buttons still have the tooltips set by the base constructor.
CodeMenuPage::CodeMenuPage(Shell& shell, const ReferenceViewers& viewers, QWidget* parent)
    : ReferenceMenuPage(QStringLiteral("TabSheet4"), QStringLiteral("Kodeks i przepisy"),
                        reference::codeButtons(), shell, viewers, parent) {
    wire(17, [this] { AdvSmoothButton17Click(); });
    wire(18, [this] { AdvSmoothButton18Click(); });
    wire(19, [this] { AdvSmoothButton19Click(); });
    wire(20, [this] { AdvSmoothButton20Click(); });
    wire(21, [this] { AdvSmoothButton21Click(); });

    // "Kierowanie ruchem" has its picture right of its caption: the button draws one picture
    // made of both.
    PictureButton* traffic = button(18);
    traffic->setPictureLayout(PictureButton::PictureLayout::Only);
    // Replaces the picture set by the base constructor. The button's text, font and size are read
    // once, here, so this has to follow the base constructor, and a later change to any of them
    // needs a new picture. The picture is given an area 12 px narrower and 8 px lower than the
    // button.
    traffic->setPicture(referenceart::captionBesidePicture(traffic->text(), traffic->font(),
                                                           referenceart::buttonPicture(18),
                                                           traffic->size() - QSize(12, 8)));

    // The note tells the learner that these pages are study material and not the legal text, and
    // that the regulations in force decide in case of doubt.
    auto* note = new QLabel(
        QStringLiteral("Strony tej części są materiałem do nauki, opracowanym na podstawie "
                       "przepisów. Nie są tekstem prawnym: w razie wątpliwości rozstrzygają "
                       "aktualne przepisy ogłoszone w Dzienniku Ustaw."),
        this);
    note->setObjectName(QStringLiteral("uwaga"));
    // Without wrapping, the three sentences would run on past the fixed width of 665 px.
    note->setWordWrap(true);
    note->setFont(look::serif(13));
    note->setGeometry(128, 440, 665, 60);
    QPalette palette = note->palette();
    palette.setColor(QPalette::WindowText, QColor(60, 70, 90));
    note->setPalette(palette);
}

ReferencePages::ReferencePages(Shell& shell) {
    // The viewers come before the menus because each menu page keeps its own copy of this struct,
    // taken in its constructor. A viewer assigned afterwards would not reach the menus, and their
    // clicks would go on using the old pointer.
    viewers.code = new ViewerPage(QStringLiteral("TabSheet3"), QStringLiteral("WebBrowser3"));
    viewers.sign = new ViewerPage(QStringLiteral("TabSheet8"), QStringLiteral("WebBrowser1"));
    viewers.vehicle = new ViewerPage(QStringLiteral("TabSheet10"), QStringLiteral("WebBrowser2"));
    codeMenu = new CodeMenuPage(shell, viewers);
    signMenu = new SignMenuPage(shell, viewers);
    vehicleMenu = new VehicleMenuPage(shell, viewers);
}

QWidget* ReferencePages::page(Page page) const {
    switch (page) {
    case Page::CodeViewer:
        return viewers.code;
    case Page::CodeMenu:
        return codeMenu;
    case Page::SignMenu:
        return signMenu;
    case Page::SignViewer:
        return viewers.sign;
    case Page::VehicleMenu:
        return vehicleMenu;
    case Page::VehicleViewer:
        return viewers.vehicle;
    // This also takes in any value added to Page later, so a new reference page needs a case of
    // its own. Callers have to test the result before using it.
    default:
        return nullptr;
    }
}
