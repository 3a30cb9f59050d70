// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/errorhandler.h"
#include "platform/errors.h"
#include "support/leakchecks.h"
#include "support/scripteddialogs.h"

#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class ErrorHandlerGui : public ::testing::Test {
protected:
    void SetUp() override { ErrorHandler::install(&dialogs, "Kelvana 2012"); }
    void TearDown() override { ErrorHandler::install(nullptr, "Kelvana 2012"); }
    ScriptedDialogs dialogs;
};

TEST_F(ErrorHandlerGui, AThrowingClickShowsOneErrorBoxAndTheProgramGoesOn) {
    QPushButton button("SPRAWDŹ");
    int clicks = 0;
    QObject::connect(&button, &QPushButton::clicked, guarded([&] {
        ++clicks;
        throw FileOpenError("/tmp/0wx.dll", "Nie można odnaleźć pliku.");
    }));
    button.show();
    QTest::mouseClick(&button, Qt::LeftButton);
    ASSERT_EQ(dialogs.errors().size(), 1);
    EXPECT_TRUE(dialogs.errors()[0].text.contains("/tmp/0wx.dll"));
    QTest::mouseClick(&button, Qt::LeftButton);
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(dialogs.errors().size(), 2);
}

// An event handler that throws outside any guarded entry is caught by the application's
// notify(), the last net.
class ThrowingWidget : public QWidget {
protected:
    void mousePressEvent(QMouseEvent*) override { throw ListIndexError(7); }
};

TEST_F(ErrorHandlerGui, NotifyIsTheLastNet) {
    // Qt is not exception-safe: unwinding through it leaks its copy of the event and a
    // reference of the widget, a few hundred bytes. The program's handlers are guarded, so
    // only this last net ever lets an exception through Qt.
    LeakChecksPaused leaksOfTheUnwindingAreExpected;
    ThrowingWidget widget;
    widget.resize(50, 50);
    widget.show();
    QTest::mousePress(&widget, Qt::LeftButton);
    ASSERT_EQ(dialogs.errors().size(), 1);
    EXPECT_EQ(dialogs.errors()[0].text, "List index out of bounds (7)");
    QTest::mouseRelease(&widget, Qt::LeftButton);
}

} // namespace
