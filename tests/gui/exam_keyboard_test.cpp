// SPDX-License-Identifier: GPL-3.0-or-later
// An examination by the keyboard alone: stray Space and Enter presses on every control the Tab
// key reaches never end or restart it without a "Tak", and the focus never wanders by itself to
// a control that would.
#include "examfixture.h"
#include "platform/messageboxdialogs.h"
#include "support/keyboard.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

#include <array>
#include <functional>

namespace {

using keyboard::press;
using keyboard::tabTo;

Qt::Key answerKey(const QString& code) {
    return code == "T"   ? Qt::Key_T
           : code == "N" ? Qt::Key_N
           : code == "A" ? Qt::Key_A
           : code == "B" ? Qt::Key_B
                         : Qt::Key_C;
}

// Every control the Tab key reaches from the page with the focus, in order.
QList<QWidget*> tabChain() {
    QList<QWidget*> chain;
    for (int i = 0; i < 300; ++i) {
        press(Qt::Key_Tab);
        QWidget* now = QApplication::focusWidget();
        if (!now || chain.contains(now))
            break;
        chain << now;
    }
    return chain;
}

TEST(ExamKeys, StraySpaceAndEnterOnEveryControlNeverEndOrRestartTheExam) {
    ExamFixture f;
    MainWindow& w = f.window();
    ASSERT_TRUE(keyboard::activate(&w));
    ASSERT_TRUE(tabTo(f.button("nowytest")));
    press(Qt::Key_Space);
    ASSERT_TRUE(f.state().testtrwa);
    const std::array<int, ExamSheet::count + 1> drawn = f.sheet().pnr;

    // The chain while the answer time of slot 1 is open: every control that can take a key.
    f.waitForAnswerTime();
    // A, B and C join it at slot 21.
    QList<QWidget*> chain = tabChain();
    ASSERT_GE(chain.size(), 40);
    for (const char* name : {"minimizebutton", "closebutton"})
        EXPECT_FALSE(chain.contains(f.find<QWidget>(name))) << name;
    for (const char* name : {"koniec", "nowytest", "AdvSmoothButton80", "NextTestButton", "Taktest",
                             "Nietest", "AdvSmoothButton31", "AdvSmoothButton38"})
        EXPECT_TRUE(chain.contains(f.find<QWidget>(name))) << name;

    QWidget* const dangerous[] = {f.button("koniec"), f.button("nowytest"),
                                  f.button("AdvSmoothButton80")};
    qsizetype next = 0;     // the next control of the chain to press on
    bool lastDalej = false; // "Dalej" of slot 32 was pressed
    int rulesShown = 0;
    // One stray key on `target`; afterwards the exam still runs (or ended by "Dalej" of the
    // last slot), on its page, with the same sheet, and the focus where the learner left it.
    auto stray = [&](QWidget* target, Qt::Key key) {
        const bool dalej = f.button("NextTestButton")->isEnabled() &&
                           (key == Qt::Key_Return || target == f.button("NextTestButton"));
        lastDalej = lastDalej || (dalej && f.state().globalint == ExamSheet::count);
        const qsizetype boxes = f.dialogs.shown().size();
        press(key);
        for (qsizetype i = boxes; i < f.dialogs.shown().size(); ++i) {
            const DialogRequest& box = f.dialogs.shown()[i];
            if (box.buttons.contains(DialogButton::Yes)) {
                EXPECT_EQ(box.focused, DialogButton::No) << box.text.toStdString();
            }
        }
        if (QWidget* active = QApplication::activeWindow(); active && active != &w) {
            // The rules window took the focus: Esc closes it.
            EXPECT_EQ(active->objectName(), "helpform");
            ++rulesShown;
            press(Qt::Key_Escape);
            EXPECT_FALSE(active->isVisible());
            ASSERT_TRUE(keyboard::activate(&w));
        }
        // The end comes from the advance step 100 ms after "Dalej", never from a key itself.
        ASSERT_TRUE(f.state().testtrwa) << "a key on " << target->objectName().toStdString();
        EXPECT_EQ(f.sheet().pnr, drawn);
        QWidget* focus = QApplication::focusWidget();
        for (QWidget* d : dangerous) {
            if (d != target) {
                EXPECT_NE(focus, d) << "after a key on " << target->objectName().toStdString();
            }
        }
        if (w.activePage() != Page::Exam) {
            ASSERT_TRUE(tabTo(f.button("AdvSmoothButton37")));
            press(Qt::Key_Space);
            ASSERT_EQ(w.activePage(), Page::Exam);
        }
    };

    while (f.state().testtrwa) {
        const int slot = f.state().globalint;
        f.waitForAnswerTime();
        ASSERT_TRUE(f.state().testtrwa);
        if (slot == exam::basicSlots + 1) {
            for (QWidget* c : tabChain()) {
                if (!chain.contains(c))
                    chain << c;
            }
            for (const char* name : {"Atest", "Btest", "Ctest"})
                EXPECT_TRUE(chain.contains(f.find<QWidget>(name))) << name;
        }
        const QString right = f.sheet().prawodp[slot];
        press(answerKey(right));
        EXPECT_EQ(f.sheet().odp[slot], right) << slot;
        // Two controls of the chain each slot, a Space then an Enter on each (the Enter is
        // "Dalej"; the next slot then loads beneath the remaining presses).
        for (int i = 0; i < 2 && f.state().testtrwa; ++i) {
            QWidget* target = chain[next++ % chain.size()];
            if (!tabTo(target))
                continue; // disabled or hidden just now
            stray(target, Qt::Key_Space);
            if (f.state().testtrwa && QApplication::focusWidget() == target)
                stray(target, Qt::Key_Return);
        }
        if (f.state().testtrwa && f.state().globalint == slot && f.enabled("NextTestButton"))
            stray(QApplication::focusWidget(), Qt::Key_Return);
        f.clock.advance(100);
        if (!f.state().testtrwa) {
            EXPECT_TRUE(lastDalej) << "ended at slot " << slot;
        }
    }
    EXPECT_TRUE(lastDalej);
    EXPECT_GE(rulesShown, 1);
    EXPECT_GE(f.dialogs.shown().size(), 3); // "Przerwij", "Nowy Test", "Nauka testów" at least
    EXPECT_GE(next, chain.size());          // every control had its turn
    EXPECT_EQ(f.stored("egzamin", "zdane").toInt() + f.stored("egzamin", "niezdane").toInt(), 1);
    EXPECT_EQ(f.stored("stats", "wyniki").size(), 5);
}

// The focus stays on the page when the control holding it goes: "Dalej" pressed by Space is
// disabled, and the focus does not jump on to "Przerwij".
TEST(ExamKeys, TheFocusStaysOnThePageWhenItsControlIsDisabled) {
    ExamFixture f;
    MainWindow& w = f.window();
    ASSERT_TRUE(keyboard::activate(&w));
    f.draw();
    f.waitForAnswerTime();
    ASSERT_TRUE(tabTo(f.button("NextTestButton")));
    press(Qt::Key_Space);
    EXPECT_EQ(f.state().globalint, 1); // the advance step comes 100 ms later
    EXPECT_EQ(QApplication::focusWidget(), &f.page());
    press(Qt::Key_Space); // nothing under the focus: nothing happens
    f.clock.advance(100);
    EXPECT_EQ(f.state().globalint, 2);
    EXPECT_TRUE(f.state().testtrwa);
    EXPECT_TRUE(f.dialogs.shown().isEmpty());

    // A specialist slot hides the yes/no panel with the focus in it.
    while (f.state().globalint < 20)
        f.passSlot(f.sheet().prawodp[f.state().globalint]);
    f.waitForAnswerTime();
    ASSERT_TRUE(tabTo(f.button("Nietest")));
    press(Qt::Key_Return); // "Dalej", not "NIE"
    EXPECT_EQ(f.sheet().odp[20], "");
    f.clock.advance(100);
    ASSERT_EQ(f.state().globalint, 21);
    EXPECT_EQ(QApplication::focusWidget(), &f.page());
}

TEST(ExamKeys, TheRulesWindowTakesTheFocusAndEscClosesIt) {
    ExamFixture f;
    MainWindow& w = f.window();
    ASSERT_TRUE(keyboard::activate(&w));
    f.draw();
    ASSERT_TRUE(tabTo(f.button("AdvSmoothButton80")));
    press(Qt::Key_Return); // Enter means "Dalej" during the exam, not the rules
    EXPECT_EQ(QApplication::activeWindow(), &w);
    press(Qt::Key_Space);
    QWidget* help = QApplication::activeWindow();
    ASSERT_NE(help, &w);
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(help->objectName(), "helpform");
    press(Qt::Key_Escape);
    EXPECT_FALSE(help->isVisible());
    EXPECT_TRUE(f.state().testtrwa);
}

// "Przerwij" asks before it ends a running exam; every box that would end or restart one opens
// with "Nie" focused.
TEST(ExamKeys, PrzerwijAndTheOtherEndingsAskWithNieFocused) {
    ExamFixture f;
    MainWindow& w = f.window();
    f.draw();
    f.clock.advance(1000);
    const struct {
        const char* text;
        std::function<void()> ask;
    } boxes[] = {
        {"Zakończyć egzamin? Zostanie oceniony i zapisany.", [&] { f.click("koniec"); }},
        {"Przerwać test i wylosować inny?", [&] { f.draw(); }},
        {"Przerwać test i przejść do trybu nauki?", [&] { w.AdvSmoothButton31Click(); }},
        {"Przerwać test i przejść do wyboru kategorii?", [&] { w.AdvSmoothButton41Click(); }},
    };
    for (const auto& box : boxes) {
        SCOPED_TRACE(box.text);
        f.dialogs.clear();
        box.ask(); // unanswered: the box's own default, "Nie"
        ASSERT_EQ(f.dialogs.shown().size(), 1);
        const DialogRequest& shown = f.dialogs.shown()[0];
        EXPECT_EQ(shown.text, box.text);
        EXPECT_EQ(shown.title, "Kelvana");
        EXPECT_EQ(shown.buttons, (QList<DialogButton>{DialogButton::Yes, DialogButton::No}));
        EXPECT_EQ(shown.focused, DialogButton::No);
        EXPECT_TRUE(f.state().testtrwa);
        EXPECT_EQ(f.stored("egzamin", "niezdane"), "<brak>");
    }
    f.przerwij();
    EXPECT_FALSE(f.state().testtrwa);
    EXPECT_EQ(f.stored("egzamin", "niezdane"), "1");
    // After the end, "Przerwij" is disabled; a click asks nothing.
    f.dialogs.clear();
    f.button("koniec")->click();
    EXPECT_TRUE(f.dialogs.shown().isEmpty());
    EXPECT_EQ(f.stored("egzamin", "niezdane"), "1");
}

// The real box gives the focus to the button asked for, so Space and Enter press "Nie".
TEST(ExamKeys, TheRealBoxFocusesTheButtonAskedFor) {
    for (DialogButton focused : {DialogButton::No, DialogButton::Yes}) {
        MessageBoxDialogs dialogs;
        QString focusedText;
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box)
                return;
            if (auto* button = qobject_cast<QPushButton*>(box->focusWidget()))
                focusedText = button->text();
            QTest::keyClick(box->focusWidget(), Qt::Key_Space);
        });
        const bool yes = dialogs.question(QStringLiteral("Kelvana"), QStringLiteral("Pytanie?"),
                                          DialogIcon::Question, focused);
        EXPECT_EQ(focusedText, focused == DialogButton::No ? "Nie" : "Tak");
        EXPECT_EQ(yes, focused == DialogButton::Yes);
    }
}

} // namespace
