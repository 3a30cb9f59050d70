// SPDX-License-Identifier: GPL-3.0-or-later
// The learning page by the keyboard alone: the arrows always move between questions, the focus
// never lands in the number field or the list by itself, and after the list's menu the keys
// work on the page again.
#include "learn/learnpage.h"
#include "platform/widgets/picturebutton.h"
#include "support/keyboard.h"
#include "support/shellfixture.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QSpinBox>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using keyboard::press;
using keyboard::tabTo;

class LearnKeys : public ::testing::Test {
protected:
    void SetUp() override {
        MainWindow& w = f.window();
        ASSERT_TRUE(keyboard::activate(&w));
        ASSERT_TRUE(tabTo(f.find<QWidget>("AdvSmoothButton26")));
        press(Qt::Key_Return); // "Kategoria C"
        ASSERT_EQ(w.activePage(), Page::Learn);
    }
    int number() { return f.find<QSpinBox>("numer")->value(); }
    QWidget* page() { return &f.window().learnPage(); }
    QLineEdit* edit() { return f.find<QLineEdit>("numeredit"); }
    QListWidget* list() { return f.find<QListWidget>("dopowtorkilistbox1"); }

    ShellFixture f;
};

TEST_F(LearnKeys, TheArrowsAlwaysMoveAndTheFocusNeverLandsInTheNumberField) {
    ASSERT_EQ(number(), 1);
    for (int expected = 2; expected <= 4; ++expected) {
        press(Qt::Key_Right);
        f.clock.advance(100);
        EXPECT_EQ(number(), expected);
        EXPECT_NE(QApplication::focusWidget(), edit());
    }
    // On the arrow buttons themselves: each press disables them for 100 ms, and the focus
    // goes to the page, not on to the number field or the list.
    for (const char* name : {"AdvSmoothButton30", "AdvSmoothButton29"}) {
        SCOPED_TRACE(name);
        const int before = number();
        ASSERT_TRUE(tabTo(f.find<QWidget>(name)));
        press(Qt::Key_Space);
        EXPECT_EQ(QApplication::focusWidget(), page());
        f.clock.advance(100);
        press(Qt::Key_Right);
        f.clock.advance(100);
        EXPECT_EQ(number(), before + (name[16] == '0' ? 2 : 0));
    }
    // In the number field the arrows still move; digits and Enter go to a typed question.
    const int before = number();
    ASSERT_TRUE(tabTo(edit()));
    press(Qt::Key_Right);
    f.clock.advance(100);
    EXPECT_EQ(number(), before + 1);
    press(Qt::Key_Left);
    f.clock.advance(100);
    EXPECT_EQ(number(), before);
    edit()->selectAll();
    QTest::keyClicks(edit(), "1300");
    press(Qt::Key_Return);
    f.clock.advance(100);
    EXPECT_EQ(number(), 1300);
}

TEST_F(LearnKeys, AfterTheListsMenuTheKeysWorkOnThePage) {
    press(Qt::Key_N); // wrong: question 1 is answered T; it goes on the list
    ASSERT_EQ(list()->count(), 1);
    ASSERT_TRUE(tabTo(list()));
    press(Qt::Key_Menu);
    auto* menu = f.find<QMenu>("PopupMenu1");
    ASSERT_TRUE(menu->isVisible());
    f.dialogs.queueAnswer(DialogButton::Ok); // the repetition mode's explanation
    QTest::keyClick(menu, Qt::Key_Up);       // the last entry, "Włącz powtórkę"
    QTest::keyClick(menu, Qt::Key_Return);
    QCoreApplication::processEvents();
    ASSERT_TRUE(f.window().state().powtorkatrwa);
    EXPECT_FALSE(menu->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), page());
    f.clock.advance(200); // the listed question is shown

    // T answers (and checks) again; the message window tells the verdict in words too.
    press(Qt::Key_N);
    QWidget* msgform = nullptr;
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (top->objectName() == "msgform")
            msgform = top;
    }
    ASSERT_NE(msgform, nullptr);
    EXPECT_TRUE(msgform->isVisible());
    EXPECT_EQ(msgform->findChild<QLabel*>("verdict")->text(), "Źle!");
    EXPECT_EQ(msgform->accessibleName(), "Źle!");
    // The offscreen platform activates every window it shows; a window system does not give
    // the message window the focus (it accepts none).
    EXPECT_TRUE(msgform->windowFlags() & Qt::WindowDoesNotAcceptFocus);
    QApplication::setActiveWindow(&f.window());
    press(Qt::Key_T);
    EXPECT_EQ(msgform->findChild<QLabel*>("verdict")->text(), "Dobrze!");
    EXPECT_EQ(f.window().state().wybranaodp, "T");
}

// The words of the marks go with them when the next question is shown.
TEST_F(LearnKeys, TheNextQuestionClearsTheDescriptionsOfTheMarks) {
    press(Qt::Key_N); // question 1 is answered T: NIE chosen, and checked
    auto* nie = f.find<PictureButton>("AdvSmoothButton33");
    EXPECT_EQ(nie->accessibleDescription(), "zaznaczona");
    press(Qt::Key_Right);
    f.clock.advance(100);
    ASSERT_EQ(number(), 2);
    EXPECT_EQ(nie->accessibleDescription(), "");
    EXPECT_EQ(f.find<PictureButton>("AdvSmoothButton32")->accessibleDescription(), "");
}

} // namespace
