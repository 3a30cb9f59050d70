#pragma once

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

// The points of every question of a category, by number (index 0 unused; 0 where a record has
// none), read from the bank once while the bank stays as it is.
const std::vector<int>& questionPoints(const QString& kategoria);

// The order in which new questions are brought in: the questions that weigh most in an
// examination first (a slot's points over the number of questions its range draws from), then
// the ones no slot draws, each by number.
std::vector<int> newQuestionOrder(const QString& kategoria, const std::vector<int>& points,
                                  int total);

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
// "podstawowe za 3 pkt", "specjalistyczne za 1 pkt".
QString groupName(int group);
// Questions of 1..total by group.
std::array<int, groupCount> groupSizes(const QString& kategoria, int total);
// Known questions of 1..total by group.
std::array<int, groupCount> knownByGroup(const memory::Memory& memory, const QDateTime& now,
                                         const QString& kategoria, int total);

// What a never-answered question is right with: the first-try accuracy so far, shrunk towards
// 0.5 by ten answers' weight: (right + 5) / (tries + 10).
double priorRecall(const memory::Memory::FirstTries& tries);

// One slot of an examination: the questions its range draws from, uniformly, each with its
// points and its chance of a right answer.
struct Candidate {
    int points = 0;
    double recall = 0;
};
using Slot = std::vector<Candidate>;

// P(points >= passMark) of one examination, exactly, by dynamic programming over the drawn'
// point totals; drawn are drawn and answered independently.
double passProbability(const std::vector<Slot>& drawn, int passMark);

// The drawn of one examination of the category drawn today, with the learner's recall.
std::vector<Slot> examSlots(const memory::Memory& memory, const QDateTime& now,
                            const QString& kategoria);

struct Chance {
    double pass = 0;
    // The two points groups whose questions lose the most points, expected, most first.
    std::array<int, 2> costliest{-1, -1};
    std::array<double, groupCount> expectedLoss{};
};
Chance chanceToday(const memory::Memory& memory, const QDateTime& now, const QString& kategoria);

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
