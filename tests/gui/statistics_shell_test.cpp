// SPDX-License-Identifier: GPL-3.0-or-later
// The statistics page inside the main window: reached through "Więcej" and "Statystyki".
#include "platform/look.h"
#include "platform/widgets/picturebutton.h"
#include "state/shell.h"
#include "stats/piechart.h"
#include "stats/pieseries.h"
#include "stats/statspage.h"
#include "support/shellfixture.h"

#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

namespace {

void click(ShellFixture& f, const char* name) {
    QTest::mouseClick(f.find<PictureButton>(QString::fromLatin1(name)), Qt::LeftButton);
}

TEST(StatisticsInShell, StatystykiFillsThePageAndShowsIt) {
    ShellFixture f;
    f.store("nauka", "poprawne", "30");
    f.store("nauka", "niepoprawne", "10");
    f.chooseC();
    click(f, "AdvSmoothButton79");
    click(f, "statystykibutton");
    EXPECT_EQ(f.window().activePage(), Page::Statistics);
    ASSERT_NE(f.find<StatsPage>("TabSheet6"), nullptr);
    const QList<PieSlice*> slices = f.find<PieSeries>("Series1")->slices();
    ASSERT_EQ(slices.size(), 2);
    EXPECT_EQ(slices[0]->value(), 30);
    EXPECT_EQ(slices[1]->value(), 10);
    // The highlight stays on "Więcej".
    EXPECT_EQ(f.find<PictureButton>("AdvSmoothButton79")->color(), look::lightYellow);
    EXPECT_TRUE(f.dialogs.errors().isEmpty());
}

TEST(StatisticsInShell, CounterThatIsNoNumberShowsAnErrorAndKeepsTheMorePage) {
    ShellFixture f;
    f.store("egzamin", "niezdane", "abc");
    f.chooseC();
    click(f, "AdvSmoothButton79");
    click(f, "statystykibutton");
    ASSERT_EQ(f.dialogs.errors().size(), 1);
    EXPECT_TRUE(f.dialogs.errors()[0].text.contains("'abc'"));
    EXPECT_EQ(f.window().activePage(), Page::More);
}

} // namespace

namespace {

// A stray key on the page just opened must not reach "Wyczyść statystyki".
TEST(StatisticsInShell, OpeningThePageLeavesTheFocusOffTheClearButton) {
    ShellFixture f;
    f.chooseC();
    f.window().show();
    f.window().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f.window()));
    click(f, "AdvSmoothButton79");
    // By keyboard: the button takes the focus, and its page goes away beneath it.
    auto* statystyki = f.find<PictureButton>("statystykibutton");
    statystyki->setFocus();
    QTest::keyClick(statystyki, Qt::Key_Space);
    ASSERT_EQ(f.window().activePage(), Page::Statistics);
    QWidget* focused = QApplication::focusWidget();
    EXPECT_NE(focused, f.find<PictureButton>("AdvSmoothButton22"))
        << (focused ? focused->objectName().toStdString() : "none");

    // Back from "Postęp nauki" by keyboard: the panel goes away beneath its focused button.
    auto* postep = f.find<PictureButton>("postepbutton");
    postep->setFocus();
    QTest::keyClick(postep, Qt::Key_Space);
    QWidget* back = QApplication::focusWidget();
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->objectName(), "wykresybutton");
    QTest::keyClick(back, Qt::Key_Space);
    EXPECT_EQ(QApplication::focusWidget(), postep);
}

} // namespace
