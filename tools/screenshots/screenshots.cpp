// SPDX-License-Identifier: GPL-3.0-or-later
// Renders every page of the main window and every auxiliary window to PNG files in the folder
// named by KELVANA_SCREENSHOT_DIR, on the sample program folder, for looking at them (tools/
// screenshots/run). Not a test: nothing here checks anything.
#include "exam/exampage.h"
#include "examfixture.h"
#include "learn/learnpage.h"
#include "reference/referencetables.h"
#include "support/importedfolder.h"
#include "windows/aboutwindow.h"
#include "windows/helpwindow.h"
#include "windows/messagewindow.h"
#include "windows/splashwindow.h"
#include "windows/updatewindow.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QPainter>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Drives the program's windows through test fixtures and saves a picture at chosen moments. Each
// test first asks folder() for the output path, which also creates the folder, and skips itself
// when the path is empty. It then sets up its state by clicking buttons, setting values and moving
// a manual clock, calling shoot() or shootShaped() in between. Steps within a test build on one
// another, so moving one changes the pictures after it.
QString folder() {
    const QString out = qEnvironmentVariable("KELVANA_SCREENSHOT_DIR");
    if (!out.isEmpty())
        QDir().mkpath(out);
    return out;
}

// The name comes without an extension, and a later picture of the same name replaces the earlier
// one.
void shoot(QWidget& widget, const QString& name) {
    QApplication::processEvents(); // let text boxes lay out their text
    widget.grab().save(folder() + u'/' + name + QStringLiteral(".png"));
}

TEST(Screenshots, Pages) {
    if (folder().isEmpty())
        GTEST_SKIP() << "KELVANA_SCREENSHOT_DIR not set";
    ShellFixture f;
    // The current folder belongs to the whole process, so it stays set after this test has ended.
    QDir::setCurrent(QStringLiteral(KELVANA_SAMPLE_DATA));
    MainWindow& w = f.window();
    w.resize(1366, 768);
    w.show();
    shoot(w, "01-start");
    f.chooseC();
    shoot(w, "02-learn-basic");
    f.find<QSpinBox>("numer")->setValue(1300);
    shoot(w, "03-learn-specialist");
    auto* stack = f.find<QStackedWidget>("PageControl1");
    // Page n sits at index n - 1 of the stack. The number is padded to two digits, from TabSheet03
    // to TabSheet11, so the files sort in page order.
    for (int n = 3; n <= 11; ++n) {
        stack->setCurrentIndex(n - 1);
        shoot(w, QStringLiteral("page-TabSheet%1").arg(n, 2, 10, QChar(u'0')));
    }
    // Every reference page in its viewer.
    for (auto buttons :
         {reference::signButtons(), reference::vehicleButtons(), reference::codeButtons()}) {
        for (const ReferenceButton& b : buttons) {
            // A table entry with no button of that name is passed over. The picture is named after
            // the page's file up to its first dot, so two entries sharing that part would leave
            // one picture.
            if (auto* button = f.find<QAbstractButton>(b.name())) {
                button->click();
                shoot(w, "ref-page-" + QFileInfo(b.fileName()).baseName());
            }
        }
    }
    // The statistics page with some figures.
    f.store("nauka", "poprawne", "412");
    f.store("nauka", "niepoprawne", "97");
    f.store("egzamin", "zdane", "7");
    f.store("egzamin", "niezdane", "3");
    // Opened after the figures are stored, so that they are there when the page is filled.
    w.statystykibuttonClick();
    shoot(w, "statistics");
    // An examination just drawn, its first question on the page.
    w.AdvSmoothButton37Click();
    QTest::mouseClick(f.find<QAbstractButton>("nowytest"), Qt::LeftButton);
    f.clock.advance(200);
    shoot(w, "04-exam");
}

