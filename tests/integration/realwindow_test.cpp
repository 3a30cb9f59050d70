// SPDX-License-Identifier: GPL-3.0-or-later
// What only the real window system shows, on the xcb platform under xvfb-run
// (tests/integration/CMakeLists.txt): the captions the X server is given, with nothing of the
// toolkit's appended, and clicks that reach a widget through the window's own event routing.
#include "learn/learnpage.h"
#include "platform/messageboxdialogs.h"
#include "platform/widgets/picturebutton.h"
#include "support/shellfixture.h"
#include "windows/aboutwindow.h"

#include <QApplication>
#include <QGuiApplication>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <xcb/xcb.h>

namespace {

xcb_connection_t* connection() {
    auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

xcb_atom_t atom(const char* name) {
    xcb_connection_t* c = connection();
    xcb_intern_atom_reply_t* reply =
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, uint16_t(strlen(name)), name), nullptr);
    const xcb_atom_t result = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    free(reply);
    return result;
}

QByteArray property(WId window, xcb_atom_t name, xcb_atom_t type) {
    xcb_connection_t* c = connection();
    xcb_get_property_reply_t* reply = xcb_get_property_reply(
        c, xcb_get_property(c, 0, xcb_window_t(window), name, type, 0, 4096), nullptr);
    QByteArray value;
    if (reply)
        value = QByteArray(static_cast<const char*>(xcb_get_property_value(reply)),
                           xcb_get_property_value_length(reply));
    free(reply);
    return value;
}

// The caption as window managers and taskbars read it (_NET_WM_NAME), checked against the older
// WM_NAME, which must say the same.
QString windowName(QWidget* window) {
    const WId id = window->winId();
    const QString modern =
        QString::fromUtf8(property(id, atom("_NET_WM_NAME"), atom("UTF8_STRING")));
    const QString legacy =
        QString::fromLatin1(property(id, XCB_ATOM_WM_NAME, XCB_ATOM_ANY)); // Latin-1 or compound
    if (modern.toLatin1() == modern.toUtf8()) {
        EXPECT_EQ(legacy, modern);
    }
    return modern;
}

class RealWindow : public ::testing::Test {
protected:
    void SetUp() override {
        if (QGuiApplication::platformName() != QLatin1String("xcb") || !connection())
            GTEST_SKIP() << "needs the xcb platform (run under xvfb-run)";
    }
};

TEST_F(RealWindow, TheMainWindowShowsTheCaptionAndNothingMore) {
    ShellFixture f;
    MainWindow& w = f.window();
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    EXPECT_EQ(windowName(&w), "Kelvana 2013 - Zanbor - kelvana.example");
    f.chooseC();
    QCoreApplication::processEvents();
    EXPECT_EQ(windowName(&w), "Kelvana 2013 - Zanbor - Kategoria C");
}

// The icon task bars show (_NET_WM_ICON: width, height, then that many ARGB pixels, for each
// size the window offers).
TEST_F(RealWindow, TheMainWindowGivesTheWindowSystemItsIcon) {
    ShellFixture f;
    MainWindow& w = f.window();
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    const QByteArray icon = property(w.winId(), atom("_NET_WM_ICON"), XCB_ATOM_CARDINAL);
    ASSERT_GE(icon.size(), int(3 * sizeof(uint32_t)));
    const auto* words = reinterpret_cast<const uint32_t*>(icon.constData());
    EXPECT_GE(words[0], 16u);
    EXPECT_EQ(words[0], words[1]);
    // The first 4096 words are read: enough to see the picture is not blank.
    const size_t count = size_t(icon.size()) / sizeof(uint32_t);
    size_t opaque = 0;
    for (size_t i = 2; i < count; ++i)
        opaque += (words[i] >> 24) > 128;
    EXPECT_GT(opaque, (count - 2) / 4);
}

TEST_F(RealWindow, AuxiliaryWindowsAndBoxesToo) {
    AboutWindow about;
    about.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&about));
    EXPECT_EQ(windowName(&about), "O programie");

    MessageBoxDialogs dialogs;
    QString boxName;
    QTimer::singleShot(0, [&] {
        QWidget* box = QApplication::activeModalWidget();
        if (!box)
            return;
        boxName = windowName(box);
        box->close();
    });
    dialogs.error(QStringLiteral("Kelvana 2012"), QStringLiteral("Tekst"));
    EXPECT_EQ(boxName, "Kelvana 2012");
}

// A click at the centre of each film button, delivered to the window as the window system
// delivers it, reaches the button.
TEST_F(RealWindow, ClicksOnTheFilmButtonsReachThem) {
    ShellFixture f;
    f.setBankLine("0wx.dll", 5, "\"Film\",\"T\",\"film.wmv\",\"3\"");
    MainWindow& w = f.window();
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    f.chooseC();
    w.learnPage().showQuestion(5);
    f.clock.advance(200);
    for (const char* name : {"replay", "rewind"}) {
        SCOPED_TRACE(name);
        QWidget* button = f.find<QWidget>(name);
        ASSERT_TRUE(button->isVisible());
        f.player.clearCalls();
        QTest::mouseClick(w.windowHandle(), Qt::LeftButton, {},
                          button->mapTo(&w, button->rect().center()));
        f.clock.advance(200);
        EXPECT_FALSE(f.player.calls().isEmpty());
    }
}

} // namespace
