// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader reads over the real AT-SPI bus (atspi_test.sh gives this program a
// session bus, the AT-SPI bus and a virtual X server; elsewhere it skips): the whole tree is
// read by atspi_walk.py, a client of the bus, while the window goes on answering it.
#include "gui/examfixture.h"
#include "learn/learnpage.h"
#include "platform/look.h"
#include "support/shellfixture.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QGuiApplication>
#include <QProcess>
#include <QSpinBox>
#include <QTest>
#include <gtest/gtest.h>

namespace {

struct BusObject {
    QString role, name, description;
    QStringList states;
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
        if (fields.size() == 4)
            objects.append({fields[0], fields[1], fields[2], fields[3].split(',')});
    }
    return objects;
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
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    const QList<BusObject> objects = walk();
    ASSERT_FALSE(objects.isEmpty()) << "the bridge did not come up";
    EXPECT_EQ(objects.first().role, "frame");
    EXPECT_EQ(objects.first().name, w.windowTitle());
}

// A learner answers question 1 wrongly and moves on: the marks of question 1 are gone from the
// bus as they are from the screen, and come back only with an answer to the new question.
TEST_F(AtSpiBus, AQuestionChangeClearsTheMarksOnTheBus) {
    ShellFixture f;
    MainWindow& w = f.window();
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    f.chooseC();
    w.AdvSmoothButton31Click();
    f.find<QCheckBox>("autoCheckBox")->setChecked(false);
    w.learnPage().showQuestion(1); // answer T in the generated bank
    QCoreApplication::processEvents();
    ASSERT_EQ(describedAs(walk(), "zaznaczona"), "");

    QTest::mouseClick(f.find<QWidget>("AdvSmoothButton33"), Qt::LeftButton); // NIE: wrong
    QTest::mouseClick(f.find<QWidget>("sprawdzbutton"), Qt::LeftButton);
    QList<BusObject> objects = walk();
    EXPECT_NE(describedAs(objects, "zaznaczona"), "") << objects.size();
    EXPECT_NE(describedAs(objects, "prawidłowa"), "");

    QTest::mouseClick(f.find<QWidget>("AdvSmoothButton30"), Qt::LeftButton); // next question
    ASSERT_EQ(w.findChild<QSpinBox*>("numer")->value(), 2);
    objects = walk();
    EXPECT_EQ(describedAs(objects, "zaznaczona"), "");
    EXPECT_EQ(describedAs(objects, "prawidłowa"), "");
    EXPECT_NE(named(objects, QStringLiteral("Następne pytanie")), nullptr);
    // The hidden number holders of both pages are on no one's bus, not even as hidden objects.
    for (const BusObject& o : walk(true))
        EXPECT_FALSE(o.role == "spin button" && o.name.isEmpty())
            << o.states.join(',').toStdString();

    // Question 1300 answered A, then question 1298: nothing of 1300's marks stays.
    w.learnPage().showQuestion(1300);
    QTest::mouseClick(f.find<QWidget>("AdvSmoothButton34"), Qt::LeftButton);
    QTest::mouseClick(f.find<QWidget>("sprawdzbutton"), Qt::LeftButton);
    EXPECT_NE(describedAs(walk(), "zaznaczona"), "");
    w.learnPage().showQuestion(1298);
    objects = walk();
    EXPECT_EQ(describedAs(objects, "zaznaczona"), "");
    EXPECT_EQ(describedAs(objects, "prawidłowa"), "");
}

// An examination: question 1 answered wrongly, then question 2. At every step each answer
// button is "zaznaczona" on the bus exactly when it is painted chosen.
TEST_F(AtSpiBus, TheExamAnswerButtonsSayWhatTheyShow) {
    ExamFixture f;
    MainWindow& w = f.window();
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    const auto agree = [&f](const char* moment) {
        const QList<BusObject> objects = walk();
        for (const char* name : {"Taktest", "Nietest"}) {
            PictureButton* button = f.button(QString::fromLatin1(name));
            const BusObject* seen = named(objects, button->text());
            ASSERT_NE(seen, nullptr) << moment << ": " << name;
            EXPECT_EQ(seen->description.contains(QStringLiteral("zaznaczona")),
                      button->color() == look::lightYellow)
                << moment << ": " << name << ": " << seen->description.toStdString();
        }
    };
    f.draw();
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
}

} // namespace
