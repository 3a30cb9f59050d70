// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader reads over the real AT-SPI bus (atspi_test.sh gives this program a
// session bus, the AT-SPI bus and a virtual X server; elsewhere it skips): the whole tree is
// read by atspi_walk.py, a client of the bus, while the window goes on answering it. After
// every change a learner makes, what the bus says is compared with what the screen paints, and
// at most one object is focused.
#include "gui/examfixture.h"
#include "learn/learnpage.h"
#include "platform/look.h"
#include "platform/widgets/progressbar.h"
#include "support/shellfixture.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QProcess>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>

namespace {

struct BusObject {
    QString role, name, description;
    QStringList states;
    QString place; // child indexes from the application down: "0/3/12"
    QString value; // a progress bar's, else empty

    bool is(const char* state) const { return states.contains(QLatin1String(state)); }
};

// Every showing object of this program as the bus tells it (with `everything`, the hidden ones
// too); the window keeps handling its
// events (and so the bus's questions) while the walker reads.
QList<BusObject> walk(bool everything = false) {
    QProcess walker;
    QStringList arguments{QStringLiteral(KELVANA_ATSPI_WALK),
                          QString::number(QCoreApplication::applicationPid())};
    if (everything)
        arguments << QStringLiteral("all");
    walker.start(QStringLiteral("/usr/bin/python3"), arguments);
    EXPECT_TRUE(walker.waitForStarted());
    while (walker.state() != QProcess::NotRunning)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_EQ(walker.exitCode(), 0) << walker.readAllStandardError().toStdString();
    QList<BusObject> objects;
    const QStringList lines = QString::fromUtf8(walker.readAllStandardOutput()).split('\n');
    for (const QString& line : lines) {
        const QStringList fields = line.split('\t');
        if (fields.size() == 6)
            objects.append(
                {fields[0], fields[1], fields[2], fields[3].split(','), fields[4], fields[5]});
    }
    return objects;
}

// Walks the bus until `done` holds of what it tells (a window system maps and unmaps windows
// in its own time), for a minute at most, a walk every quarter of a second (the window goes on
// handling its events meanwhile); the last walk is returned either way.
QList<BusObject> walkUntil(const std::function<bool(const QList<BusObject>&)>& done) {
    const QDeadlineTimer deadline(60'000);
    QList<BusObject> objects = walk();
    while (!done(objects) && !deadline.hasExpired()) {
        QTest::qWait(250);
        objects = walk();
    }
    return objects;
}

// Empty when the objects in state "focused" are one focus: none, a single object, or a list
// or menu that has the keys together with its own entry where they act (a list that manages
// its descendants and its current item, an open menu and its active item). Otherwise the
// focused objects, one a line.
std::string moreThanOneFocus(const QList<BusObject>& objects) {
    QList<const BusObject*> focused;
    for (const BusObject& o : objects) {
        if (o.is("focused"))
            focused << &o;
    }
    if (focused.size() <= 1)
        return {};
    const auto entryOf = [](const BusObject& container, const BusObject& entry) {
        const bool list = container.role == "list" && container.is("manages descendants") &&
                          entry.role == "list item";
        const bool menu = container.role == "popup menu" && entry.role == "menu item";
        return (list || menu) && entry.place.startsWith(container.place + u'/');
    };
    if (focused.size() == 2 && entryOf(*focused[0], *focused[1]))
        return {};
    QStringList lines;
    for (const BusObject* o : focused)
        lines << o->role + u' ' + o->name + QStringLiteral(" at ") + o->place;
    return lines.join('\n').toStdString();
}

// Walks the bus after a change and checks that it has one focus.
QList<BusObject> walkAfter(const char* change) {
    QList<BusObject> objects = walk();
    EXPECT_EQ(moreThanOneFocus(objects), "") << change;
    return objects;
}

// The showing objects of a role.
QList<BusObject> withRole(const QList<BusObject>& objects, const QString& role) {
    QList<BusObject> found;
    for (const BusObject& o : objects) {
        if (o.role == role)
            found << o;
    }
    return found;
}

// A window shown and active, as a learner's window is: the focus is real only in the active one.
void showActive(QWidget& window) {
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
}

// A key as the learner presses it: to whatever has the focus.
void press(Qt::Key key) {
    QWidget* target = QApplication::focusWidget();
    ASSERT_NE(target, nullptr);
    QTest::keyClick(target, key);
}

// The objects whose description has `word` (in either case), as "name: description" lines.
std::string describedAs(const QList<BusObject>& objects, const QString& word) {
    QStringList found;
    for (const BusObject& o : objects) {
        if (o.description.contains(word, Qt::CaseInsensitive))
            found << o.name + QStringLiteral(": ") + o.description;
    }
    return found.join('\n').toStdString();
}

const BusObject* named(const QList<BusObject>& objects, const QString& name) {
    for (const BusObject& o : objects) {
        if (o.name == name)
            return &o;
    }
    return nullptr;
}

// The object described as `description` (the learning page's result label is "Wynik
// sprawdzenia").
const BusObject* describedExactly(const QList<BusObject>& objects, const QString& description) {
    for (const BusObject& o : objects) {
        if (o.description == description)
            return &o;
    }
    return nullptr;
}

class AtSpiBus : public ::testing::Test {
protected:
    void SetUp() override {
        if (QGuiApplication::platformName() != QLatin1String("xcb") ||
            qEnvironmentVariableIsEmpty("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"))
            GTEST_SKIP() << "needs the AT-SPI bus (run by atspi_test.sh)";
    }
};

TEST_F(AtSpiBus, TheMainWindowIsAFrame) {
    ShellFixture f;
    MainWindow& w = f.window();
    showActive(w);
    const QList<BusObject> objects = walkAfter("start");
    ASSERT_FALSE(objects.isEmpty()) << "the bridge did not come up";
    EXPECT_EQ(objects.first().role, "frame");
    EXPECT_EQ(objects.first().name, w.windowTitle());
}

// A learner answers question 1 wrongly and moves on: the marks of question 1 are gone from the
// bus as they are from the screen, and come back only with an answer to the new question.
TEST_F(AtSpiBus, AQuestionChangeClearsTheMarksOnTheBus) {
    ShellFixture f;
    MainWindow& w = f.window();
    showActive(w);
    f.chooseC();
    QTest::mouseClick(f.find<QWidget>("AdvSmoothButton31"), Qt::LeftButton); // "Nauka testów"
    f.find<QCheckBox>("autoCheckBox")->setChecked(false);
    // The position bar's value on the bus is the share it paints.
    auto* bar = f.find<ProgressBar>("AdvSmoothProgressBar1");
    const auto positionAgrees = [bar](const QList<BusObject>& objects, const char* moment) {
        int found = 0;
        for (const BusObject& o : withRole(objects, QStringLiteral("progress bar"))) {
            if (o.name == "Postęp nauki") {
                ++found;
                EXPECT_EQ(QString::asprintf("%.0f%%", o.value.toDouble()), bar->text()) << moment;
            }
        }
        EXPECT_EQ(found, 1) << moment;
    };
    w.learnPage().showQuestion(1); // answer T in the generated bank
    QCoreApplication::processEvents();
    QList<BusObject> objects = walkAfter("question 1 shown");
    ASSERT_EQ(describedAs(objects, "zaznaczona"), "");
    positionAgrees(objects, "question 1 shown");

    QTest::mouseClick(f.find<QWidget>("AdvSmoothButton33"), Qt::LeftButton); // NIE: wrong
    QTest::mouseClick(f.find<QWidget>("sprawdzbutton"), Qt::LeftButton);
    objects = walkAfter("question 1 checked");
    EXPECT_NE(describedAs(objects, "zaznaczona"), "") << objects.size();
    EXPECT_NE(describedAs(objects, "prawidłowa"), "");
    // The result in words and the cross on the chosen answer, as painted.
    const BusObject* result = describedExactly(objects, QStringLiteral("Wynik sprawdzenia"));
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->name, f.find<QLabel>("odplabel")->text());
    EXPECT_EQ(result->name, "Źle. Prawidłowa odpowiedź: TAK");
    EXPECT_NE(named(objects, QStringLiteral("źle")), nullptr);

    QTest::mouseClick(f.find<QWidget>("AdvSmoothButton30"), Qt::LeftButton); // next question
    ASSERT_EQ(w.findChild<QSpinBox*>("numer")->value(), 2);
    objects = walkAfter("question 2 shown");
    positionAgrees(objects, "question 2 shown");
    EXPECT_EQ(describedAs(objects, "zaznaczona"), "");
    EXPECT_EQ(describedAs(objects, "prawidłowa"), "");
    EXPECT_NE(named(objects, QStringLiteral("Następne pytanie")), nullptr);
    result = describedExactly(objects, QStringLiteral("Wynik sprawdzenia"));
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->name, "");
    EXPECT_EQ(f.find<QLabel>("odplabel")->text(), "");
    EXPECT_EQ(named(objects, QStringLiteral("źle")), nullptr);
    EXPECT_EQ(named(objects, QStringLiteral("dobrze")), nullptr);
    // The hidden number holders of both pages are on no one's bus, not even as hidden objects.
    for (const BusObject& o : walk(true))
        EXPECT_FALSE(o.role == "spin button" && o.name.isEmpty())
            << o.states.join(',').toStdString();

