// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "state/examrules.h"
#include "state/memory.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <array>
#include <vector>

struct ExamSheet;
class UserStore;

// What the question memory says about practice: the questions of "Na dziś", how much of the
// category is known, and the chance of passing an examination today.
namespace practice {

// What the practice needs to know of a bank: each question's points and whether it is a
// specialist question (by number, index 0 unused), the category's total and its 32 slot ranges.
struct ExamLayout {
    std::vector<int> points;
    std::vector<bool> specialist;
    int total = 0;
    std::array<exam::Range, exam::slotCount> ranges{};
};

// The layout of a category of the program folder's bank, read from the bank once while the bank
// stays as it is (a record without points counts 0).
const ExamLayout& layoutOf(const QString& kategoria);
inline const std::vector<int>& questionPoints(const QString& kategoria) {
    return layoutOf(kategoria).points;
}

// The order in which new questions are brought in: the questions that weigh most in an
// examination first (a slot's points over the number of questions its range draws from), then
// the ones no slot draws, each by number.
std::vector<int> newQuestionOrder(const ExamLayout& layout);

// "Na dziś": the questions due today, lowest predicted recall first, then new questions from
// `newOrder` (those never answered) until the daily number of new questions, less those first
// answered today, is reached.
std::vector<int> todayQueue(const memory::Memory& memory, const QDateTime& now,
                            const std::vector<int>& newOrder);

// Questions 1..total known now (memory::isKnown).
int knownCount(const memory::Memory& memory, const QDateTime& now, int total);

// The six points groups of an examination: basic and specialist questions of 3, 2 and 1 points.
inline constexpr int groupCount = 6;
// Group of a question of `points` points; -1 for other points.
int groupOf(bool specialist, int points);
inline int groupOf(const ExamLayout& layout, int n) {
    return n >= 1 && size_t(n) < layout.points.size()
               ? groupOf(layout.specialist[size_t(n)], layout.points[size_t(n)])
               : -1;
}
// "podstawowe za 3 pkt", "specjalistyczne za 1 pkt".
QString groupName(int group);
// Questions of the bank by group.
std::array<int, groupCount> groupSizes(const ExamLayout& layout);
// Known questions of the bank by group.
std::array<int, groupCount> knownByGroup(const memory::Memory& memory, const QDateTime& now,
                                         const ExamLayout& layout);

// What a never-answered question is right with: the first-try accuracy so far, shrunk towards
// 0.5 by ten answers' weight: (right + 5) / (tries + 10).
double priorRecall(const memory::Memory::FirstTries& tries);
// First answers so far by the number of choices of the question (TAK/NIE, A/B/C).
std::array<memory::Memory::FirstTries, 2> firstTriesByChoices(const memory::Memory& memory,
                                                              const ExamLayout& layout);

// The chance of a right answer to a question answered before. The model's recall R is taken as
// the chance of knowing the answer; an answer not known is still right by a guess (g = 1/2 for
// TAK/NIE, 1/3 for A/B/C). The chance of knowing is the recall recalibrated on the logit scale
// around the desired retention (0.9, where the reviews of "Na dziś" fall):
//   k = 1 / (1 + e^-(logit 0.9 + shift + slope (logit R - logit 0.9))), p = g + (1 - g) k,
// with the learner's own shift (learnerShift) and a slope below 1: the model's recall of one
// question is uncertain, so its distance from 0.9 tells less than it says. The learner's reviews
// all fall near 0.9 and cannot show the slope; it was chosen on the fitting learners of
// bench/learning (their README) and checked on held-out ones.
inline constexpr double recallSlope = 0.8;
double rightChance(double recall, double shift, memory::Choices choices);
// The learner's shift for questions of `choices` answers: the most probable shift given this
// learner's reviews of such questions answered before (the calibration bins, each bin's reviews
// at its mean recall) and a standard normal belief before any review (0: the model as it is).
// Within -20..20.
inline constexpr double maxShift = 20;
double learnerShift(const memory::Memory& memory, memory::Choices choices);

// One slot of an examination: the questions its range draws from, uniformly, each with its
// points and its chance of a right answer.
struct Candidate {
    int points = 0;
    double recall = 0;
};
using Slot = std::vector<Candidate>;

// P(points >= passMark) of one examination, exactly, by dynamic programming over the slots'
// point totals; slots are drawn and answered independently.
double passProbability(const std::vector<Slot>& exam, int passMark);

// The slots of one examination drawn today, each question with its chance of a right answer
// (rightChance with the learner's shift; a question never answered with priorRecall of the
// first tries of its kind).
std::vector<Slot> examSlots(const memory::Memory& memory, const QDateTime& now,
                            const ExamLayout& layout);

struct Chance {
    double pass = 0;
    // The two points groups whose questions lose the most points, expected, most first.
    std::array<int, 2> costliest{-1, -1};
    std::array<double, groupCount> expectedLoss{};
};
Chance chanceToday(const memory::Memory& memory, const QDateTime& now, const ExamLayout& layout);

// "Szansa na zdanie egzaminu dziś: 73 %".
QString chanceText(double pass);

// The small history kept beside the memory ("postep-c-<bank id>.txt"): the known questions by
// group at the end of each day practised, and the mock examinations (their points and the chance
// of passing predicted before them). Read with the same tolerance as the memory.
struct Day {
    QDate day;
    std::array<int, groupCount> known{};
    bool operator==(const Day&) const = default;
};
struct Exam {
    QDateTime at;
    int points = 0;
    double predicted = 0;
    bool operator==(const Exam&) const = default;
};
struct History {
    std::vector<Day> days;   // by day, at most 400
    std::vector<Exam> exams; // oldest first, at most 100
    static History parse(const QStringList& lines);
    QStringList lines() const;
    // Sets the day's counts (adds the day or replaces it).
    void setDay(const Day& day);
    void addExam(const Exam& exam);
    bool operator==(const History&) const = default;
};
QString historyFileName(const QString& kategoria, const QString& bankId);
History readHistory(const UserStore& store, const QString& kategoria);
void writeHistory(const UserStore& store, const QString& kategoria, const History& history);
// Stores today's known counts of the category.
void noteToday(const UserStore& store, const QString& kategoria, const memory::Memory& memory,
               const QDateTime& now);

// The end of an examination: the chance predicted before its answers count, then every answered
// slot a review (right = Good, wrong = Again), then the examination and today's counts in the
// history.
void recordExam(const UserStore& store, const QString& kategoria, const ExamSheet& sheet,
                int points, const QDateTime& now);

} // namespace practice
