// Renders every page of the main window and every auxiliary window to PNG files, on the sample
// program folder, when KELVANA_SCREENSHOT_DIR names a folder (tools/screenshots sets it).
#include "exam/exampage.h"
#include "learn/learnpage.h"
#include "platform/widgets/picturebutton.h"
#include "support/shellfixture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTest>
#include <gtest/gtest.h>

namespace {

TEST(Screenshots, EveryPage) {
    const QString out = qEnvironmentVariable("KELVANA_SCREENSHOT_DIR");
    if (out.isEmpty())
        GTEST_SKIP() << "KELVANA_SCREENSHOT_DIR not set";
    QDir().mkpath(out);
    ShellFixture f;
    QDir::setCurrent(QStringLiteral(KELVANA_SAMPLE_DATA));
    MainWindow& w = f.window();
    w.resize(1366, 768);
    w.show();
    QApplication::processEvents();
    w.grab().save(out + "/01-start.png");
    f.chooseC();
    QApplication::processEvents();
    w.grab().save(out + "/02-learn-basic.png");
    f.find<QSpinBox>("numer")->setValue(1300);
    QApplication::processEvents();
    w.grab().save(out + "/03-learn-specialist.png");
    auto* stack = f.find<QStackedWidget>("PageControl1");
    for (int n = 3; n <= 11; ++n) {
        stack->setCurrentIndex(n - 1);
        QApplication::processEvents();
        w.grab().save(out + QStringLiteral("/page-TabSheet%1.png").arg(n, 2, 10, QChar(u'0')));
    }
    // An examination just drawn, its first question on the page.
    w.AdvSmoothButton37Click();
    QApplication::processEvents();
    QTest::mouseClick(f.find<QAbstractButton>("nowytest"), Qt::LeftButton);
    f.clock.advance(200);
    QApplication::processEvents();
    w.grab().save(out + "/04-exam.png");
}

} // namespace
