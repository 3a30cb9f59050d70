// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Pages of the page host, numbered as their tab sheets (TabSheet1 .. TabSheet11).
enum class Page {
    Category = 1,
    Learn = 2,
    CodeViewer = 3,
    CodeMenu = 4,
    Exam = 5,
    Statistics = 6,
    SignMenu = 7,
    SignViewer = 8,
    VehicleMenu = 9,
    VehicleViewer = 10,
    More = 11,
};

// The narrow interface through which a page reaches beyond itself: switching pages, the left
// menu's highlight and the auxiliary windows. The main window implements it.
class Shell {
public:
    virtual ~Shell() = default;
    virtual void showPage(Page page) = 0;
    virtual Page activePage() const = 0;
    // The left menu's highlight moves to the button that shows `page`.
    virtual void highlightMenu(Page page) = 0;
    // The exam rules, shown without waiting.
    virtual void showHelpWindow() = 0;
    // Flashes the right/wrong picture for a moment, without waiting.
    virtual void showMessageWindow(bool right) = 0;
};
