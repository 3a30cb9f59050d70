// SPDX-License-Identifier: GPL-3.0-or-later
// The main window on a real X server of the size tests/integration/CMakeLists.txt gives
// xvfb-run, scaled as the program scales itself at start-up: every page inside the screen, the
// window's own buttons on it, large screens filled, and the group titles inside their frames.
#include "app/screenscale.h"
#include "exam/exampage.h"
#include "platform/application.h"
#include "state/examrules.h"
#include "support/shellfixture.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QRegion>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <QTest>
#include <gtest/gtest.h>

namespace {

QRect onScreen(const QWidget* w) {
    return QRect(w->mapToGlobal(QPoint(0, 0)), w->size());
}

// A control of the toolkit's made of widgets of its own (a list's viewport and scroll bars, a
// spin box's line edit, a web view's inner widget).
bool ownParts(const QWidget* w) {
    for (const QWidget* up = w; up; up = up->parentWidget()) {
        if (qobject_cast<const QAbstractScrollArea*>(up) ||
            qobject_cast<const QAbstractSpinBox*>(up) || qobject_cast<const QComboBox*>(up))
            return true;
    }
    return false;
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

// Whether a widget paints anything: an empty label without a frame or background does not.
bool paints(const QWidget* w) {
    if (const auto* label = qobject_cast<const QLabel*>(w)) {
        return !label->text().isEmpty() || !label->pixmap().isNull() ||
               label->frameShape() != QFrame::NoFrame || label->autoFillBackground();
    }
    return true;
}

// A part of a group box (its frame or its title) in the group's coordinates.
QRect groupPart(const QGroupBox* group, QStyle::SubControl part) {
    QStyleOptionGroupBox option;
    option.initFrom(group);
    option.text = group->title();
    option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    option.lineWidth = 1;
    return group->style()->subControlRect(QStyle::CC_GroupBox, &option, part, group);
}

// Where two widgets with the same parent cover each other: a titled group box only by its
// title and by its frame below the title (the style draws the frame under the title's band),
// so that a widget may stand in that band beside the title.
bool overlap(const QWidget* a, const QWidget* b) {
    const auto covers = [](const QWidget* w) {
        const auto* group = qobject_cast<const QGroupBox*>(w);
        if (!group || group->title().isEmpty())
            return QRegion(w->geometry());
        const QRect title = groupPart(group, QStyle::SC_GroupBoxLabel);
        QRegion region(w->rect().adjusted(0, title.bottom() + 1, 0, 0));
        region += title;
        return region.translated(w->pos());
    };
    // Two rounded controls may share the line of pixels where they meet.
    const QRect common = (covers(a) & covers(b)).boundingRect();
    return common.width() > 1 && common.height() > 1;
}

// The direct children of `parent` that paint lie inside it, and no two of them overlap.
void expectLaidOut(const QWidget* parent) {
    QList<const QWidget*> children;
    for (const QWidget* child : parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (child->isWindow() || !child->isVisible() || !paints(child))
            continue;
        EXPECT_TRUE(parent->rect().contains(child->geometry()))
            << qPrintable(where(child)) << " leaves " << qPrintable(where(parent));
        for (const QWidget* other : children) {
            EXPECT_FALSE(overlap(child, other))
                << qPrintable(where(child)) << " and " << qPrintable(where(other)) << " overlap";
        }
        children.append(child);
    }
}

// The width of a label's text laid out on one line in its font.
int oneLineWidth(const QLabel* label) {
    return QFontMetrics(label->font()).horizontalAdvance(label->text());
}

// The page shown: every widget on the screen and laid out in its parent, every group's title
// inside its frame and clear of the group's widgets. With KELVANA_SCREENFIT_SHOTS=folder the
// window is also saved there as NAME.png, in device pixels, for a look.
void expectPageFits(MainWindow& w, const QRect& area, const QString& name) {
    auto* panel = w.findChild<QWidget*>(QStringLiteral("mainpanel"));
    ASSERT_NE(panel, nullptr);
    // KELVANA_SCREENFIT_PAUSE=ms holds each page on the screen that long, for a look (a
    // screenshot of the root window) from outside.
    if (const int pause = qEnvironmentVariableIntValue("KELVANA_SCREENFIT_PAUSE"))
        QTest::qWait(pause);
    const QString shots = qEnvironmentVariable("KELVANA_SCREENFIT_SHOTS");
    if (!shots.isEmpty())
        w.grab().save(shots + u'/' + name + QStringLiteral(".png"));
    for (QWidget* child : panel->findChildren<QWidget*>()) {
        if (!child->isVisible() || child->isWindow())
            continue;
        EXPECT_TRUE(area.contains(onScreen(child))) << qPrintable(where(child));
    }
    // Down to the toolkit's own compound controls, whose parts are theirs to arrange.
    expectLaidOut(panel);
    for (QWidget* parent : panel->findChildren<QWidget*>()) {
        if (parent->isVisible() && !parent->isWindow() && !ownParts(parent))
            expectLaidOut(parent);
    }
    // A group's title lies inside its frame and above every widget of the group; no widget of
    // the group lies across the frame's top line (it stands in the band above it or below it).
    for (QGroupBox* group : panel->findChildren<QGroupBox*>()) {
        if (!group->isVisible() || group->title().isEmpty())
            continue;
        const QRect label = groupPart(group, QStyle::SC_GroupBoxLabel);
        // The band where the style draws the frame's top line: the 3 rows above the contents.
        const int contents = groupPart(group, QStyle::SC_GroupBoxContents).top();
        const int lineTop = contents - 3;
        const int lineBottom = contents - 1;
        const int textWidth = group->fontMetrics().boundingRect(group->title()).width();
        EXPECT_TRUE(group->rect().contains(label)) << qPrintable(where(group));
        EXPECT_LE(textWidth, label.width()) << qPrintable(where(group));
        for (QWidget* inside : group->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (inside->isVisible() && paints(inside)) {
                EXPECT_FALSE(inside->geometry().intersects(label))
                    << qPrintable(where(group)) << " over " << qPrintable(where(inside));
                const QRect at = inside->geometry();
                EXPECT_TRUE(at.bottom() < lineTop || at.top() > lineBottom)
                    << qPrintable(where(inside)) << " across the top line of the frame of "
                    << qPrintable(where(group)) << " at " << lineTop << ".." << lineBottom;
            }
        }
    }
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
    const auto fits = [&](const QRect& r) { return area.contains(r); };
    EXPECT_TRUE(fits(onScreen(panel))) << qPrintable(where(panel));
    // The pages' share of the screen (the page host, with the menu beside or above it).
    const double across = panel->width() / double(area.width());
    const double down = panel->height() / double(area.height());
    std::printf("panel %dx%d: %.1f %% of the width, %.1f %% of the height\n", panel->width(),
                panel->height(), 100 * across, 100 * down);
    if (device.width() >= 1920 && device.height() >= 1080) {
        EXPECT_GE(std::max(across, down), 0.9) << across << " " << down;
    }
    // The category page as the program starts, then every page with the category chosen, as
    // the learner sees them (the menu shown, the learning page's labels filled).
    expectPageFits(w, area, QStringLiteral("start"));
    f.chooseC();
    QCoreApplication::processEvents();

    for (Page page : {Page::Category, Page::Learn, Page::CodeViewer, Page::CodeMenu, Page::Exam,
                      Page::Statistics, Page::SignMenu, Page::SignViewer, Page::VehicleMenu,
                      Page::VehicleViewer, Page::More}) {
        w.showPage(page);
        QCoreApplication::processEvents();
        SCOPED_TRACE(testing::Message() << "page " << int(page));
        expectPageFits(w, area, QStringLiteral("page%1").arg(int(page)));
    }
    // The longest texts of the pages' state labels, as they are shown: the learning state
    // beside the number group's title, and the verdict where the exam clock stood.
    w.showPage(Page::Learn);
    auto* state = w.findChild<QLabel*>(QStringLiteral("stanlabel"));
    ASSERT_NE(state, nullptr);
    state->setText(QStringLiteral("Na dziś 20 z 20 · powtórka za 30 dni"));
    QCoreApplication::processEvents();
    expectPageFits(w, area, QStringLiteral("learnstate"));
    // An exam ended at once (0 points), then the widest verdicts in its place.
    w.showPage(Page::Exam);
    w.findChild<QAbstractButton*>(QStringLiteral("nowytest"))->click();
    w.examPage().breakOff();
    auto* verdict = w.findChild<QLabel*>(QStringLiteral("Label2"));
    ASSERT_NE(verdict, nullptr);
    EXPECT_EQ(verdict->text(), exam::resultText(0));
    for (int points : {0, 60, 67, 68, 74}) {
        verdict->setText(exam::resultText(points));
        QCoreApplication::processEvents();
        SCOPED_TRACE(testing::Message() << "verdict of " << points);
        expectPageFits(w, area, QStringLiteral("verdict%1").arg(points));
        // On one line.
        EXPECT_LE(oneLineWidth(verdict), verdict->contentsRect().width());
    }
}

} // namespace

int main(int argc, char** argv) {
    // The factor is chosen before the application object exists, as in the program.
    HeldXConnection screenProbe = chooseScaleFactor();
    Application app(argc, argv);
    screenProbe = HeldXConnection();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
