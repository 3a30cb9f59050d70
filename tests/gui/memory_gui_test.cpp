// SPDX-License-Identifier: GPL-3.0-or-later
// What a learner sees and what is remembered: the result in words and the mark on the chosen
// answer after every check, the question memory updated by learning, repetition and an
// examination, "Na dziś" served by setting numer, the known share beside the position bar.
#include "examfixture.h"
#include "learn/feedback.h"
#include "learn/learnpage.h"
#include "platform/artwork.h"
#include "platform/look.h"
#include "platform/widgets/picturebutton.h"
#include "state/memory.h"
#include "state/practice.h"

#include <QAccessible>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QSpinBox>
#include <QTest>
#include <cmath>
#include <gtest/gtest.h>

namespace {

// In the generated bank, basic question n is answered T when n is odd; specialist question n
// has the correct letter 'A' + (n - 1297) % 3.
class MemoryShell : public ::testing::Test {
protected:
    void SetUp() override {
        f.clock.setDateTime(QDateTime(QDate(2026, 3, 2), QTime(9, 0), Qt::UTC));
        f.chooseC();
    }
    void show(int n) { f.window().learnPage().showQuestion(n); }
    void click(const char* name) { QTest::mouseClick(f.find<QWidget>(name), Qt::LeftButton); }
    PictureButton* button(const char* name) { return f.find<PictureButton>(name); }
    QString label(const char* name) { return f.find<QLabel>(name)->text(); }
    QString spoken(const char* name) {
        return QAccessible::queryAccessibleInterface(f.find<QWidget>(name))
            ->text(QAccessible::Name);
    }
    memory::Memory remembered() { return memory::read(f.userStore, "C", memory::bankId("C")); }
    ShellFixture f;
};

TEST_F(MemoryShell, EveryCheckSaysTheResultInWordsAndMarksTheChosenButton) {
    struct Case {
        int question;
        const char* pressed;
        const char* words;
        feedback::Mark mark;
    };
    for (const Case& c : {
             Case{3, "AdvSmoothButton32", "Dobrze!", feedback::Mark::Right},
             Case{3, "AdvSmoothButton33", "Źle. Prawidłowa odpowiedź: TAK", feedback::Mark::Wrong},
             Case{4, "AdvSmoothButton32", "Źle. Prawidłowa odpowiedź: NIE", feedback::Mark::Wrong},
             Case{1300, "AdvSmoothButton36", "Źle. Prawidłowa odpowiedź: A", feedback::Mark::Wrong},
             Case{1300, "AdvSmoothButton34", "Dobrze!", feedback::Mark::Right},
         }) {
        show(c.question);
        click(c.pressed);
        EXPECT_EQ(label("odplabel"), QString::fromUtf8(c.words)) << c.question << c.pressed;
        EXPECT_EQ(spoken("odplabel"), QString::fromUtf8(c.words));
        EXPECT_EQ(feedback::markOf(button(c.pressed)), c.mark) << c.pressed;
        // The chosen answer stays light yellow; only the chosen button carries a mark.
        EXPECT_EQ(button(c.pressed)->color(), look::lightYellow);
        int marks = 0;
        for (const char* b : {"AdvSmoothButton32", "AdvSmoothButton33", "AdvSmoothButton34",
                              "AdvSmoothButton35", "AdvSmoothButton36"})
            marks += feedback::markOf(button(b)) != feedback::Mark::None;
        EXPECT_EQ(marks, 1);
    }
    // The "Prawidłowa" badge still marks the right one, and the next question starts clean.
    show(5);
    click("AdvSmoothButton33");
    EXPECT_TRUE(button("AdvSmoothButton32")->isStatusVisible());
    show(6);
    EXPECT_EQ(label("odplabel"), "");
    EXPECT_EQ(feedback::markOf(button("AdvSmoothButton33")), feedback::Mark::None);
}

TEST_F(MemoryShell, TheMarksStandOutFromTheChosenAnswersYellow) {
    // Relative luminance contrast of the marks' grounds against light yellow #FFFF80.
    auto luminance = [](QColor c) {
        auto lin = [](double v) {
            v /= 255.0;
            return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * lin(c.red()) + 0.7152 * lin(c.green()) + 0.0722 * lin(c.blue());
    };
    const double yellow = luminance(look::lightYellow);
    for (const char* name : {"mark-right", "mark-wrong"}) {
        const QImage image = artwork::image(QString::fromLatin1(name));
        ASSERT_FALSE(image.isNull()) << name;
        // The ground above the tick or cross.
        const QColor centre = image.pixelColor(image.width() / 2, image.height() / 6);
        const double ratio = (yellow + 0.05) / (luminance(centre) + 0.05);
        EXPECT_GE(ratio, 3.0) << name;
    }
}

TEST_F(MemoryShell, LearningAndRepetitionChecksAreReviews) {
    show(3);
    click("AdvSmoothButton33"); // wrong
    click("AdvSmoothButton32"); // right, a second check of the same presentation
    show(1300);
    click("AdvSmoothButton34"); // right
    const memory::Memory m = remembered();
    ASSERT_NE(m.find(3), nullptr);
    EXPECT_EQ(m.find(3)->wrong, 1);
    EXPECT_EQ(m.find(3)->right, 1);
    EXPECT_FALSE(m.find(3)->firstRight);
    EXPECT_EQ(m.find(1300)->state, memory::State::Review);
    EXPECT_EQ(m.find(1300)->due.date(), QDate(2026, 3, 4));
    EXPECT_EQ(m.records().size(), 2u);
    // The stored files of the original layout hold what they always held.
    EXPECT_EQ(f.stored("nauka", "poprawne"), "2");
    EXPECT_EQ(f.stored("nauka", "niepoprawne"), "1");

    // Repetition mode: question 3 is listed; a wrong and a right answer are reviews too, and
    // the wrong one is said without giving the answer away.
    f.dialogs.queueAnswer(DialogButton::Ok);
    click("AdvSmoothButton77");
    f.clock.advance(200);
    ASSERT_EQ(f.find<QSpinBox>("numer")->value(), 3);
    click("AdvSmoothButton33");
    EXPECT_EQ(label("odplabel"), "Źle. Wybierz inną odpowiedź.");
    EXPECT_EQ(feedback::markOf(button("AdvSmoothButton33")), feedback::Mark::Wrong);
    click("AdvSmoothButton32");
    EXPECT_EQ(remembered().find(3)->wrong, 2);
    EXPECT_EQ(remembered().find(3)->right, 2);
}

TEST_F(MemoryShell, QuestionStateBesideTheNumberAndKnownShareBesideTheBar) {
    show(7);
    EXPECT_EQ(label("stanlabel"), "nowe");
    EXPECT_EQ(label("opanowanelabel"), "Opanowane: 0 %");
    click("AdvSmoothButton32");
    EXPECT_EQ(label("stanlabel"), "opanowane, następna powtórka za 2 dni");
    EXPECT_EQ(spoken("opanowanelabel"), "Opanowane 1 z 1498 pytań kategorii (0 %)");
    f.clock.setDateTime(QDateTime(QDate(2026, 3, 4), QTime(8, 0), Qt::UTC));
    show(8);
    show(7);
    EXPECT_EQ(label("stanlabel"), "do powtórki dziś");
}

TEST_F(MemoryShell, NaDzisServesDueThenNewQuestionsThroughNumer) {
    // Yesterday: 5 right, 6 wrong, 1300 right.
    f.clock.setDateTime(QDateTime(QDate(2026, 3, 1), QTime(9, 0), Qt::UTC));
    for (const auto& [n, code] :
         {std::pair{5, "AdvSmoothButton32"}, std::pair{6, "AdvSmoothButton32"},
          std::pair{1300, "AdvSmoothButton34"}}) {
        show(n);
        click(code);
    }
    auto* limit = f.find<QLineEdit>("nadzislimit");
    limit->setText("2");
    emit limit->editingFinished();
    EXPECT_EQ(remembered().dailyNew(), 2);

    // Today (a day later): 6 is due (5 and 1300 in two days), then two new ones, by their
    // weight in an examination.
    f.clock.setDateTime(QDateTime(QDate(2026, 3, 2), QTime(10, 0), Qt::UTC));
    const std::vector<int> order = practice::newQuestionOrder(practice::layoutOf("C"));
    std::vector<int> expected{6};
    for (int n : order)
        if (expected.size() < 3 && n != 5 && n != 6 && n != 1300)
            expected.push_back(n);
    std::vector<int> served;
    click("nadzisbutton");
    for (int i = 0; i < 3; ++i) {
        served.push_back(f.find<QSpinBox>("numer")->value());
        EXPECT_EQ(f.find<QLineEdit>("numeredit")->text(), QString::number(served.back()));
        EXPECT_TRUE(label("stanlabel").startsWith(QStringLiteral("Na dziś %1 z 3").arg(i + 1)))
            << label("stanlabel").toStdString();
        click(served.back() > 1297 ? "AdvSmoothButton34" : "AdvSmoothButton32");
        click("nadzisbutton");
    }
    EXPECT_EQ(served, expected);
    ASSERT_FALSE(f.dialogs.shown().isEmpty());
    EXPECT_TRUE(f.dialogs.shown().last().text.startsWith("Na dziś zrobione."));
    EXPECT_FALSE(f.window().learnPage().todayRunning());
    // Nothing more today: a box says so and no question is served.
    const int at = f.find<QSpinBox>("numer")->value();
    click("nadzisbutton");
    EXPECT_TRUE(f.dialogs.shown().last().text.startsWith("Na dziś nie ma nic"));
    EXPECT_EQ(f.find<QSpinBox>("numer")->value(), at);
}

class MemoryExam : public ::testing::Test {
protected:
    ExamFixture f;
};

TEST_F(MemoryExam, EveryAnsweredSlotIsAReviewWhenTheExamEnds) {
    f.draw();
    f.passSlot(f.sheet().prawodp[1]);                     // right
    f.passSlot(ExamFixture::wrong(f.sheet().prawodp[2])); // wrong
    f.passSlot(QString());                                // no answer
    const int first = f.sheet().pnr[1], second = f.sheet().pnr[2], third = f.sheet().pnr[3];
    // Nothing is remembered while the examination runs.
    EXPECT_TRUE(memory::read(f.userStore, "C", memory::bankId("C")).records().empty());
    f.dialogs.queueAnswer(DialogButton::Yes); // end it now
    f.click("koniec");
    ASSERT_FALSE(f.state().testtrwa);
    const memory::Memory m = memory::read(f.userStore, "C", memory::bankId("C"));
    ASSERT_NE(m.find(first), nullptr);
    EXPECT_TRUE(m.find(first)->lastRight);
    ASSERT_NE(m.find(second), nullptr);
    EXPECT_FALSE(m.find(second)->lastRight);
    EXPECT_EQ(m.find(third), nullptr);
    EXPECT_EQ(m.records().size(), 2u);
    // The examination is in the history with its points and the chance predicted before it.
    const practice::History h = practice::readHistory(f.userStore, "C");
    ASSERT_EQ(h.exams.size(), 1u);
    EXPECT_EQ(h.exams[0].points, f.sheet().pktza[1].toInt());
    EXPECT_DOUBLE_EQ(
        h.exams[0].predicted,
        practice::passProbability(
            practice::examSlots(memory::Memory(), f.clock.dateTime(), practice::layoutOf("C")),
            68));
}

TEST_F(MemoryExam, TheStatisticsPageShowsTheChanceTheLastExamsAndTheKnownQuestions) {
    f.draw();
    f.runExam({}, {2, 25}); // all right but two
    f.window().statystykibuttonClick();
    const memory::Memory m = memory::read(f.userStore, "C", memory::bankId("C"));
    const practice::Chance chance =
        practice::chanceToday(m, f.clock.dateTime(), practice::layoutOf("C"));
    const QString chanceText = practice::chanceText(chance.pass);
    EXPECT_EQ(f.label("szansanaglowek")->text(), chanceText);
    QTest::mouseClick(f.find<QWidget>("postepbutton"), Qt::LeftButton);
    EXPECT_TRUE(f.find<QWidget>("postepnauki")->isVisible());
    EXPECT_EQ(f.label("szansalabel")->text(), chanceText);
    ASSERT_GE(chance.costliest[0], 0);
    EXPECT_TRUE(f.label("stratylabel")->text().contains(practice::groupName(chance.costliest[0])));
    const int points = f.state().punktow;
    EXPECT_TRUE(
        f.label("egzaminylabel")
            ->text()
            .contains(
                QStringLiteral("%1 pkt, %2").arg(points).arg(points >= 68 ? "zdany" : "niezdany")))
        << f.label("egzaminylabel")->text().toStdString();
    // 30 questions answered right are known; the counts are said by group.
    EXPECT_EQ(f.label("opanowanegrupylabel")->text(),
              "Opanowane pytania według punktów: 30 z 1498");
    const QString said = QAccessible::queryAccessibleInterface(f.find<QWidget>("opanowaniechart"))
                             ->text(QAccessible::Description);
    EXPECT_TRUE(said.startsWith("Dziś opanowane: podstawowe za 3 pkt: ")) << said.toStdString();
    // The day is in the history.
    EXPECT_EQ(practice::readHistory(f.userStore, "C").days.size(), 1u);
    QTest::mouseClick(f.find<QWidget>("wykresybutton"), Qt::LeftButton);
    EXPECT_FALSE(f.find<QWidget>("postepnauki")->isVisible());
}

} // namespace
