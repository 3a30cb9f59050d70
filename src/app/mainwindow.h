// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "state/programstate.h"
#include "state/services.h"
#include "state/shell.h"

#include <QWidget>
#include <array>
#include <memory>
#include <optional>

class QLabel;
class QStackedWidget;
class PictureButton;
class CategoryPage;
class LearnPage;
class ExamPage;
class MorePage;
class UpdateWindow;
class AboutWindow;
class HelpWindow;
class MessageWindow;
class StartupUpdateCheck;
struct ReferencePages;
class StatsPage;
class ExamReport;

// The one main window: frameless and maximised, a fixed-size content panel centred over a
// background picture, a left menu and a page host whose tabs are never shown.
class MainWindow : public QWidget, public Shell {
    Q_OBJECT
public:
    // Built when the splash has closed (app/startup.h).
    explicit MainWindow(Services services, QWidget* parent = nullptr);
    ~MainWindow() override;

    ProgramState& state() { return state_; }
    const Services& services() const { return services_; }

    // Shell
    void showPage(Page page) override;
    Page activePage() const override;
    void highlightMenu(Page page) override;
    void showHelpWindow() override;
    void showMessageWindow(bool right) override;

    // The learner chose category `code` ("A", "B", "C", "D" or "T") on the category page, for
    // the rest of the run.
    void categoryChosen(const QString& code);

    // Left menu.
    void menubuttonscolor();
    void highlight(PictureButton* button);
    void showLeftMenu();
    void AdvSmoothButton31Click(); // Nauka testów
    void AdvSmoothButton37Click(); // Wylosuj test
    void AdvSmoothButton38Click(); // Kodeks i przepisy
    void AdvSmoothButton39Click(); // Budowa pojazdów
    void AdvSmoothButton40Click(); // Znaki drogowe
    void AdvSmoothButton41Click(); // Zmień kategorię
    void AdvSmoothButton79Click(); // Więcej

    // More page.
    void statystykibuttonClick();
    void AdvSmoothButton74Click(); // Aktualizacje
    void AdvSmoothButton75Click(); // O programie

    void closebuttonClick();
    void minimizebuttonClick();
    void FormResize();
    void savebox();

    // The pages other than the category page are built right after its first paint; these
    // build them at once when they are needed sooner.
    void ensurePages();
    bool pagesBuilt() const;
    LearnPage& learnPage();
    ExamPage& examPage();
    PictureButton* menuButton(int index) const { return menu_[index]; }

Q_SIGNALS:
    // The close button, or closing the window by the system, ends the program at once.
    void terminateRequested();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override; // FormCloseQuery

private:
    void buildShell();
    void buildLeftMenu();
    void buildPages();
    void arrangeShell(bool menuAbove);
    // Shows or hides the left menu, and places the panel for it.
    void setMenuShown(bool shown);
    void resetFlags();
    // Creates the update window, whose own check starts with it, and starts the start-up check.
    void startUpdateChecks();

    Services services_;
    ProgramState state_;

    QLabel* mainbackgroundimg = nullptr;
    QWidget* mainpanel = nullptr;
    QWidget* leftpanel = nullptr;
    QStackedWidget* PageControl1 = nullptr;
    PictureButton* minimizebutton = nullptr;
    PictureButton* closebutton = nullptr;
    std::array<PictureButton*, 7> menu_{};
    // Whether the menu is a strip above the pages; unset until the shell is first arranged.
    std::optional<bool> menuAbove_;
    PictureButton* AdvSmoothButton31 = nullptr;
    PictureButton* AdvSmoothButton37 = nullptr;
    PictureButton* AdvSmoothButton38 = nullptr;
    PictureButton* AdvSmoothButton39 = nullptr;
    PictureButton* AdvSmoothButton40 = nullptr;
    PictureButton* AdvSmoothButton41 = nullptr;
    PictureButton* AdvSmoothButton79 = nullptr;

    CategoryPage* categoryPage_ = nullptr;
    LearnPage* learnPage_ = nullptr;
    ExamPage* examPage_ = nullptr;
    MorePage* morePage_ = nullptr;
    std::unique_ptr<ReferencePages> reference_;
    StatsPage* statsPage_ = nullptr;
    std::unique_ptr<ExamReport> examReport_;
    StartupUpdateCheck* startupCheck_ = nullptr;

    UpdateWindow* updateform = nullptr;
    AboutWindow* aboutform = nullptr;
    HelpWindow* helpform = nullptr;
    MessageWindow* msgform = nullptr;
};