    // Question 1300 answered A, then question 1298: nothing of 1300's marks stays.
    w.learnPage().showQuestion(1300);
    QTest::mouseClick(f.find<QWidget>("AdvSmoothButton34"), Qt::LeftButton);
    QTest::mouseClick(f.find<QWidget>("sprawdzbutton"), Qt::LeftButton);
    EXPECT_NE(describedAs(walkAfter("question 1300 checked"), "zaznaczona"), "");
    w.learnPage().showQuestion(1298);
    objects = walkAfter("question 1298 shown");
    positionAgrees(objects, "question 1298 shown");
    EXPECT_EQ(describedAs(objects, "zaznaczona"), "");
    EXPECT_EQ(describedAs(objects, "prawidłowa"), "");
    EXPECT_EQ(named(objects, QStringLiteral("źle")), nullptr);
    EXPECT_EQ(named(objects, QStringLiteral("dobrze")), nullptr);
}

// The result of a check, the share of the category known and, on the statistics page, the
// chance of passing and the counts of known questions: on the bus in the words the screen shows.
TEST_F(AtSpiBus, TheResultTheMasteryAndTheChanceReadAsPainted) {
    ShellFixture f;
    MainWindow& w = f.window();
    showActive(w);
    f.chooseC();
    QTest::mouseClick(f.find<QWidget>("AdvSmoothButton31"), Qt::LeftButton); // "Nauka testów"
    w.learnPage().showQuestion(1);                                           // answer T
    QCoreApplication::processEvents();
    auto* odplabel = f.find<QLabel>("odplabel");
    auto* mastery = f.find<QLabel>("opanowanelabel");
    auto* state = f.find<QLabel>("stanlabel");
    // The share known: painted "Opanowane: N %", told "Opanowane K z M pytań kategorii (N %)".
    const auto masteryAgrees = [mastery](const QList<BusObject>& objects, const char* moment) {
        static const QRegularExpression painted(QStringLiteral("^Opanowane: (\\d+) %$"));
        const QRegularExpressionMatch shown = painted.match(mastery->text());
        ASSERT_TRUE(shown.hasMatch()) << moment << ": " << mastery->text().toStdString();
        const QRegularExpression told(QStringLiteral("^Opanowane \\d+ z \\d+ pytań kategorii \\(") +
                                      shown.captured(1) + QStringLiteral(" %\\)$"));
        int found = 0;
        for (const BusObject& o : withRole(objects, QStringLiteral("label"))) {
            if (o.name.startsWith(QStringLiteral("Opanowane"))) {
                ++found;
                EXPECT_TRUE(told.match(o.name).hasMatch())
                    << moment << ": " << o.name.toStdString();
            }
        }
        EXPECT_EQ(found, 1) << moment;
    };

    // Automatic checking: NIE is wrong on question 1.
    QTest::mouseClick(f.find<QWidget>("AdvSmoothButton33"), Qt::LeftButton);
    QList<BusObject> objects = walkAfter("question 1 answered wrongly");
    const BusObject* result = describedExactly(objects, QStringLiteral("Wynik sprawdzenia"));
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->name, "Źle. Prawidłowa odpowiedź: TAK");
    EXPECT_EQ(result->name, odplabel->text());
    EXPECT_NE(named(objects, QStringLiteral("źle")), nullptr);
    EXPECT_EQ(named(objects, QStringLiteral("dobrze")), nullptr);
    EXPECT_NE(named(objects, state->text()), nullptr) << state->text().toStdString();
    masteryAgrees(objects, "question 1 answered wrongly");

    // Question 2 is answered NIE, which is right.
    QTest::mouseClick(f.find<QWidget>("AdvSmoothButton30"), Qt::LeftButton);
    ASSERT_EQ(w.findChild<QSpinBox*>("numer")->value(), 2);
    QTest::mouseClick(f.find<QWidget>("AdvSmoothButton33"), Qt::LeftButton);
    objects = walkAfter("question 2 answered rightly");
    result = describedExactly(objects, QStringLiteral("Wynik sprawdzenia"));
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->name, "Dobrze!");
    EXPECT_EQ(result->name, odplabel->text());
    EXPECT_NE(named(objects, QStringLiteral("dobrze")), nullptr);
    EXPECT_EQ(named(objects, QStringLiteral("źle")), nullptr);
    EXPECT_NE(named(objects, state->text()), nullptr) << state->text().toStdString();
    masteryAgrees(objects, "question 2 answered rightly");

    // The statistics page: one right and one wrong answer in the learning chart, and the chance
    // of passing on the button that opens the learning progress.
    QTest::mouseClick(f.find<QWidget>("AdvSmoothButton79"), Qt::LeftButton); // "Więcej"
    QTest::mouseClick(f.find<QWidget>("statystykibutton"), Qt::LeftButton);
    objects = walkAfter("statistics shown");
    const BusObject* learning = named(objects, QStringLiteral("Pytania w trybie nauki:"));
    ASSERT_NE(learning, nullptr);
    EXPECT_EQ(learning->description, "Niepoprawne 1, Poprawne 1");
    const QString chance = f.find<QLabel>("szansalabel")->text();
    static const QRegularExpression chanceWords(
        QStringLiteral("^Szansa na zdanie egzaminu dziś: (\\d+) %$"));
    const QRegularExpressionMatch percent = chanceWords.match(chance);
    ASSERT_TRUE(percent.hasMatch()) << chance.toStdString();
    const BusObject* progress = named(objects, QStringLiteral("Postęp nauki"));
    ASSERT_NE(progress, nullptr);
    EXPECT_EQ(progress->role, "push button");
    // The badge ("26 %") is said once, within the chance's words.
    EXPECT_TRUE(progress->description.startsWith(chance + QStringLiteral(", ")))
        << progress->description.toStdString();
    EXPECT_EQ(progress->description.count(percent.captured(1) + QStringLiteral(" %")), 1)
        << progress->description.toStdString();

    QTest::mouseClick(f.find<QWidget>("postepbutton"), Qt::LeftButton);
    objects = walkAfter("learning progress shown");
    EXPECT_NE(named(objects, chance), nullptr) << chance.toStdString();
    const QString counts = f.find<QLabel>("opanowanegrupylabel")->text();
    EXPECT_NE(named(objects, counts), nullptr) << counts.toStdString();
    // The chart's words: the known questions of each points group, which add up to the count.
    static const QRegularExpression total(
        QStringLiteral("^Opanowane pytania według punktów: (\\d+) z (\\d+)$"));
    const QRegularExpressionMatch sums = total.match(counts);
    ASSERT_TRUE(sums.hasMatch()) << counts.toStdString();
    const BusObject* chart =
        named(objects, QStringLiteral("Opanowane pytania według punktów, dzień po dniu"));
    ASSERT_NE(chart, nullptr);
    ASSERT_TRUE(chart->description.startsWith(QStringLiteral("Dziś opanowane: ")));
    int known = 0, size = 0, groups = 0;
    static const QRegularExpression group(QStringLiteral(": (\\d+) z (\\d+)(;|$)"));
    for (QRegularExpressionMatchIterator it = group.globalMatch(chart->description);
         it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        known += m.captured(1).toInt();
        size += m.captured(2).toInt();
        ++groups;
    }
    EXPECT_EQ(groups, 6) << chart->description.toStdString();
    EXPECT_EQ(known, sums.captured(1).toInt()) << chart->description.toStdString();
    EXPECT_EQ(size, sums.captured(2).toInt()) << chart->description.toStdString();
}

