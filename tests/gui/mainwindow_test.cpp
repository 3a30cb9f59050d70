// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/centring.h"
#include "app/screenscale.h"
#include "app/startup.h"
#include "exam/exampage.h"
#include "learn/learnpage.h"
#include "platform/widgets/picturebutton.h"
#include "support/layoutchecks.h"
#include "support/shellfixture.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>

namespace {

// Pages are told apart by object name and not by index, so the tests do not depend on the order in
// which the pages were added.
QString activePageName(ShellFixture& f) {
    return f.find<QStackedWidget>("PageControl1")->currentWidget()->objectName();
}

// Beside the menu the panel is 1089 wide and 650 high; with the strip it is 939 by 714, and with
// the strip hidden 939 by 650. It is centred across, and raised 35 above the middle but kept at
// least 20 from the top: at 1920x1080, (1080 - 650) / 2 - 35 = 180.
TEST(Centring, PanelAndButtonsFollowTheWindowSize) {
    struct Case {
        int w, h;
        QPoint panel, minimize, close;
        bool menuShown = true;
    };
    // Halves are rounded to the even number: (1366 - 1089) / 2 = 138.5 gives 138, while (1920 -
    // 1089) / 2 = 415.5 gives 416. Plain truncation would fail the second of these.
    for (const Case& c : {// Narrower than the panel: the menu is a strip above the pages.
                          // With the strip the height is 714, so (768 - 714) / 2 - 35 = -8 is
                          // lifted to 20. The close button stands 19 left of the panel's right
                          // edge, 42 + 939 - 19 = 962, and 20 above its top; the minimize button
                          // is 20 further left.
                          Case{1024, 768, {42, 20}, {942, 0}, {962, 0}},
                          // The same with the menu hidden: the pages alone, centred.
                          Case{1024, 768, {42, 24}, {942, 4}, {962, 4}, false},
                          // A hidden menu beside the pages keeps its room.
                          Case{1366, 768, {138, 24}, {1188, 4}, {1208, 4}, false},
                          Case{1366, 768, {138, 24}, {1188, 4}, {1208, 4}},
                          Case{1920, 1080, {416, 180}, {1466, 160}, {1486, 160}},
                          // Too low for the raise: the buttons stay at the window's top.
                          Case{1089, 650, {0, 20}, {1050, 0}, {1070, 0}},
                          Case{1280, 720, {96, 20}, {1146, 0}, {1166, 0}},
                          Case{1088, 650, {74, 20}, {974, 0}, {994, 0}},
                          Case{800, 600, {-70, 20}, {762, 0}, {782, 0}}}) {
        // In the 800x600 case the panel is wider than the window and starts at -70. Its right edge
        // would put the close button at 850, outside the window, so the buttons are held back to
        // 782 and 762.
        const Centring at = centre(c.w, c.h, c.menuShown);
        EXPECT_EQ(at.panel, c.panel) << c.w << "x" << c.h << " menu " << c.menuShown;
        EXPECT_EQ(at.minimizeButton, c.minimize) << c.w << "x" << c.h << " menu " << c.menuShown;
        EXPECT_EQ(at.closeButton, c.close) << c.w << "x" << c.h << " menu " << c.menuShown;
    }
}

TEST(ScreenScale, FactorFitsTheContentBoxAndFillsLargeScreens) {
    struct Case {
        QSize screen;
        double factor;
    };
    // The factors go in steps of 0.05 and do not fall below 1.0. The default QSize is invalid,
    // with both sides -1, and stands for a screen of unknown size; it gets 1.0 like a screen that
    // is too small.
    for (const Case& c : {Case{{1024, 768}, 1.0}, Case{{1280, 720}, 1.0}, Case{{1366, 768}, 1.1},
                          Case{{1920, 1080}, 1.55}, Case{{2560, 1440}, 2.05},
                          Case{{3840, 2160}, 3.1}, Case{{}, 1.0}, Case{{320, 200}, 1.0}}) {
        const double f = scaleFactorForScreen(c.screen);
        EXPECT_DOUBLE_EQ(f, c.factor) << c.screen.width() << "x" << c.screen.height();
        // 1.0 is the lower limit and not a promise that the box fits: at 320x200 it does not. Such
        // screens are left out of the two checks below.
        if (f == 1.0)
            continue;
        // A scaled content box fits the screen in device pixels.
        EXPECT_LE(mainPanelWidth * f, c.screen.width());
        EXPECT_LE(contentBoxHeight * f, c.screen.height());
        // From 1920x1080 up, the panel fills at least 90 % of the height or the width.
        if (c.screen.height() >= 1080) {
            // One side is enough, as the other is limited by the shape of the screen. With a panel
            // 650 high, 1920x1080 gives 650 * 1.55 = 1007.5, above the 972 that 90 % of the height
            // asks for.
            EXPECT_TRUE(mainPanelHeight * f >= 0.9 * c.screen.height() ||
                        mainPanelWidth * f >= 0.9 * c.screen.width());
        }
    }
}

TEST(MainWindow, ResizingPlacesPanelAndButtons) {
    ShellFixture f;
    f.window().resize(1024, 768);
    f.window().show();
    // The category page, without the menu: the pages alone.
    EXPECT_EQ(f.find<QWidget>("mainpanel")->geometry(), QRect(42, 24, 939, 650));
    EXPECT_EQ(f.find<QWidget>("closebutton")->pos(), QPoint(962, 4));
    // Choosing a category shows the menu, and the layout follows without a resize. The strip adds
    // 64 to the height, 650 to 714, so the panel moves up from 24 to 20 and the buttons from 4 to
    // 0.
    f.window().categoryChosen(QStringLiteral("C"));
    EXPECT_EQ(f.find<QWidget>("mainpanel")->geometry(), QRect(42, 20, 939, 714));
    EXPECT_EQ(f.find<QWidget>("closebutton")->pos(), QPoint(962, 0));
    EXPECT_EQ(f.find<QWidget>("minimizebutton")->pos(), QPoint(942, 0));
    // 1366 has room for the 1089 of menu and pages together, so the strip is given up and the
    // height is 650 again.
    f.window().resize(1366, 768);
    EXPECT_EQ(f.find<QWidget>("mainpanel")->geometry(), QRect(138, 24, 1089, 650));
}

// A window narrower than the panel has the menu as a strip above the pages, which keep their
// size; a wider one has it beside them again.
TEST(MainWindow, ANarrowWindowHasTheMenuAboveThePages) {
    ShellFixture f;
    f.window().resize(1024, 768);
    f.window().show();
    auto* menu = f.find<QWidget>("leftpanel");
    auto* pages = f.find<QWidget>("PageControl1");
    auto* learn = f.find<PictureButton>("AdvSmoothButton31");
    auto* more = f.find<PictureButton>("AdvSmoothButton79");
    // While the menu is hidden (the category page) its strip takes no room.
    EXPECT_TRUE(menu->isHidden());
    // The pages are 937 by 648 in all three layouts of this test; just their corner moves. It is
    // at (1, 1) without the menu, (1, 65) under the 64 high strip and (151, 1) beside the 150 wide
    // menu.
    EXPECT_EQ(pages->geometry(), QRect(1, 1, 937, 648));
    f.window().categoryChosen(QStringLiteral("C"));
    EXPECT_EQ(menu->geometry(), QRect(0, 0, 939, 64));
    EXPECT_EQ(pages->geometry(), QRect(1, 65, 937, 648));
    // The first and the last button show that the whole row fits: the last one ends at 800 + 128 =
    // 928, within the strip's 939. In the low strip the picture moves from above the caption to
    // its left.
    EXPECT_EQ(learn->geometry(), QRect(8, 6, 128, 52));
    EXPECT_EQ(more->geometry(), QRect(800, 6, 128, 52));
    EXPECT_EQ(learn->pictureLayout(), PictureButton::PictureLayout::Left);
    f.window().resize(1280, 720);
    EXPECT_EQ(menu->geometry(), QRect(0, 0, 150, 650));
    EXPECT_EQ(pages->geometry(), QRect(151, 1, 937, 648));
    EXPECT_EQ(learn->geometry(), QRect(8, 7, 136, 85));
    EXPECT_EQ(more->geometry(), QRect(8, 553, 136, 85));
    EXPECT_EQ(learn->pictureLayout(), PictureButton::PictureLayout::Above);
}

TEST(MainWindow, TheOtherPagesComeRightAfterTheCategoryPageIsFirstPainted) {
    ShellFixture f;
    // This has to be set before the first call of window(), which builds the main window;
    // afterwards the fixture would already have had the other pages made.
    f.buildAllPages = false;
    MainWindow& w = f.window();
    EXPECT_FALSE(w.pagesBuilt());
    EXPECT_TRUE(f.find<QWidget>("TabSheet1"));
    EXPECT_FALSE(f.find<QWidget>("TabSheet2"));
    w.show();
    // Events are processed in at most 20 rounds. If the pages did not come, the test would fail at
    // the assertion below instead of hanging.
    for (int i = 0; i < 20 && !w.pagesBuilt(); ++i)
        QCoreApplication::processEvents();
    ASSERT_TRUE(w.pagesBuilt());
    for (int n = 1; n <= 11; ++n)
        EXPECT_TRUE(f.find<QWidget>(QStringLiteral("TabSheet%1").arg(n))) << n;
    // Building the others in the background must not take the learner off the category page.
    EXPECT_EQ(activePageName(f), "TabSheet1");
}

TEST(MainWindow, ACategoryChosenBeforeThePagesCameBuildsThemAtOnce) {
    ShellFixture f;
    f.buildAllPages = false;
    f.window();
    // No events have been processed since the window was built, so the pages cannot have come by
    // themselves. The choice has to build them before it can show question 1.
    f.chooseC(); // straight after construction
    EXPECT_EQ(activePageName(f), "TabSheet2");
    EXPECT_EQ(f.find<QSpinBox>("numer")->value(), 1);
    EXPECT_TRUE(f.dialogs.shown().isEmpty());
}

TEST(MainWindow, StartsOnTheCategoryPageWithoutMenu) {
    ShellFixture f;
    MainWindow& w = f.window();
    EXPECT_EQ(f.clock.now(), 1000); // the splash's second has passed
    EXPECT_EQ(activePageName(f), "TabSheet1");
    // The window itself has not been shown, so isVisible would be false for all its children.
    // isVisibleTo asks whether the menu would be seen once the window is.
    EXPECT_FALSE(f.find<QWidget>("leftpanel")->isVisibleTo(&w));
    EXPECT_TRUE(w.windowTitle().startsWith("Kelvana 2013 - Zanbor - "));
    EXPECT_TRUE(w.windowFlags() & Qt::FramelessWindowHint);
    for (int n = 1; n <= 11; ++n)
        EXPECT_TRUE(f.find<QWidget>(QStringLiteral("TabSheet%1").arg(n))) << n;
    EXPECT_EQ(f.find<PictureButton>("AdvSmoothButton31")->color(), QColor(255, 255, 128));
    EXPECT_FALSE(f.find<PictureButton>("AdvSmoothButton41")->isEnabled());
    // The names are in the order in which the buttons have to stand from top to bottom. The loop
    // below compares each one's position with the one before it, so changing this order changes
    // what is tested.
    const char* menu[] = {"AdvSmoothButton31", "AdvSmoothButton37", "AdvSmoothButton38",
                          "AdvSmoothButton39", "AdvSmoothButton40", "AdvSmoothButton41",
                          "AdvSmoothButton79"};
    // The menu's buttons stand one under another in the left panel, each whole.
    QWidget* panel = f.find<QWidget>("leftpanel");
    const QStringList buttons(std::begin(menu), std::end(menu));
    layout::expectInside(panel, buttons);
    layout::expectApart(panel, buttons);
    for (int i = 0; i < 7; ++i) {
        layout::expectTextFits(f.find<QWidget>(menu[i]));
        if (i > 0) {
            EXPECT_GT(f.find<QWidget>(menu[i])->y(), f.find<QWidget>(menu[i - 1])->y()) << menu[i];
        }
    }
    // Only category C is offered.
    for (const char* hidden :
         {"AdvSmoothButton24", "AdvSmoothButton25", "AdvSmoothButton27", "AdvSmoothButton28"}) {
        // The unoffered categories are both hidden and disabled, and the two are checked
        // separately, as neither state follows from the other by this check.
        EXPECT_FALSE(f.find<QWidget>(hidden)->isVisibleTo(&w)) << hidden;
        EXPECT_FALSE(f.find<QWidget>(hidden)->isEnabled()) << hidden;
    }
    EXPECT_TRUE(f.find<QWidget>("AdvSmoothButton26")->isEnabled());
}

TEST(CategoryChoice, FreshUserFolderShowsQuestionOne) {
    ShellFixture f;
    f.chooseC();
    MainWindow& w = f.window();
    EXPECT_EQ(w.state().kategoria, "C");
    EXPECT_EQ(activePageName(f), "TabSheet2");
    EXPECT_EQ(w.windowTitle(), "Kelvana 2013 - Zanbor - Kategoria C");
    EXPECT_TRUE(f.find<QWidget>("leftpanel")->isVisibleTo(&w));
    EXPECT_EQ(f.find<QSpinBox>("numer")->value(), 1);
    EXPECT_EQ(f.find<QLineEdit>("numeredit")->text(), "1");
    EXPECT_EQ(f.find<QPlainTextEdit>("Memo2")->toPlainText(), basicText(1));
    EXPECT_EQ(f.find<QListWidget>("dopowtorkilistbox1")->count(), 0);
    EXPECT_EQ(f.find<QLabel>("Label1")->text(), "kategoria C");
    // The button of the category now in use is disabled once the choice is made.
    EXPECT_FALSE(f.find<QWidget>("AdvSmoothButton26")->isEnabled());
    // The question is stored as the last one as soon as it is shown, so a fresh folder has the key
    // right after the choice, without an answer or a close.
    EXPECT_EQ(f.stored("last", "pytanie"), "1");
    // No history yet: five examinations not taken, five grey stars.
    for (int k = 1; k <= 5; ++k)
        EXPECT_EQ(f.find<QLabel>(QStringLiteral("starimage%1").arg(k))->property("picture"),
                  "greystar.png")
            << k;
    EXPECT_TRUE(f.dialogs.errors().isEmpty());
}

TEST(CategoryChoice, StoredLastQuestion) {
    struct Case {
        const char* stored;
        const char* field;
        int numer;
        QString text;
    };
    // Text that is no number falls back to 1. A number that is too high is limited for the page
    // but left in the field: "5000" shows question 1498 beside the field's 5000. 1298 is the first
    // specialist question.
    for (const Case& c : {Case{"250", "250", 250, basicText(250)}, Case{"x", "1", 1, basicText(1)},
                          Case{"5000", "5000", 1498, "Pytanie specjalistyczne 1498"},
                          Case{"1298", "1298", 1298, "Pytanie specjalistyczne 1298"}}) {
        ShellFixture f;
        // The stored number is read when the category is chosen, so it has to be there before.
        // Each case has a fixture of its own, because the choice writes to the store too.
        f.store("last", "pytanie", c.stored);
        f.chooseC();
        EXPECT_EQ(f.find<QLineEdit>("numeredit")->text(), c.field) << c.stored;
        EXPECT_EQ(f.find<QSpinBox>("numer")->value(), c.numer) << c.stored;
        // Basic questions, up to 1297, have their text in one field and the specialist ones in
        // another, so the number decides which field is read.
        const QString shown = c.numer > 1297 ? f.find<QPlainTextEdit>("Memo3")->toPlainText()
                                             : f.find<QPlainTextEdit>("Memo2")->toPlainText();
        EXPECT_EQ(shown, c.text) << c.stored;
    }
}

TEST(CategoryChoice, LoadsTheRepetitionFileInOrder) {
    ShellFixture f;
    // The file has one number to a line and is read when the category is chosen. Written any
    // later, its entries would not be on the list.
    writeAll(f.userStore.path("repeat-c.txt"), "5\r\n17\r\n");
    f.chooseC();
    auto* list = f.find<QListWidget>("dopowtorkilistbox1");
    ASSERT_EQ(list->count(), 2);
    EXPECT_EQ(list->item(0)->text(), "5");
    EXPECT_EQ(list->item(1)->text(), "17");
}

TEST(CategoryChoice, SameNumberAlreadyHeldLeavesTheTextsEmpty) {
    ShellFixture f;
    f.window();
    // The page holds 1 before the choice, and the stored last question is 1 as well. The choice
    // then meets a number it already has and does not present it, unlike the cases above, where
    // the number changes.
    f.window().learnPage().showQuestion(1);
    f.store("last", "pytanie", "1");
    f.chooseC();
    EXPECT_EQ(f.find<QPlainTextEdit>("Memo2")->toPlainText(), "");
}

TEST(Menu, LearnDuringAnExamAsksFirst) {
    ShellFixture f;
    f.chooseC();
    MainWindow& w = f.window();
    w.AdvSmoothButton37Click();
    // The flag alone stands for a running examination. The question before leaving depends on it,
    // so no examination has to be drawn here.
    w.state().testtrwa = true;

    f.dialogs.queueAnswer(DialogButton::No);
    QTest::mouseClick(f.find<PictureButton>("AdvSmoothButton31"), Qt::LeftButton);
    ASSERT_EQ(f.dialogs.shown().size(), 1);
    EXPECT_EQ(f.dialogs.shown()[0].title, "Kelvana");
    EXPECT_EQ(f.dialogs.shown()[0].text, "Przerwać test i przejść do trybu nauki?");
    EXPECT_TRUE(w.state().testtrwa);
    EXPECT_EQ(activePageName(f), "TabSheet5");
    // After No the highlight has to stay with the examination's button as well; it may not move
    // before the question is answered.
    EXPECT_EQ(f.find<PictureButton>("AdvSmoothButton37")->color(), QColor(255, 255, 128));

    // The stored number is changed after the category was chosen. Finding 40 on the page shows
    // that going back to learning reads the store again instead of keeping the question last on
    // the page.
    f.store("last", "pytanie", "40");
    f.dialogs.queueAnswer(DialogButton::Yes);
    QTest::mouseClick(f.find<PictureButton>("AdvSmoothButton31"), Qt::LeftButton);
    EXPECT_FALSE(w.state().testtrwa);
    EXPECT_EQ(activePageName(f), "TabSheet2");
    EXPECT_EQ(f.find<QSpinBox>("numer")->value(), 40);
    EXPECT_EQ(f.find<PictureButton>("AdvSmoothButton31")->color(), QColor(255, 255, 128));
    EXPECT_EQ(f.find<PictureButton>("AdvSmoothButton37")->color(), QColor(166, 202, 240));
}

TEST(Menu, OtherPagesDoNotAskAndTheHighlightFollows) {
    ShellFixture f;
    f.chooseC();
    MainWindow& w = f.window();
    // An examination counts as running throughout, yet no answer is queued: these moves may
    // neither ask nor end it. Of the menu's buttons, those for learning and for changing the
    // category are left out, as they do ask.
    w.state().testtrwa = true;
    struct Case {
        const char* button;
        const char* page;
    };
    for (const Case& c :
         {Case{"AdvSmoothButton40", "TabSheet7"}, Case{"AdvSmoothButton38", "TabSheet4"},
          Case{"AdvSmoothButton39", "TabSheet9"}, Case{"AdvSmoothButton37", "TabSheet5"},
          Case{"AdvSmoothButton79", "TabSheet11"}}) {
        QTest::mouseClick(f.find<PictureButton>(c.button), Qt::LeftButton);
        EXPECT_EQ(activePageName(f), c.page);
        EXPECT_EQ(f.find<PictureButton>(c.button)->color(), QColor(255, 255, 128));
    }
    EXPECT_TRUE(f.dialogs.shown().isEmpty());
    EXPECT_TRUE(w.state().testtrwa);
    // Pages reached from a page do not move the highlight.
    QTest::mouseClick(f.find<PictureButton>("statystykibutton"), Qt::LeftButton);
    // The statistics are opened from within a page, so the highlight stays with the menu's button
    // through which that page was reached.
    EXPECT_EQ(activePageName(f), "TabSheet6");
    EXPECT_EQ(f.find<PictureButton>("AdvSmoothButton79")->color(), QColor(255, 255, 128));
}

TEST(Menu, ChangeCategoryWhenEnabledAsksDuringAnExam) {
    ShellFixture f;
    f.chooseC();
    writeAll(f.userStore.path("repeat-c.txt"), "");
    MainWindow& w = f.window();
    w.state().testtrwa = true;
    f.dialogs.queueAnswer(DialogButton::No);
    // The handler is called directly with No waiting, so the learning page has to stay. The second
    // call, with Yes, ends the examination and goes back to the category page.
    w.AdvSmoothButton41Click();
    EXPECT_EQ(activePageName(f), "TabSheet2");
    f.dialogs.queueAnswer(DialogButton::Yes);
    w.AdvSmoothButton41Click();
    EXPECT_EQ(f.dialogs.shown().last().text, "Przerwać test i przejść do wyboru kategorii?");
    EXPECT_FALSE(w.state().testtrwa);
    EXPECT_EQ(activePageName(f), "TabSheet1");
    EXPECT_FALSE(f.find<QWidget>("leftpanel")->isVisibleTo(&w));
    // The last thing the player was told is to close, so no film is left running behind the
    // category page.
    EXPECT_TRUE(f.player.calls().endsWith("close"));
}

// Back on the category page, a new choice runs the whole choice again: the highlight moves from
// "Zmień kategorię" to "Nauka testów", the points label of the examination broken off is
// emptied and the stars show that examination.
TEST(CategoryChoice, ChoosingAgainAfterAnExamBrokenOff) {
    ShellFixture f;
    f.chooseC();
    MainWindow& w = f.window();
    w.AdvSmoothButton37Click();
    QTest::mouseClick(f.find<PictureButton>("nowytest"), Qt::LeftButton);
    f.clock.advance(100);
    ASSERT_TRUE(w.state().testtrwa);
    // The label has to hold something now, or finding it empty after the new choice would prove
    // nothing.
    ASSERT_FALSE(f.find<QLabel>("pktylabel")->text().isEmpty());
    f.dialogs.queueAnswer(DialogButton::Yes);
    w.AdvSmoothButton41Click();
    EXPECT_EQ(f.find<PictureButton>("AdvSmoothButton41")->color(), QColor(255, 255, 128));
    // The examination broken off is recorded on leaving, before the new choice. Its 0 stands in
    // front of four 2s for examinations not taken, which is why the first star turns red below.
    EXPECT_EQ(f.stored("stats", "wyniki"), "02222");
    // The page still holds question 1. A different stored number makes the new choice present a
    // question; the same one would leave the text empty.
    f.store("last", "pytanie", "7");
    w.categoryChosen("C");
    EXPECT_EQ(activePageName(f), "TabSheet2");
    EXPECT_EQ(f.find<PictureButton>("AdvSmoothButton31")->color(), QColor(255, 255, 128));
    EXPECT_EQ(f.find<PictureButton>("AdvSmoothButton41")->color(), QColor(166, 202, 240));
    EXPECT_EQ(f.find<QLabel>("pktylabel")->text(), "");
    EXPECT_EQ(f.find<QLineEdit>("numeredit")->text(), "7");
    EXPECT_EQ(f.find<QPlainTextEdit>("Memo2")->toPlainText(), basicText(7));
    EXPECT_EQ(f.find<QLabel>("starimage1")->property("picture"), "redstar.png");
    EXPECT_TRUE(f.dialogs.errors().isEmpty());
}

TEST(Closing, CloseButtonSavesTheListAndEndsAtOnce) {
    ShellFixture f;
    writeAll(f.userStore.path("repeat-c.txt"), "5\r\n");
    f.chooseC();
    MainWindow& w = f.window();
    // A real examination, some way in.
    w.AdvSmoothButton37Click();
    QTest::mouseClick(f.find<PictureButton>("nowytest"), Qt::LeftButton);
    // 45 seconds of virtual time without any answer take the examination past its first question,
    // which the check of globalint confirms.
    f.clock.advance(45000);
    ASSERT_TRUE(w.state().testtrwa);
    ASSERT_GT(w.state().globalint, 1);
    // The spy records signals from this point on, so it has to be connected before the click.
    QSignalSpy ended(&w, &MainWindow::terminateRequested);
    QTest::mouseClick(f.find<PictureButton>("closebutton"), Qt::LeftButton);
    EXPECT_EQ(ended.count(), 1);
    EXPECT_TRUE(f.dialogs.shown().isEmpty()); // no question, also during an exam
    EXPECT_EQ(readAll(f.userStore.path("repeat-c.txt")), QByteArray("5\r\n"));
    // The examination was neither scored nor recorded.
    for (const auto& [section, key] :
         {std::pair{"egzamin", "zdane"}, std::pair{"egzamin", "niezdane"},
          std::pair{"stats", "wyniki"}})
        EXPECT_EQ(f.stored(section, key), "<brak>") << key;
}

TEST(Closing, SystemCloseSavesTheList) {
    ShellFixture f;
    // An empty file is enough for the list to be saved. It has to exist, though: without one,
    // closing writes nothing, as the last test of this group shows.
    writeAll(f.userStore.path("repeat-c.txt"), "");
    f.chooseC();
    f.fillRepetitionList({"12", "345", "7"});
    f.window().close();
    // The numbers are written in list order, not sorted, and each line ends in CR LF, the last one
    // included.
    EXPECT_EQ(readAll(f.userStore.path("repeat-c.txt")), QByteArray("12\r\n345\r\n7\r\n"));
}

// Closing the main window by the system ends the program also while another of its windows is
// open, which would otherwise keep the program running without its main window.
TEST(Closing, SystemCloseEndsTheProgramWhateverWindowIsOpen) {
    struct Case {
        const char* name;
        std::function<void(MainWindow&)> open;
    };
    const Case cases[] = {
        {"none", [](MainWindow&) {}},
        {"update window", [](MainWindow& w) { w.AdvSmoothButton74Click(); }},
        {"help window", [](MainWindow& w) { w.showHelpWindow(); }},
        {"message window", [](MainWindow& w) { w.showMessageWindow(true); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case needs a new fixture, since the window has been closed by the end of the one
        // before.
        ShellFixture f;
        writeAll(f.userStore.path("repeat-c.txt"), "");
        f.chooseC();
        MainWindow& w = f.window();
        c.open(w);
        f.fillRepetitionList({"9"});
        QSignalSpy ended(&w, &MainWindow::terminateRequested);
        // close() returns true when the window accepted the close event. The single signal then
        // shows that the program is told to end once, whichever other window was open.
        EXPECT_TRUE(w.close());
        EXPECT_EQ(ended.count(), 1);
        EXPECT_EQ(readAll(f.userStore.path("repeat-c.txt")), QByteArray("9\r\n"));
    }
}

TEST(Closing, WithoutARepetitionFileNothingIsWritten) {
    ShellFixture f;
    f.chooseC();
    f.fillRepetitionList({"12"});
    f.window().close();
    // The check is on the file itself: an entry on the list does not bring it into being, and its
    // absence is not reported as an error.
    EXPECT_FALSE(QFileInfo::exists(f.userStore.path("repeat-c.txt")));
    EXPECT_TRUE(f.dialogs.errors().isEmpty());
}

TEST(PopupMenu, HasItsItemsAndExplainsTheList) {
    ShellFixture f;
    auto* menu = f.find<QMenu>("PopupMenu1");
    ASSERT_TRUE(menu);
    QStringList captions;
    for (QAction* a : menu->actions())
        captions << (a->isSeparator() ? "-" : a->text());
    EXPECT_EQ(captions, (QStringList{"Usuń zaznaczony numer", "Usuń wszystkie pytania",
                                     "Informacja o oknie", "-", "Włącz powtórkę"}));
    f.find<QAction>("Informacjaooknie1")->trigger();
    ASSERT_EQ(f.dialogs.shown().size(), 1);
    const DialogRequest box = f.dialogs.shown()[0];
    EXPECT_EQ(box.title, "Kelvana");
    EXPECT_EQ(box.icon, DialogIcon::Information);
    EXPECT_EQ(box.text.split('\n'),
              (QStringList{"Pytania na które udzielono błędnej odpowiedzi trafiają na listę pytań "
                           "do powtórki.",
                           "Kliknij na numer pytania, aby do niego przejść.",
                           "Udzielenie poprawnej odpowiedzi usuwa numer pytania z listy, o ile "
                           "było ono wcześniej zaznaczone."}));
}

} // namespace

namespace {

TEST(StartUp, TheSplashClosesAfterOneSecondAndOnlyThenTheWindowIsBuilt) {
    ShellFixture f; // program folder, stores and doubles; the window is built below
    // The window is declared after the fixture and so destroyed before it. It has to be, because
    // the services it is given are the fixture's own members.
    std::unique_ptr<MainWindow> window;
    QStringList seen;
    // The function returns with the splash open, and the lambda runs later, out of the clock's
    // advance. It captures by reference, so the two locals have to outlive that call.
    showSplashThen(f.clock, [&] {
        seen << "built";
        window = std::make_unique<MainWindow>(
            Services{f.clock, f.dialogs, f.userStore, f.player, f.random});
    });
    // The splash is modal at once, without an event loop of its own; no main window yet.
    auto splash = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(splash, nullptr);
    EXPECT_EQ(splash->objectName(), "Form2");
    for (QWidget* top : QApplication::topLevelWidgets()) {
        EXPECT_FALSE(top->findChild<QStackedWidget*>("PageControl1"));
        EXPECT_TRUE(top == splash || !top->isVisible()) << top->objectName().toStdString();
    }
    f.clock.advance(999);
    // Both steps write to the same list, so their order is tested: a window built within the first
    // 999 ms would put "built" before "open".
    seen << (splash->isVisible() ? "open" : "closed");
    f.clock.advance(1);
    EXPECT_EQ(seen, (QStringList{"open", "built"}));
    EXPECT_FALSE(splash->isVisible());
    ASSERT_TRUE(window);
    // The start-up step builds the window on the category page but leaves showing it to the
    // caller.
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(window->findChild<QStackedWidget*>("PageControl1")->currentWidget()->objectName(),
              "TabSheet1");
}

TEST(Menu, TheAboutWindowOpensModalAndTheHandlerReturnsAtOnce) {
    ShellFixture f;
    f.window().show();
    // Were the window run with an event loop of its own, this call would not return until it was
    // closed, and the test would stop here.
    f.window().AdvSmoothButton75Click();
    auto* about = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(about, nullptr);
    EXPECT_EQ(about->objectName(), "aboutform");
    EXPECT_TRUE(about->isVisible());
    about->accept();
    EXPECT_FALSE(about->isVisible());
    // Opened again, the same window comes back.
    f.window().AdvSmoothButton75Click();
    // The same pointer as before means that the window is kept after closing and shown again, not
    // made anew.
    EXPECT_EQ(QApplication::activeModalWidget(), about);
    about->accept();
}

TEST(Menu, BackToLearningPlaysTheLearningFilmAgain) {
    ShellFixture f;
    // The film's line has to be in the bank before the choice, because the stored last question 5
    // is loaded by it.
    f.setBankLine("0wx.dll", 5, "\"Film\",\"T\",\"film.wmv\",\"3\"");
    f.store("last", "pytanie", "5");
    f.chooseC();
    MainWindow& w = f.window();
    // The exam page uses the same player for its own film meanwhile.
    w.AdvSmoothButton37Click();
    // The player is shared, so it now holds another page's film. Going back has to restore the
    // learning film's name and not just start the player again.
    f.player.setFileName("/egzamin/inny.wmv");
    f.player.clearCalls();
    w.AdvSmoothButton31Click();
    EXPECT_EQ(f.player.fileName(), w.state().mediaplik);
    // The name is set within the handler, but the opening waits 200 ms: at 199 ms there is still
    // no "open", and one millisecond later there is.
    EXPECT_FALSE(f.player.calls().contains("open"));
    f.clock.advance(199);
    EXPECT_FALSE(f.player.calls().contains("open"));
    f.clock.advance(1);
    // Just the last three calls are compared, so whatever the player is told while the pages
    // change does not matter here.
    EXPECT_EQ(f.player.calls().mid(f.player.calls().size() - 3),
              (QStringList{"setDisplay:Panel1", "open", "play"}));
}

} // namespace
