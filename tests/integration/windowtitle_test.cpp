// What the window system is told the windows are called, read back from the X server: the
// caption is the window's own, with nothing of the toolkit's appended. Runs on the xcb platform
// under xvfb-run (tests/integration/CMakeLists.txt).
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
    const xcb_atom_t result = reply ? reply->atom : XCB_ATOM_NONE;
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
    if (modern.toLatin1() == modern.toUtf8())
        EXPECT_EQ(legacy, modern);
    return modern;
}

class WindowTitle : public ::testing::Test {
protected:
    void SetUp() override {
        if (QGuiApplication::platformName() != QLatin1String("xcb") || !connection())
            GTEST_SKIP() << "needs the xcb platform (run under xvfb-run)";
    }
};

TEST_F(WindowTitle, TheMainWindowShowsTheCaptionAndNothingMore) {
    ShellFixture f;
    MainWindow& w = f.window();
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    EXPECT_EQ(windowName(&w), "Kelvana 2013 - Zanbor - kelvana.example");
    f.chooseC();
    QCoreApplication::processEvents();
    EXPECT_EQ(windowName(&w), "Kelvana 2013 - Zanbor - Kategoria C");
}

TEST_F(WindowTitle, AuxiliaryWindowsAndBoxesToo) {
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

} // namespace