// The repetition list's menu is on the bus while it is open, and the window that tells the
// verdict in the repetition mode is read out as a notification, with its tick or cross named.
// The list's entry is a focused object only while the list has the focus.
TEST_F(AtSpiBus, TheListsMenuAndTheVerdictWindowAreOnTheBus) {
    ShellFixture f;
    MainWindow& w = f.window();
    showActive(w);
    f.chooseC();
    QTest::mouseClick(f.find<QWidget>("AdvSmoothButton31"), Qt::LeftButton); // "Nauka testów"
    w.learnPage().showQuestion(1);                                           // answer T
    QCoreApplication::processEvents();
    press(Qt::Key_N); // wrong: question 1 goes on the list
    auto* list = f.find<QListWidget>("dopowtorkilistbox1");
    ASSERT_EQ(list->count(), 1);

    list->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(QTest::qWaitFor([list] { return list->hasFocus(); }));
    QList<BusObject> objects = walkAfter("the list focused");
    press(Qt::Key_Menu);
    auto* menu = f.find<QMenu>("PopupMenu1");
    ASSERT_TRUE(QTest::qWaitFor([menu] { return menu->isVisible(); }));
    objects = walkUntil([](const QList<BusObject>& seen) {
        return !withRole(seen, QStringLiteral("popup menu")).isEmpty();
    });
    EXPECT_EQ(moreThanOneFocus(objects), "");
    const QList<BusObject> menus = withRole(objects, QStringLiteral("popup menu"));
    ASSERT_EQ(menus.size(), 1);
    EXPECT_EQ(menus[0].name, "Menu listy pytań do powtórki");
    QStringList items;
    for (const BusObject& o : withRole(objects, QStringLiteral("menu item"))) {
        EXPECT_TRUE(o.place.startsWith(menus[0].place + u'/')) << o.name.toStdString();
        items << o.name;
    }
    EXPECT_EQ(items, (QStringList{"Usuń zaznaczony numer", "Usuń wszystkie pytania",
                                  "Informacja o oknie", "Włącz powtórkę"}));

    // "Włącz powtórkę": the menu goes from the bus, the keys go to the page, and the list's
    // entry, chosen for the repetition, is no second focus beside the page.
    f.dialogs.queueAnswer(DialogButton::Ok); // the repetition mode's explanation
    QTest::keyClick(menu, Qt::Key_Up);
    // The menu has the keys now, and its entry "Włącz powtórkę" is where they act.
    objects = walkAfter("the menu's last entry chosen");
    QStringList focusedItems;
    for (const BusObject& o : withRole(objects, QStringLiteral("menu item"))) {
        if (o.is("focused"))
            focusedItems << o.name;
    }
    EXPECT_EQ(focusedItems, QStringList{QStringLiteral("Włącz powtórkę")});
    QTest::keyClick(menu, Qt::Key_Return);
    ASSERT_TRUE(QTest::qWaitFor([menu] { return !menu->isVisible(); }));
    ASSERT_TRUE(w.state().powtorkatrwa);
    objects = walkUntil([](const QList<BusObject>& seen) {
        return withRole(seen, QStringLiteral("popup menu")).isEmpty();
    });
    EXPECT_EQ(moreThanOneFocus(objects), "");
    ASSERT_FALSE(list->hasFocus());
    for (const BusObject& o : withRole(objects, QStringLiteral("list item")))
        EXPECT_FALSE(o.is("focused")) << o.name.toStdString();
    f.clock.advance(200); // the listed question is shown

    // A wrong answer: the window says "Źle!" and shows the cross, not the tick.
    press(Qt::Key_N);
    objects = walkAfter("repetition: answered wrongly");
    QList<BusObject> verdicts = withRole(objects, QStringLiteral("notification"));
    ASSERT_EQ(verdicts.size(), 1);
    EXPECT_EQ(verdicts[0].name, "Źle!");
    EXPECT_EQ(verdicts[0].description, "Odpowiedź błędna");
    EXPECT_NE(named(objects, QStringLiteral("Odpowiedź błędna")), nullptr);
    EXPECT_EQ(named(objects, QStringLiteral("Odpowiedź prawidłowa")), nullptr);
    const BusObject* result = describedExactly(objects, QStringLiteral("Wynik sprawdzenia"));
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->name, f.find<QLabel>("odplabel")->text());
    EXPECT_EQ(result->name, "Źle. Wybierz inną odpowiedź.");
    for (const BusObject& o : withRole(objects, QStringLiteral("list item")))
        EXPECT_FALSE(o.is("focused")) << o.name.toStdString();

    // The right answer: "Dobrze!" and the tick; the list is done, and so is the mode.
    f.dialogs.queueAnswer(DialogButton::Ok);
    press(Qt::Key_T);
    objects = walkAfter("repetition: answered rightly");
    verdicts = withRole(objects, QStringLiteral("notification"));
    ASSERT_EQ(verdicts.size(), 1);
    EXPECT_EQ(verdicts[0].name, "Dobrze!");
    EXPECT_EQ(verdicts[0].description, "Odpowiedź prawidłowa");
    EXPECT_NE(named(objects, QStringLiteral("Odpowiedź prawidłowa")), nullptr);
    EXPECT_EQ(named(objects, QStringLiteral("Odpowiedź błędna")), nullptr);
    EXPECT_FALSE(w.state().powtorkatrwa);

    // The window hides itself after its time, and is gone from the bus with the screen.
    f.clock.advance(1000);
    ASSERT_TRUE(QTest::qWaitFor([] {
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top->objectName() == "msgform" && top->isVisible())
                return false;
        return true;
    }));
    objects = walkUntil([](const QList<BusObject>& seen) {
        return withRole(seen, QStringLiteral("notification")).isEmpty();
    });
    EXPECT_TRUE(withRole(objects, QStringLiteral("notification")).isEmpty());
    EXPECT_EQ(moreThanOneFocus(objects), "");
}