TEST(Screenshots, Examination) {
    if (folder().isEmpty())
        GTEST_SKIP() << "KELVANA_SCREENSHOT_DIR not set";
    // The default locale reaches only QLocale objects made later, so it is set before the fixture
    // builds anything.
    QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));
    ExamFixture f;
    QDir::setCurrent(QStringLiteral(KELVANA_SAMPLE_DATA));
    MainWindow& w = f.window();
    w.resize(1366, 768);
    f.draw();
    shoot(w, "exam-01-drawn");
    f.clock.advance(100);
    shoot(w, "exam-02-reading");
    f.waitForAnswerTime();
    f.clock.advance(6000);
    f.click(ExamFixture::answerButton(f.sheet().prawodp[1]));
    shoot(w, "exam-03-answering");
    // The position is read afresh on every pass, because passing a slot moves it on. The loop
    // stops once it is beyond 20; the check of testtrwa keeps it from running forever if the
    // examination ends sooner.
    while (f.state().testtrwa && f.state().globalint <= 20)
        f.passSlot(f.sheet().prawodp[f.state().globalint]);
    f.clock.advance(100);
    f.player.setPlaying(false);
    f.waitForAnswerTime();
    f.clock.advance(12000);
    f.click("Btest");
    shoot(w, "exam-04-specialist");
    f.runExam({}, {23, 30});
    shoot(w, "exam-05-ended");
    // Slot 7 lies within the first 20 and slot 23 beyond them, so the two review pictures show
    // both kinds of question.
    f.clickSlot(7);
    f.clock.advance(200);
    shoot(w, "exam-06-review-basic");
    f.clickSlot(23);
    f.clock.advance(200);
    shoot(w, "exam-07-review-specialist");
}

// Learning with the question memory: a wrong answer, a right one, "Na dziś" over a fortnight,
// then the statistics page's learning progress.
TEST(Screenshots, LearningProgress) {
    if (folder().isEmpty())
        GTEST_SKIP() << "KELVANA_SCREENSHOT_DIR not set";
    QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));
    ExamFixture f;
    QDir::setCurrent(QStringLiteral(KELVANA_SAMPLE_DATA));
    MainWindow& w = f.window();
    w.resize(1366, 768);
    w.AdvSmoothButton31Click();
    auto* numer = f.find<QSpinBox>("numer");
    // Reads the state on each call and returns a copy, so it follows the question now shown, while
    // a result kept in a variable does not change.
    auto answerOf = [&] { return w.state().prawodp; };
    numer->setValue(2);
    // Picks the wrong button on purpose: for T the right one is AdvSmoothButton32, so
    // AdvSmoothButton33 is pressed.
    f.click(answerOf() == "T" ? "AdvSmoothButton33" : "AdvSmoothButton32");
    shoot(w, "memory-01-wrong-basic");
    numer->setValue(1301);
    const QString right = answerOf();
    f.click(right == "A" ? "AdvSmoothButton35" : "AdvSmoothButton34");
    shoot(w, "memory-02-wrong-specialist");
    // Answers the same question again, now correctly, using the answer saved before the first
    // click.
    f.click(right == "A"   ? "AdvSmoothButton34"
            : right == "B" ? "AdvSmoothButton35"
                           : "AdvSmoothButton36");
    shoot(w, "memory-03-right-specialist");
    // Fourteen days of "Na dziś", four answers in five right.
    QDateTime day = f.clock.dateTime();
    int answered = 0;
    for (int d = 0; d < 14; ++d) {
        // Counted from the fixed starting day, so the first pass stays on that day and the last is
        // 13 days on.
        f.clock.setDateTime(day.addDays(d));
        f.click("nadzisbutton");
        // The first press of nadzisbutton starts the day's run and the press after each answer
        // leads on. The loop relies on that press to end the run; a day with nothing to ask skips
        // the body.
        while (w.learnPage().todayRunning()) {
            const QString code = answerOf();
            // The count carries over from day to day. If the first day took 7 answers, the fifth
            // would be wrong, and the next wrong one would be the third of the second day.
            const bool wrong = ++answered % 5 == 0;
            // A wrong answer stays within the buttons of its kind: T and N swap, A gives way to B,
            // and B or C to A.
            const char* button = code == "T"   ? (wrong ? "AdvSmoothButton33" : "AdvSmoothButton32")
                                 : code == "N" ? (wrong ? "AdvSmoothButton32" : "AdvSmoothButton33")
                                 : code == "A" ? (wrong ? "AdvSmoothButton35" : "AdvSmoothButton34")
                                 : code == "B"
                                     ? (wrong ? "AdvSmoothButton34" : "AdvSmoothButton35")
                                     : (wrong ? "AdvSmoothButton34" : "AdvSmoothButton36");
            f.click(button);
            f.click("nadzisbutton");
        }
        w.statystykibuttonClick();
        w.AdvSmoothButton31Click();
    }
    // The clock still stands on the last day, whose run is over, so this press shows what a
    // finished day looks like.
    f.click("nadzisbutton");
    shoot(w, "memory-04-na-dzis");
    w.statystykibuttonClick();
    shoot(w, "memory-05-statistics");
    f.click("postepbutton");
    shoot(w, "memory-06-progress");
}

