// SPDX-License-Identifier: GPL-3.0-or-later
// The main window on a real X server of the size tests/integration/CMakeLists.txt gives
// xvfb-run, scaled as the program scales itself at start-up: every page inside the screen, the
// window's own buttons on it, large screens filled, and the group titles inside their frames.
#include "app/screenscale.h"
#include "platform/application.h"
#include "support/shellfixture.h"

#include <QGroupBox>
#include <QGuiApplication>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <QTest>
#include <gtest/gtest.h>

namespace {

QRect onScreen(const QWidget* w) {
    return QRect(w->mapToGlobal(QPoint(0, 0)), w->size());
}

QString where(const QWidget* w) {
    const QRect r = onScreen(w);
    return QStringLiteral("%1 (%2) at %3,%4 %5x%6")
        .arg(w->objectName(), QString::fromLatin1(w->metaObject()->className()))
        .arg(r.x())
        .arg(r.y())
        .arg(r.width())
        .arg(r.height());
}

TEST(ScreenFit, EveryPageFitsTheScreenAndLargeScreensAreFilled) {
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        GTEST_SKIP() << "needs the xcb platform (run under xvfb-run)";
    ShellFixture f;
    MainWindow& w = f.window();
    QScreen* screen = w.screen();
    ASSERT_NE(screen, nullptr);
    // As the program shows it.
    w.setGeometry(screen->availableGeometry());
    w.showMaximized();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    const QRect area = screen->geometry();
    const qreal ratio = w.devicePixelRatioF();
    const QSize device = (QSizeF(area.size()) * ratio).toSize();
    std::printf("screen %dx%d, scale %.3f\n", device.width(), device.height(), ratio);

    for (const char* name : {"minimizebutton", "closebutton"}) {
        auto* button = w.findChild<QWidget*>(QLatin1String(name));
        ASSERT_NE(button, nullptr);
        EXPECT_TRUE(area.contains(onScreen(button))) << qPrintable(where(button));
    }
    auto* panel = w.findChild<QWidget*>(QStringLiteral("mainpanel"));
    ASSERT_NE(panel, nullptr);
    // A screen narrower than the panel at scale 1 (1024 pixels) is not scaled down: there the
    // pages are checked down the screen only.
    const bool narrow = area.width() < panel->width();
    const auto fits = [&](const QRect& r) {
        return narrow ? r.top() >= area.top() && r.bottom() <= area.bottom() : area.contains(r);
    };
    EXPECT_TRUE(fits(onScreen(panel))) << qPrintable(where(panel));
    if (device.width() >= 1920 && device.height() >= 1080) {
        const double across = panel->width() / double(area.width());
        const double down = panel->height() / double(area.height());
        EXPECT_GE(std::max(across, down), 0.9) << across << " " << down;
    }

    for (Page page : {Page::Category, Page::Learn, Page::CodeViewer, Page::CodeMenu, Page::Exam,
                      Page::Statistics, Page::SignMenu, Page::SignViewer, Page::VehicleMenu,
                      Page::VehicleViewer, Page::More}) {
        w.showPage(page);
        QCoreApplication::processEvents();
        // KELVANA_SCREENFIT_PAUSE=ms holds each page on the screen that long, for a look (a
        // screenshot of the root window) from outside.
        if (const int pause = qEnvironmentVariableIntValue("KELVANA_SCREENFIT_PAUSE"))
            QTest::qWait(pause);
        for (QWidget* child : panel->findChildren<QWidget*>()) {
            if (!child->isVisible() || child->isWindow())
                continue;
            EXPECT_TRUE(fits(onScreen(child)))
                << "page " << int(page) << ": " << qPrintable(where(child));
        }
        // A group's title lies inside its frame and above every widget of the group.
        for (QGroupBox* group : panel->findChildren<QGroupBox*>()) {
            if (!group->isVisible() || group->title().isEmpty())
                continue;
            QStyleOptionGroupBox option;
            option.initFrom(group);
            option.text = group->title();
            option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
            option.lineWidth = 1;
            const QRect label = group->style()->subControlRect(QStyle::CC_GroupBox, &option,
                                                               QStyle::SC_GroupBoxLabel, group);
            const int textWidth = group->fontMetrics().boundingRect(group->title()).width();
            EXPECT_TRUE(group->rect().contains(label)) << qPrintable(where(group));
            EXPECT_LE(textWidth, label.width()) << qPrintable(where(group));
            for (QWidget* inside : group->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
                if (inside->isVisible()) {
                    EXPECT_FALSE(inside->geometry().intersects(label))
                        << qPrintable(where(group)) << " over " << qPrintable(where(inside));
                }
            }
        }
    }
}

} // namespace

int main(int argc, char** argv) {
    // The factor is chosen before the application object exists, as in the program.
    chooseScaleFactor();
    Application app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