// An examination: question 1 answered wrongly, then question 2. At every step each answer
// button is "zaznaczona" on the bus exactly when it is painted chosen, the points and the clock
// are named with what they paint, and one object has the focus.
TEST_F(AtSpiBus, TheExamAnswerButtonsSayWhatTheyShow) {
    ExamFixture f;
    MainWindow& w = f.window();
    showActive(w);
    const auto agree = [&f](const char* moment) {
        const QList<BusObject> objects = walkAfter(moment);
        for (const char* name : {"Taktest", "Nietest"}) {
            PictureButton* button = f.button(QString::fromLatin1(name));
            const BusObject* seen = named(objects, button->text());
            ASSERT_NE(seen, nullptr) << moment << ": " << name;
            EXPECT_EQ(seen->description.contains(QStringLiteral("zaznaczona")),
                      button->color() == look::lightYellow)
                << moment << ": " << name << ": " << seen->description.toStdString();
        }
        // One points label and one clock, each named with its painted value.
        QStringList points, clocks;
        for (const BusObject& o : withRole(objects, QStringLiteral("label"))) {
            if (o.name.startsWith(QStringLiteral("Punkty za pytanie")))
                points << o.name;
            if (o.name.startsWith(QStringLiteral("Pozostało")))
                clocks << o.name;
        }
        const QString painted = f.label("pktylabel")->text();
        EXPECT_EQ(points, QStringList{QStringLiteral("Punkty za pytanie: ") + painted}) << moment;
        EXPECT_FALSE(painted.isEmpty()) << moment;
        EXPECT_EQ(clocks, QStringList{QStringLiteral("Pozostało ") + f.clockText()}) << moment;
        // The answer-time gauge's value is the seconds it paints.
        const BusObject* gauge = named(objects, QStringLiteral("Czas na odpowiedź"));
        ASSERT_NE(gauge, nullptr) << moment;
        EXPECT_EQ(gauge->value, QString::number(f.gauge()->value())) << moment;
    };
    f.draw();
    agree("question 1 in its reading time");
    f.waitForAnswerTime();
    agree("question 1 shown");

    // The clock is one label, named with the painted time; its colon and seconds are no
    // objects of their own.
    const QString painted =
        f.label("labelmin")->text() + QStringLiteral(":") + f.label("labelsec")->text();
    QList<BusObject> objects = walk();
    const BusObject* clock = named(objects, QStringLiteral("Pozostało ") + painted);
    ASSERT_NE(clock, nullptr) << painted.toStdString();
    EXPECT_EQ(clock->role, "label");
    EXPECT_EQ(named(objects, QStringLiteral(":")), nullptr);
    EXPECT_EQ(named(objects, f.label("labelsec")->text()), nullptr);
    // No label borrows the group's title.
    for (const BusObject& o : objects)
        EXPECT_FALSE(o.role == "label" && o.name.trimmed() == "Numer pytania:");
    // A second later the clock says so.
    f.clock.advance(1000);
    ASSERT_NE(f.clockText(), painted);
    agree("question 1 a second later");

    const QString right = f.sheet().prawodp[1];
    f.click(ExamFixture::answerButton(ExamFixture::wrong(right)));
    EXPECT_NE(describedAs(walk(), "zaznaczona"), "");
    agree("question 1 answered");
    f.click(QStringLiteral("NextTestButton"));
    f.clock.advance(100);
    ASSERT_EQ(f.state().globalint, 2);
    agree("question 2 on its way");
    f.waitForAnswerTime();
    agree("question 2 shown");
    EXPECT_EQ(describedAs(walk(), "zaznaczona"), "");
    f.click(ExamFixture::answerButton(f.sheet().prawodp[2]));
    agree("question 2 answered");
    EXPECT_NE(describedAs(walk(), "zaznaczona"), "");
}

} // namespace
