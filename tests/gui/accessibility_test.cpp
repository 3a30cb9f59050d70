// SPDX-License-Identifier: GPL-3.0-or-later
// What assistive technology learns of the window (names, roles, states, values, through Qt's
// accessibility interfaces), and a learning round and an examination driven by keys alone.
#include "examfixture.h"
#include "learn/learnpage.h"
#include "platform/widgets/progressbar.h"
#include "platform/widgets/toggleswitch.h"
#include "stats/piechart.h"
#include "support/keyboard.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QStackedWidget>
#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

inline void PrintTo(const QString& text, std::ostream* os) {
    *os << '"' << text.toStdString() << '"';
}

namespace {

QAccessibleInterface* iface(QWidget* widget) {
    return QAccessible::queryAccessibleInterface(widget);
}
QString name(QWidget* widget) {
    return iface(widget)->text(QAccessible::Name);
}
QString description(QWidget* widget) {
    return iface(widget)->text(QAccessible::Description);
}

bool interactive(QWidget* w) {
    return qobject_cast<QAbstractButton*>(w) || qobject_cast<QLineEdit*>(w) ||
           qobject_cast<QListWidget*>(w) || qobject_cast<ToggleSwitch*>(w);
}

// Every control a learner can use on what the window shows has a role and a name of its own
// (not a group's title), and nothing shown is named after the title of the group it sits in.
void expectNamed(MainWindow& w, const char* where) {
    SCOPED_TRACE(where);
    for (QWidget* widget : w.findChildren<QWidget*>()) {
        if (!widget->isVisibleTo(&w) || !widget->isVisible())
            continue;
        QAccessibleInterface* i = iface(widget);
        ASSERT_NE(i, nullptr) << widget->objectName().toStdString();
        const QString id = widget->objectName();
        if (interactive(widget)) {
            EXPECT_NE(i->role(), QAccessible::Client) << id.toStdString();
            EXPECT_NE(i->role(), QAccessible::NoRole) << id.toStdString();
            EXPECT_FALSE(i->text(QAccessible::Name).trimmed().isEmpty()) << id.toStdString();
        }
        // An empty label shows nothing and so says nothing.
        const auto* label = qobject_cast<QLabel*>(widget);
        if (label && label->text().isEmpty() && label->pixmap().isNull())
            continue;
        if (auto* group = qobject_cast<QGroupBox*>(widget->parentWidget())) {
            EXPECT_NE(i->text(QAccessible::Name).trimmed(), group->title().trimmed())
                << id.toStdString() << " " << widget->metaObject()->className();
        }
    }
}

TEST(Accessibility, EveryControlOnEveryPageHasARoleAndAName) {
    ExamFixture f; // category C chosen, exam page shown
    MainWindow& w = f.window();
    w.resize(1366, 768);
    w.show();
    expectNamed(w, "exam page before a draw");
    f.draw();
    expectNamed(w, "exam running");
    f.runExam();
    expectNamed(w, "exam ended");
    w.AdvSmoothButton31Click();
    expectNamed(w, "learning, basic question");
    w.learnPage().showQuestion(1300);
    expectNamed(w, "learning, specialist question");
    w.AdvSmoothButton79Click();
    expectNamed(w, "more page");
    w.statystykibuttonClick();
    expectNamed(w, "statistics");
    for (void (MainWindow::*menu)() :
         {&MainWindow::AdvSmoothButton38Click, &MainWindow::AdvSmoothButton39Click,
          &MainWindow::AdvSmoothButton40Click})
        (w.*menu)(), expectNamed(w, "a reference menu");
    w.AdvSmoothButton41Click();
    expectNamed(w, "category page");
    // The window's own buttons, which show only a picture.
    EXPECT_EQ(name(f.find<QWidget>("minimizebutton")), "Minimalizuj");
    EXPECT_EQ(name(f.find<QWidget>("closebutton")), "Zamknij program");
}

TEST(Accessibility, StatesAndValuesThatArePaintedAreSaidToo) {
    ExamFixture f;
    MainWindow& w = f.window();
    w.AdvSmoothButton31Click();
    f.setBankLine("0wx.dll", 5, "\"Film\",\"T\",\"film.wmv\",\"3\"");
    w.learnPage().showQuestion(5);

    // The film's buttons, the switch, the progress and the check button's points badge.
    EXPECT_EQ(name(f.find<QWidget>("rewind")), "Przewiń film do początku");
    EXPECT_EQ(name(f.find<QWidget>("replay")), "Odtwórz film ponownie");
    auto* toggle = f.find<ToggleSwitch>("AdvSmoothSlider1");
    EXPECT_EQ(iface(toggle)->role(), QAccessible::CheckBox);
    EXPECT_TRUE(iface(toggle)->state().checked);
    iface(toggle)->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    EXPECT_FALSE(iface(toggle)->state().checked);
    EXPECT_FALSE(w.state().SliderState); // as a click does
    EXPECT_EQ(name(toggle), "Nie zapamiętuje");
    auto* progress = f.find<ProgressBar>("AdvSmoothProgressBar1");
    EXPECT_EQ(iface(progress)->role(), QAccessible::ProgressBar);
    EXPECT_EQ(iface(progress)->text(QAccessible::Value), progress->text());
    EXPECT_DOUBLE_EQ(iface(progress)->valueInterface()->currentValue().toDouble(),
                     progress->position() * 100 / progress->maximum());
    EXPECT_TRUE(description(f.find<QWidget>("sprawdzbutton")).contains("3 pkt."));
    EXPECT_EQ(name(f.find<QWidget>("AdvSmoothButton29")), "Poprzednie pytanie");

    // After a check: which answer was chosen and which is right.
    f.find<QCheckBox>("autoCheckBox")->setChecked(false);
    w.learnPage().showQuestion(1298); // specialist, correct answer B in the generated bank
    QTest::mouseClick(f.find<QWidget>("AdvSmoothButton34"), Qt::LeftButton);
    EXPECT_TRUE(description(f.find<QWidget>("AdvSmoothButton34")).startsWith("zaznaczona, "));
    QTest::mouseClick(f.find<QWidget>("sprawdzbutton"), Qt::LeftButton);
    EXPECT_TRUE(description(f.find<QWidget>("AdvSmoothButton35")).startsWith("prawidłowa, "));
    EXPECT_TRUE(description(f.find<QWidget>("AdvSmoothButton34")).startsWith("zaznaczona, "));
    EXPECT_FALSE(description(f.find<QWidget>("AdvSmoothButton34")).contains("prawidłowa"));

    // An examination: the answer time as a value, then right or wrong of each slot and the
    // stars in words.
    w.AdvSmoothButton37Click();
    f.draw();
    f.waitForAnswerTime();
    AnswerGauge* gauge = f.gauge();
    EXPECT_EQ(iface(gauge)->role(), QAccessible::ProgressBar);
    EXPECT_EQ(name(gauge), "Czas na odpowiedź");
    EXPECT_EQ(iface(gauge)->text(QAccessible::Value),
              QStringLiteral("Pozostało %1 s").arg(gauge->value()));
    EXPECT_EQ(iface(gauge)->valueInterface()->currentValue().toInt(), gauge->value());
    f.runExam({2}, {3});
    EXPECT_EQ(name(f.slotButton(1)), "Pytanie 1");
    EXPECT_EQ(description(f.slotButton(1)), "poprawna");
    EXPECT_EQ(description(f.slotButton(2)), "bez odpowiedzi");
    EXPECT_EQ(description(f.slotButton(3)), "błędna");
    EXPECT_EQ(name(f.label("starimage1")),
              f.stored("egzamin", "zdane") == "1" ? "Egzamin 1: zdany" : "Egzamin 1: niezdany");
    EXPECT_EQ(name(f.find<QWidget>("pktylabel")), "Punkty za pytanie");

    // The statistics charts: title and every slice with its value.
    w.statystykibuttonClick();
    auto* chart = f.find<PieChart>("Chart2");
    EXPECT_EQ(name(chart), chart->title());
    EXPECT_EQ(description(chart), chart->legendTexts().join(", "));
    EXPECT_FALSE(chart->legendTexts().isEmpty());
}

using keyboard::press;
using keyboard::tabTo;

// A button shows its focus ring when the keyboard brought the focus, not when a page change
// handed it over (a mouse user sees no ring).
// The repetition list's menu, while open, is among the application's windows, as its parent
// says; the list's entry is the current one (a focused object to a screen reader) only while
// the list has the focus, and stays selected throughout.
TEST(Accessibility, TheListsMenuIsAWindowAndTheListsEntryIsCurrentOnlyWithTheFocus) {
    ShellFixture f;
    MainWindow& w = f.window();
    w.show();
    QApplication::setActiveWindow(&w);
    f.chooseC();
    QTest::mouseClick(f.find<QWidget>("AdvSmoothButton31"), Qt::LeftButton); // "Nauka testów"
    w.learnPage().showQuestion(1);                                           // answer T
    QTest::mouseClick(f.find<QWidget>("AdvSmoothButton33"), Qt::LeftButton); // wrong: listed
    auto* list = f.find<QListWidget>("dopowtorkilistbox1");
    ASSERT_EQ(list->count(), 1);
    list->setCurrentRow(0);
    EXPECT_EQ(list->currentRow(), -1);
    EXPECT_TRUE(list->item(0)->isSelected());
    list->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(list->hasFocus());
    EXPECT_EQ(list->currentRow(), 0);
    w.learnPage().setFocus(Qt::TabFocusReason);
    EXPECT_EQ(list->currentRow(), -1);
    EXPECT_TRUE(list->item(0)->isSelected());

    QAccessibleInterface* application = QAccessible::queryAccessibleInterface(qApp);
    ASSERT_NE(application, nullptr);
    const int windows = application->childCount();
    auto* menu = f.find<QMenu>("PopupMenu1");
    menu->popup(list->mapToGlobal(list->rect().center()));
    ASSERT_TRUE(menu->isVisible());
    QAccessibleInterface* opened = iface(menu);
    ASSERT_EQ(application->childCount(), windows + 1);
    EXPECT_EQ(application->child(windows), opened);
    EXPECT_EQ(application->indexOfChild(opened), windows);
    EXPECT_EQ(opened->parent(), application);
    EXPECT_EQ(opened->text(QAccessible::Name), "Menu listy pytań do powtórki");
    menu->hide();
    EXPECT_EQ(application->childCount(), windows);
    EXPECT_EQ(application->indexOfChild(opened), -1);
}

TEST(Keyboard, TheFocusRingShowsWhenTheKeyboardBringsTheFocus) {
    ShellFixture f;
    MainWindow& w = f.window();
    ASSERT_TRUE(keyboard::activate(&w));
    auto* button = f.find<PictureButton>("AdvSmoothButton26");
    button->clearFocus();
    const QImage plain = button->grab().toImage();
    button->setFocus(Qt::OtherFocusReason);
    ASSERT_TRUE(button->hasFocus());
    EXPECT_EQ(button->grab().toImage(), plain);
    button->clearFocus();
    button->setFocus(Qt::TabFocusReason);
    EXPECT_NE(button->grab().toImage(), plain);
}

TEST(Keyboard, ALearningRoundWithKeysAlone) {
    ShellFixture f;
    MainWindow& w = f.window();
    ASSERT_TRUE(keyboard::activate(&w));
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    ASSERT_TRUE(tabTo(f.find<QWidget>("AdvSmoothButton26")));
    press(Qt::Key_Return); // "Kategoria C"
    ASSERT_EQ(w.activePage(), Page::Learn);
    EXPECT_EQ(f.find<QSpinBox>("numer")->value(), 1);

    // Question 1 is answered T in the generated bank: T answers and checks it at once.
    press(Qt::Key_T);
    EXPECT_EQ(f.stored("nauka", "poprawne"), "1");
    press(Qt::Key_Right);
    f.clock.advance(100);
    EXPECT_EQ(f.find<QSpinBox>("numer")->value(), 2);
    press(Qt::Key_T); // wrong: 2 is answered N
    EXPECT_EQ(f.stored("nauka", "niepoprawne"), "1");
    EXPECT_EQ(f.find<QListWidget>("dopowtorkilistbox1")->count(), 1);
    // Without automatic checking, Enter checks.
    ASSERT_TRUE(tabTo(f.find<QWidget>("autoCheckBox")));
    press(Qt::Key_Space);
    EXPECT_FALSE(f.find<QCheckBox>("autoCheckBox")->isChecked());
    press(Qt::Key_Left);
    f.clock.advance(100);
    EXPECT_EQ(f.find<QSpinBox>("numer")->value(), 1);
    press(Qt::Key_N);
    EXPECT_EQ(f.stored("nauka", "niepoprawne"), "1");
    press(Qt::Key_Return);
    EXPECT_EQ(f.stored("nauka", "niepoprawne"), "2");
    // Enter in the number field goes to the question typed there, not to the check.
    ASSERT_TRUE(tabTo(f.find<QWidget>("numeredit")));
    f.find<QLineEdit>("numeredit")->clear();
    QTest::keyClicks(QApplication::focusWidget(), "1300");
    press(Qt::Key_Return);
    f.clock.advance(100);
    EXPECT_EQ(f.find<QSpinBox>("numer")->value(), 1300);
    EXPECT_EQ(f.stored("nauka", "niepoprawne"), "2");
    // A specialist question takes A, B and C, and not T.
    ASSERT_TRUE(tabTo(f.find<QWidget>("sprawdzbutton")));
    press(Qt::Key_T);
    EXPECT_EQ(w.state().wybranaodp, "");
    press(Qt::Key_C);
    EXPECT_EQ(w.state().wybranaodp, "C");
}

TEST(Keyboard, AnExaminationWithKeysAlone) {
    ExamFixture f;
    MainWindow& w = f.window();
    ASSERT_TRUE(keyboard::activate(&w));
    ASSERT_TRUE(tabTo(f.button("nowytest")));
    press(Qt::Key_Space);
    ASSERT_TRUE(f.state().testtrwa);
    // During the reading time the answer keys do nothing, as the buttons do.
    press(Qt::Key_T);
    press(Qt::Key_A);
    EXPECT_EQ(f.sheet().odp[1], "");
    while (f.state().testtrwa) {
        const int slot = f.state().globalint;
        f.waitForAnswerTime();
        const QString right = f.sheet().prawodp[slot];
        press(right == "T"   ? Qt::Key_T
              : right == "N" ? Qt::Key_N
              : right == "A" ? Qt::Key_A
              : right == "B" ? Qt::Key_B
                             : Qt::Key_C);
        EXPECT_EQ(f.sheet().odp[slot], right) << slot;
        press(Qt::Key_Return); // "Dalej"
        f.clock.advance(100);
    }
    EXPECT_EQ(f.state().punktow, 74);
    EXPECT_EQ(f.stored("egzamin", "zdane"), "1");
    // The review and the report, by keys too.
    ASSERT_TRUE(tabTo(f.slotButton(5)));
    press(Qt::Key_Return);
    EXPECT_EQ(f.numertest(), f.sheet().pnr[5]);
    QFile::copy(QStringLiteral(KELVANA_SAMPLE_DATA "/../install/userdata/testy.rav"),
                f.userStore.path(QStringLiteral("testy.rav")));
    ASSERT_TRUE(tabTo(f.button("AdvSmoothButton76")));
    f.dialogs.queueFileName(QString());
    press(Qt::Key_Return);
    EXPECT_EQ(f.dialogs.saveRequests().size(), 1);
}

} // namespace
