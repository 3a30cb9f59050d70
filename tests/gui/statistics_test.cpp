// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/clock.h"
#include "platform/errorhandler.h"
#include "platform/errors.h"
#include "platform/look.h"
#include "platform/random.h"
#include "platform/widgets/picturebutton.h"
#include "state/userstore.h"
#include "stats/piechart.h"
#include "stats/pieseries.h"
#include "stats/statspage.h"
#include "support/layoutchecks.h"
#include "support/servicesfixture.h"
#include "support/tempfolders.h"

#include <QApplication>
#include <QDir>
#include <QEnterEvent>
#include <QLabel>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Checks the page that shows the learning and examination counters of an ini file as two pies. The
// fixture owns the program state and a page built on the shared test services; a test stores
// counters, fills the page and compares what the charts then hold. A stored value shows only after
// a fill, so the order of store, fill and check matters. Time moves only when a test advances the
// clock, and a dialog's answer has to be queued before the call that asks for it.
struct Slice {
    QString label;
    double value;
    QColor color;
    // Values compare exactly, which suits counters: a whole number such as 30 is held in a double
    // without rounding.
    bool operator==(const Slice&) const = default;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of Slice.
// A failed comparison then prints "Poprawne=30" and the colour instead of raw bytes.
void PrintTo(const Slice& s, std::ostream* os) {
    *os << s.label.toStdString() << "=" << s.value << " " << s.color.name().toStdString();
}

class Statistics : public ::testing::Test, public ServicesFixture {
protected:
    // The page is already constructed when this runs. It still shows category C because it looks
    // at the state again on each fill().
    void SetUp() override { state.kategoria = QStringLiteral("C"); }

    // The file name is fixed, so these helpers reach the counters of category C only, whatever
    // state.kategoria says later.
    void store(const QString& section, const QString& key, const QString& value) {
        userStore.writeini(QStringLiteral("statsc.ini"), section, key, value);
    }
    // The dash is the fallback for a key that is not there, so a key that was never written cannot
    // pass for a counter of "0".
    QString stored(const QString& section, const QString& key) {
        return userStore.readini(QStringLiteral("statsc.ini"), section, key, QStringLiteral("-"));
    }
    // Chart 1 is the learning pie and chart 2 the examination pie.
    PieChart* chart(int n) { return page.findChild<PieChart*>(QStringLiteral("Chart%1").arg(n)); }
    // Copies label, value and colour out of the slices, so a result stays usable after a later
    // fill() has replaced them.
    QList<Slice> slices(int n) {
        auto* series = page.findChild<PieSeries*>(QStringLiteral("Series%1").arg(n));
        QList<Slice> result;
        for (PieSlice* slice : series->slices())
            result.append({slice->label(), slice->value(), slice->color()});
        return result;
    }
    QString label3() { return page.findChild<QLabel*>(QStringLiteral("Label3"))->text(); }
    // sendEvent delivers the event before it returns and moves no real pointer, so the chart has
    // reacted by the time the clock is advanced.
    void mouseOver(PieChart* target) {
        QEnterEvent enter(QPointF(20, 20), QPointF(20, 20), QPointF(20, 20));
        QApplication::sendEvent(target, &enter);
    }
    void mouseAway(PieChart* target) {
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(target, &leave);
    }