// The learning page of an imported English bank larger than the fixed numbering, its
// catalogue's numbers beside the bank's; a question in its Polish original; its exam page.
TEST(Screenshots, ImportedEnglishBank) {
    if (folder().isEmpty())
        GTEST_SKIP() << "KELVANA_SCREENSHOT_DIR not set";
    ShellFixture f;
    ImportedBank bank;
    bank.jezyk = QStringLiteral("en");
    // Written before the window is first asked for, so the bank is in place when the program looks
    // for it.
    bank.write(f.program);
    MainWindow& w = f.window();
    w.resize(1366, 768);
    w.show();
    shoot(w, "imported-01-start");
    QTest::mouseClick(f.find<QAbstractButton>("AdvSmoothButton25"), Qt::LeftButton);
    // Setting the text from code does not count as typing and sends no textEdited signal, so the
    // spin box is given the same number directly.
    auto type = [&](const QString& number) {
        f.find<QLineEdit>("numeredit")->setText(number);
        f.find<QSpinBox>("numer")->setValue(number.toInt());
    };
    type(QStringLiteral("1750"));
    shoot(w, "imported-02-learn-basic");
    type(QStringLiteral("2135"));
    shoot(w, "imported-03-learn-specialist");
    QTest::mouseClick(f.find<QAbstractButton>("pokazoryginal"), Qt::LeftButton);
    shoot(w, "imported-04-learn-polish-original");
    w.AdvSmoothButton37Click();
    QTest::mouseClick(f.find<QAbstractButton>("nowytest"), Qt::LeftButton);
    f.clock.advance(200);
    shoot(w, "imported-05-exam");
}

// The learning page of an imported Ukrainian bank.
TEST(Screenshots, ImportedUkrainianBank) {
    if (folder().isEmpty())
        GTEST_SKIP() << "KELVANA_SCREENSHOT_DIR not set";
    ShellFixture f;
    ImportedBank bank;
    bank.kategoria = QStringLiteral("C");
    bank.jezyk = QStringLiteral("uk");
    bank.write(f.program);
    MainWindow& w = f.window();
    w.resize(1366, 768);
    w.show();
    f.chooseC();
    f.find<QLineEdit>("numeredit")->setText(QStringLiteral("12"));
    f.find<QSpinBox>("numer")->setValue(12);
    shoot(w, "imported-06-learn-ukrainian");
}

// A window as it stands on the screen: what its mask cuts away is transparent.
void shootShaped(QWidget& window, const QString& name) {
    QCoreApplication::processEvents();
    // The cut-away parts need an alpha channel, which the grabbed picture may lack.
    QImage image = window.grab().toImage().convertToFormat(QImage::Format_ARGB32);
    // An empty mask means that none is set. Without this check, subtracting it would leave the
    // whole window to be erased.
    if (!window.mask().isEmpty()) {
        QPainter p(&image);
        // Clear mode wipes the pixels; in the usual mode, filling with a transparent colour would
        // change nothing.
        p.setCompositionMode(QPainter::CompositionMode_Clear);
        for (const QRect& r : QRegion(window.rect()).subtracted(window.mask()))
            p.fillRect(r, Qt::transparent);
    }
    image.save(folder() + u'/' + name + QStringLiteral(".png"));
}

TEST(Screenshots, Windows) {
    if (folder().isEmpty())
        GTEST_SKIP() << "KELVANA_SCREENSHOT_DIR not set";
    // Declared before the windows that receive it, so it is destroyed after them.
    ManualClock clock;
    SplashWindow splash(clock);
    shootShaped(splash, "splash");
    HelpWindow help;
    help.show();
    shootShaped(help, "help");
    AboutWindow about;
    about.show();
    shootShaped(about, "about");
    UpdateWindow update(clock);
    update.show();
    shootShaped(update, "update");
    MessageWindow message(clock);
    // One window serves both results, so the second picture is taken after showResult() has been
    // called twice.
    for (bool right : {true, false}) {
        message.showResult(right);
        shootShaped(message, right ? "message-right" : "message-wrong");
    }
}

} // namespace
