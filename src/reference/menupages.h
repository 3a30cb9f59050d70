// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "reference/menupage.h"

// The sign menu page (TabSheet7): ten sign-group buttons and the hover label AdvSmoothLabel1
// ("Wybierz grupę znaków..." at rest). Every group opens in the sign viewer.
class SignMenuPage : public ReferenceMenuPage {
    Q_OBJECT
public:
    SignMenuPage(Shell& shell, const ReferenceViewers& viewers, QWidget* parent = nullptr);

    void AdvSmoothButton1Click() { open(1); }
    void AdvSmoothButton2Click() { open(2); }
    void AdvSmoothButton3Click() { open(3); }
    void AdvSmoothButton4Click() { open(4); }
    void AdvSmoothButton5Click() { open(5); }
    void AdvSmoothButton6Click() { open(6); }
    void AdvSmoothButton7Click() { open(7); }
    void AdvSmoothButton8Click() { open(8); }
    void AdvSmoothButton9Click() { open(9); }
    void AdvSmoothButton10Click() { open(10); }

    void AdvSmoothButton1MouseEnter() { showHoverText(1); }
    void AdvSmoothButton2MouseEnter() { showHoverText(2); }
    void AdvSmoothButton3MouseEnter() { showHoverText(3); }
    void AdvSmoothButton4MouseEnter() { showHoverText(4); }
    void AdvSmoothButton5MouseEnter() { showHoverText(5); }
    void AdvSmoothButton6MouseEnter() { showHoverText(6); }
    void AdvSmoothButton7MouseEnter() { showHoverText(7); }
    void AdvSmoothButton8MouseEnter() { showHoverText(8); }
    void AdvSmoothButton9MouseEnter() { showHoverText(9); }
    void AdvSmoothButton10MouseEnter() { showHoverText(10); }
    // Shared by all ten buttons.
    void AdvSmoothButton1MouseLeave();

private:
    HoverLabel* AdvSmoothLabel1 = nullptr;
};

// The vehicle menu page (TabSheet9): six buttons and the hover label AdvSmoothLabel2
// ("Wybierz pojazd egzaminacyjny" at rest). Every page opens in the vehicle viewer.
class VehicleMenuPage : public ReferenceMenuPage {
    Q_OBJECT
public:
    VehicleMenuPage(Shell& shell, const ReferenceViewers& viewers, QWidget* parent = nullptr);

    void AdvSmoothButton11Click() { open(11); }
    void AdvSmoothButton12Click() { open(12); }
    void AdvSmoothButton13Click() { open(13); }
    void AdvSmoothButton14Click() { open(14); }
    void AdvSmoothButton15Click() { open(15); }
    void AdvSmoothButton16Click() { open(16); }

    void AdvSmoothButton11MouseEnter() { showHoverText(11); }
    void AdvSmoothButton12MouseEnter() { showHoverText(12); }
    void AdvSmoothButton13MouseEnter() { showHoverText(13); }
    void AdvSmoothButton14MouseEnter() { showHoverText(14); }
    void AdvSmoothButton15MouseEnter() { showHoverText(15); }
    void AdvSmoothButton16MouseEnter() { showHoverText(16); }
    // One handler a button, all putting back the text at rest.
    void AdvSmoothButton11MouseLeave() { restLabel(); }
    void AdvSmoothButton12MouseLeave() { restLabel(); }
    void AdvSmoothButton13MouseLeave() { restLabel(); }
    void AdvSmoothButton14MouseLeave() { restLabel(); }
    void AdvSmoothButton15MouseLeave() { restLabel(); }
    void AdvSmoothButton16MouseLeave() { restLabel(); }

private:
    void restLabel();

    HoverLabel* AdvSmoothLabel2 = nullptr;
};

// The code menu page (TabSheet4): five buttons and no hover label. "Dozwolone prędkości" opens
// in the sign viewer, the other four in the code viewer.
class CodeMenuPage : public ReferenceMenuPage {
    Q_OBJECT
public:
    CodeMenuPage(Shell& shell, const ReferenceViewers& viewers, QWidget* parent = nullptr);

    void AdvSmoothButton17Click() { open(17); }
    void AdvSmoothButton18Click() { open(18); }
    void AdvSmoothButton19Click() { open(19); }
    void AdvSmoothButton20Click() { open(20); }
    void AdvSmoothButton21Click() { open(21); }
};

// The six pages of the reference library, made together so that the menus know their viewers.
// The pages have no parent: the page host that receives them owns them.
struct ReferencePages {
    explicit ReferencePages(Shell& shell);

    // TabSheet3, 4, 7, 8, 9 or 10; nullptr for the other pages.
    QWidget* page(Page page) const;

    ReferenceViewers viewers;
    CodeMenuPage* codeMenu = nullptr;
    SignMenuPage* signMenu = nullptr;
    VehicleMenuPage* vehicleMenu = nullptr;
};