    // Has to be declared before the page: members are constructed in the order of declaration, and
    // the page is built from the state.
    ProgramState state;
    StatsPage page{state, services()};
};

// In both pies green stands for right answers or passed tests, red for wrong answers or failed
// ones.
const QColor green = look::lightGreen;
const QColor red = look::red;

TEST_F(Statistics, PageHoldsTwoChartsWithTheirTitlesPlacesAndControls) {
    EXPECT_EQ(page.objectName(), "TabSheet6");
    // The two charts one above the other on the page, each control inside its chart.
    page.resize(937, 648); // the main window's page area
    layout::expectChildrenLaidOut(&page);
    EXPECT_LT(chart(1)->y(), chart(2)->y());
    EXPECT_EQ(chart(1)->title(), "Pytania w trybie nauki:");
    EXPECT_EQ(chart(2)->title(), "Rozwiązane wylosowane testy:");
    auto* label = page.findChild<QLabel*>(QStringLiteral("Label3"));
    EXPECT_EQ(label->parentWidget(), chart(1));
    layout::expectInside(chart(1), {"Label3"});
    auto* clear = page.findChild<PictureButton*>(QStringLiteral("AdvSmoothButton22"));
    EXPECT_EQ(clear->parentWidget(), chart(2));
    layout::expectInside(chart(2), {"AdvSmoothButton22"});
    EXPECT_EQ(clear->text(), "Wyczyść statystyki");
    layout::expectTextFits(clear);
    EXPECT_EQ(chart(1)->rotation(), 0);
    EXPECT_EQ(chart(2)->rotation(), 0);
}

TEST_F(Statistics, FreshCategoryFillsBothPiesWithTwoZeros) {
    page.fill();
    // Zero counters still give two slices each, so the legend can name them; the pies are not
    // simply left empty.
    EXPECT_EQ(slices(1), (QList<Slice>{{"Poprawne", 0, green}, {"Niepoprawne", 0, red}}));
    EXPECT_EQ(slices(2), (QList<Slice>{{"Zdane", 0, green}, {"Niezdane", 0, red}}));
    // The learning legend lists its entries last first.
    EXPECT_EQ(chart(1)->legendTexts(), (QStringList{"Niepoprawne 0", "Poprawne 0"}));
    // Unlike the learning legend, this one keeps the order of the slices.
    EXPECT_EQ(chart(2)->legendTexts(), (QStringList{"Zdane 0", "Niezdane 0"}));
    // With a total of 0 there is no share to print, so both marks are empty texts.
    EXPECT_EQ(chart(1)->markTexts(), (QStringList{"", ""}));
    EXPECT_EQ(label3(), "Kategoria C");
    // Filling only reads: a category without statistics must not get a file just by being looked
    // at.
    EXPECT_FALSE(QFile::exists(userStore.path("statsc.ini")));
}

TEST_F(Statistics, ThirtyAndTenGiveThreeQuartersAndOneQuarter) {
    store("nauka", "poprawne", "30");
    store("nauka", "niepoprawne", "10");
    store("egzamin", "zdane", "3");
    store("egzamin", "niezdane", "1");
    page.fill();
    EXPECT_EQ(slices(1), (QList<Slice>{{"Poprawne", 30, green}, {"Niepoprawne", 10, red}}));
    const QList<PieSlice*> learning = chart(1)->series()->slices();
    // 30 of 30 + 10 is 0.75, and 0.75 of 360 degrees is 270.
    EXPECT_DOUBLE_EQ(learning[0]->percentage(), 0.75);
    EXPECT_DOUBLE_EQ(learning[0]->angleSpan(), 270);
    EXPECT_DOUBLE_EQ(learning[1]->percentage(), 0.25);
    EXPECT_DOUBLE_EQ(learning[1]->angleSpan(), 90);
    EXPECT_EQ(chart(1)->legendTexts(), (QStringList{"Niepoprawne 10", "Poprawne 30"}));
    // The marks follow the slices, right answers first, although the legend beside them runs the
    // other way.
    EXPECT_EQ(chart(1)->markTexts(), (QStringList{"75 %", "25 %"}));
    EXPECT_EQ(chart(2)->legendTexts(), (QStringList{"Zdane 3", "Niezdane 1"}));
}

TEST_F(Statistics, FillingAgainReadsTheFileAnewAndReplacesTheSlices) {
    store("nauka", "poprawne", "1");
    page.fill();
    store("nauka", "poprawne", "2");
    // The file already says 2, but the pie keeps 1 until the next fill().
    EXPECT_EQ(slices(1)[0].value, 1);
    page.fill();
    EXPECT_EQ(slices(1), (QList<Slice>{{"Poprawne", 2, green}, {"Niepoprawne", 0, red}}));
    // 2 of 2 is the whole pie; the slice of 0 gets no mark.
    EXPECT_EQ(chart(1)->markTexts(), (QStringList{"100 %", ""}));
    state.kategoria = QStringLiteral("B");
    page.fill();
    // Nothing was stored for category B, so the count falls to 0 instead of keeping the 2 of
    // category C.
    EXPECT_EQ(slices(1)[0].value, 0);
    EXPECT_EQ(label3(), "Kategoria B");
}

TEST_F(Statistics, ClearingAnsweredNoLeavesTheFileAsItWas) {
    store("nauka", "poprawne", "30");
    store("egzamin", "zdane", "4");
    page.fill();
    // Raw bytes are kept, so even a rewrite that only reordered the keys would be noticed.
    const QByteArray before = readAll(userStore.path("statsc.ini"));
    dialogs.queueAnswer(DialogButton::No);
    page.AdvSmoothButton22Click();
    // ASSERT, because the lines below index the first dialog.
    ASSERT_EQ(dialogs.shown().size(), 1);
    EXPECT_EQ(dialogs.shown()[0].title, "Kelvana");
    EXPECT_EQ(dialogs.shown()[0].text, "Wyczyścić statystyki dla bieżącej kategorii?");
    EXPECT_EQ(dialogs.shown()[0].buttons,
              (QList<DialogButton>{DialogButton::Yes, DialogButton::No}));
    EXPECT_EQ(readAll(userStore.path("statsc.ini")), before);
    EXPECT_EQ(slices(1)[0].value, 30);
}

TEST_F(Statistics, ClearingAnsweredYesZeroesTheFourCountersAndKeepsHistoryAndLastQuestion) {
    // This key and the next share the file with the counters and have to survive the clearing.
    store("last", "pytanie", "1320");
    store("stats", "wyniki", "10110");
    store("nauka", "poprawne", "30");
    store("nauka", "niepoprawne", "10");
    store("egzamin", "zdane", "3");
    store("egzamin", "niezdane", "2");
    page.fill();
    dialogs.queueAnswer(DialogButton::Yes);
    // A real click, so the connection from the button to its handler is tested too; other tests
    // call the handler directly.
    QTest::mouseClick(page.findChild<PictureButton*>(QStringLiteral("AdvSmoothButton22")),
                      Qt::LeftButton);
    // Only the first pair names its type; the others are converted to it.
    for (const auto& [section, key] : {std::pair{"egzamin", "zdane"},
                                       {"egzamin", "niezdane"},
                                       {"nauka", "poprawne"},
                                       {"nauka", "niepoprawne"}})
        EXPECT_EQ(stored(section, key), "0") << section << "/" << key;
    EXPECT_EQ(stored("stats", "wyniki"), "10110");
    EXPECT_EQ(stored("last", "pytanie"), "1320");
    // No fill() is called here after the click: the clearing itself has to refresh both pies.
    EXPECT_EQ(slices(1), (QList<Slice>{{"Poprawne", 0, green}, {"Niepoprawne", 0, red}}));
    EXPECT_EQ(slices(2), (QList<Slice>{{"Zdane", 0, green}, {"Niezdane", 0, red}}));
    EXPECT_TRUE(dialogs.errors().isEmpty());
}

TEST_F(Statistics, ClearingWritesExamCountersBeforeLearningCounters) {
    // In a fresh file the keys stand in the order they were first written.
    dialogs.queueAnswer(DialogButton::Yes);
    page.AdvSmoothButton22Click();
    const QByteArray ini = readAll(userStore.path("statsc.ini"));
    // "zdane=" also occurs inside "niezdane=", so the line break in front pins the search to the
    // start of a line. The same holds for "poprawne=".
    const qsizetype zdane = ini.indexOf("\nzdane="), niezdane = ini.indexOf("niezdane=");
    const qsizetype poprawne = ini.indexOf("\npoprawne="),
                    niepoprawne = ini.indexOf("niepoprawne=");
    // indexOf gives -1 for a missing key, which would pass as "earlier". With zdane at 0 or more,
    // the rising chain below proves that all four keys were found.
    ASSERT_GE(zdane, 0);
    EXPECT_LT(ini.indexOf("[egzamin]"), ini.indexOf("[nauka]"));
    EXPECT_LT(zdane, niezdane);
    EXPECT_LT(niezdane, poprawne);
    EXPECT_LT(poprawne, niepoprawne);
}

TEST_F(Statistics, ClearingWithoutTheUserFolderStopsAtTheFirstWrite) {
    // Nothing here creates this folder, so a write into it fails.
    UserStore missing(userFolder.filePath(QStringLiteral("brak")));
    StatsPage lost(state, Services{clock, dialogs, missing, player, random});
    dialogs.queueAnswer(DialogButton::Yes);
    ErrorHandler::run([&] { lost.AdvSmoothButton22Click(); });
    // One error, not four: the first failed write ends the clearing.
    ASSERT_EQ(dialogs.errors().size(), 1);
    EXPECT_TRUE(dialogs.errors()[0].text.contains(missing.path("statsc.ini")));
    // This page was never filled. A refill would have added two slices of 0, so an empty series
    // shows that the clearing did not get that far.
    EXPECT_TRUE(lost.findChild<PieSeries*>(QStringLiteral("Series1"))->slices().isEmpty());
}

TEST_F(Statistics, CounterThatIsNoNumberStopsTheFillingWithAConversionError) {
    store("nauka", "poprawne", "5");
    page.fill();
    store("egzamin", "zdane", "abc");
    // Changed from 5 to 6 to tell the second filling from the first in the learning pie.
    store("nauka", "poprawne", "6");
    state.kategoria = QStringLiteral("C");
    bool switched = false;
    // As the "Statystyki" button runs it: fill, then show the page.
    ErrorHandler::run([&] {
        page.fill();
        switched = true;
    });
    // The error leaves fill() as an exception, so the step after it is skipped and the page would
    // not be shown.
    EXPECT_FALSE(switched);
    ASSERT_EQ(dialogs.errors().size(), 1);
    EXPECT_TRUE(dialogs.errors()[0].text.contains("'abc'"));
    // What was added before the bad value stays; the examination pie is emptied.
    EXPECT_EQ(slices(1), (QList<Slice>{{"Poprawne", 6, green}, {"Niepoprawne", 0, red}}));
    EXPECT_TRUE(slices(2).isEmpty());
}

TEST(StatisticsCounter, ReadsNumbersInTheUserLocale) {
    struct Case {
        QLocale locale;
        QString text;
        double value; // -1: a conversion error
    };
    const QLocale c = QLocale::c();
    const QLocale pl(QLocale::Polish, QLocale::Poland);
    // Spaces around a number are accepted. Group separators, trailing letters, an empty text,
    // infinity and NaN are refused, and the decimal sign has to be that of the locale.
    const Case cases[] = {
        {c, "7", 7},      {c, " 12 ", 12}, {c, "2.5", 2.5}, {pl, "2,5", 2.5},
        {c, "1e3", 1000}, {c, "abc", -1},  {c, "", -1},     {c, "1,000", -1},
        {pl, "2.5", -1},  {c, "inf", -1},  {c, "nan", -1},  {c, "12x", -1},
    };
    for (const Case& t : cases) {
        // counterValue() takes no locale argument, so the default one is set before each case.
        QLocale::setDefault(t.locale);
        if (t.value < 0) {
            EXPECT_THROW(StatsPage::counterValue(t.text), ConvertError) << t.text.toStdString();
        } else {
            EXPECT_DOUBLE_EQ(StatsPage::counterValue(t.text), t.value) << t.text.toStdString();
        }
    }
    // The default locale belongs to the whole process, so it is put back for the tests that
    // follow.
    QLocale::setDefault(QLocale::c());
}

TEST_F(Statistics, MouseOverTheExamChartTurnsOnlyThatPieOneDegreeEvery50ms) {
    store("egzamin", "zdane", "3");
    store("egzamin", "niezdane", "1");
    page.fill();
    mouseOver(chart(2));
    clock.advance(1800);
    // 1800 ms at one degree every 50 ms is 36 degrees.
    EXPECT_EQ(chart(2)->rotation(), 36);
    EXPECT_EQ(chart(2)->series()->pieStartAngle(), 36);
    EXPECT_DOUBLE_EQ(chart(2)->series()->slices()[0]->startAngle(), 36);
    EXPECT_EQ(chart(1)->rotation(), 0);

    // Leaving keeps the angle reached; filling again does not reset it.
    mouseAway(chart(2));
    clock.advance(1000);
    EXPECT_EQ(chart(2)->rotation(), 36);
    page.fill();
    EXPECT_EQ(chart(2)->rotation(), 36);
    EXPECT_DOUBLE_EQ(chart(2)->series()->slices()[0]->startAngle(), 36);

    // Coming back goes on from there.
    mouseOver(chart(2));
    clock.advance(100);
    // 100 ms more are two steps: 36 + 2 = 38.
    EXPECT_EQ(chart(2)->rotation(), 38);
    mouseAway(chart(2));
}

TEST_F(Statistics, LearningChartTurnsOnItsOwnTimerAndWrapsAt360) {
    mouseOver(chart(1));
    // 18000 / 50 = 360 steps, which bring the angle back to 0.
    clock.advance(18000);
    EXPECT_EQ(chart(1)->rotation(), 0); // one full turn in 18 seconds
    clock.advance(50);
    EXPECT_EQ(chart(1)->rotation(), 1);
    EXPECT_EQ(chart(2)->rotation(), 0);
    mouseAway(chart(1));
    store("nauka", "poprawne", "30");
    store("nauka", "niepoprawne", "10");
    page.fill();
    chart(1)->setRotation(359);
    const QList<PieSlice*> turned = chart(1)->series()->slices();
    EXPECT_DOUBLE_EQ(turned[0]->startAngle(), 359);
    EXPECT_DOUBLE_EQ(turned[0]->angleSpan(), 270);
    // 359 + 270 = 629: only the rotation wraps at 360, the start angles of later slices run on
    // past it.
    EXPECT_DOUBLE_EQ(turned[1]->startAngle(), 629);
    EXPECT_DOUBLE_EQ(turned[1]->angleSpan(), 90);
    // One step without the clock: 359 + 1 wraps to 0, and the second slice starts at 0 + 270
    // again.
    chart(1)->turn();
    EXPECT_EQ(chart(1)->rotation(), 0);
    EXPECT_DOUBLE_EQ(turned[1]->startAngle(), 270);
}

} // namespace
