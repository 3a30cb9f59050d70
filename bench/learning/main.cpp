// SPDX-License-Identifier: GPL-3.0-or-later
// Simulated learners practising a bank of the official size for 60 days: the question memory's
// scheduler ("Na dziś") against going through the bank in order with the repetition list, and
// against random questions. Prints the answers each needs until the learner passes 9 of 10
// simulated examinations, and how well the chance of passing predicted the simulated
// examinations (README.md describes the learners' memory, which is not FSRS).
#include "state/examrules.h"
#include "state/memory.h"
#include "state/practice.h"

#include <QCoreApplication>
#include <QDateTime>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <deque>
#include <random>
#include <vector>

namespace {

constexpr int bankSize = 1946;
constexpr int days = 60;
// The learners' model (README.md); the arguments change it.
int answersADay = 200;
int learners = 200;
double priorOffset = 0.0;
double firstHalfLife = 1.0;
double gain = 8.0;
// The seeds of the learners on which the trainer's model was chosen, and of those held out.
constexpr int fitSeeds = 0;
constexpr int heldOutSeeds = 1000000;

// The bank: the 32 slot ranges of category C grown in proportion to 1946 questions, a few
// numbers between them that no slot draws, points by slot (3 3 ... 2 ... 1), the first 1574
// basic (TAK/NIE) and the rest specialist (A/B/C).
practice::ExamLayout makeLayout() {
    practice::ExamLayout layout;
    layout.total = bankSize;
    layout.points.assign(bankSize + 1, 0);
    layout.specialist.assign(bankSize + 1, false);
    const double scale = double(bankSize) / 1498.0;
    int next = 1;
    for (int k = 1; k <= exam::slotCount; ++k) {
        const exam::Range c = exam::slotRange(QStringLiteral("C"), k);
        const int size = std::max(3, int(std::lround((c.high - c.low + 1) * scale)));
        const int low = next, high = std::min(bankSize, low + size - 1);
        layout.ranges[size_t(k - 1)] = {low, high};
        const int points = k <= 10 ? 3 : k <= 16 ? 2 : k <= 20 ? 1 : k <= 26 ? 3 : k <= 30 ? 2 : 1;
        for (int n = low; n <= high; ++n) {
            layout.points[size_t(n)] = points;
            layout.specialist[size_t(n)] = k > exam::basicSlots;
        }
        next = high + 1 + (k % 7 == 0 ? 4 : 0); // a few undrawn numbers now and then
    }
    for (int n = next; n <= bankSize; ++n) { // the rest: undrawn specialist questions
        layout.points[size_t(n)] = 1;
        layout.specialist[size_t(n)] = true;
    }
    return layout;
}

double logistic(double x) {
    return 1.0 / (1.0 + std::exp(-x));
}

// One simulated learner's true memory (not the trainer's model): exponential forgetting with a
// half-life per question that grows with successful, spaced recall.
struct Learner {
    struct Item {
        double halfLife = 0; // days; 0 = never seen
        double lastDay = 0;
    };
    double ability = 0;
    std::vector<double> difficulty; // per question, shared by all learners of a run
    std::vector<double> guess;
    std::vector<Item> items;
    std::mt19937_64 random;
    double form = 0; // today's form (logit shift)

    double known(int n, double day) const {
        const double prior = logistic(ability - difficulty[size_t(n)] - priorOffset);
        const Item& item = items[size_t(n)];
        if (item.halfLife <= 0)
            return prior;
        const double trace = std::exp2(-(day - item.lastDay) / item.halfLife);
        return 1.0 - (1.0 - prior) * (1.0 - trace);
    }
    // The chance of a right answer now, with today's form.
    double rightChance(int n, double day) const {
        const double k = known(n, day);
        const double shifted = logistic(std::log(k / std::max(1e-9, 1 - k)) + form);
        return shifted + (1 - shifted) * guess[size_t(n)];
    }
    // Answers question n at `day`; the right answer is shown afterwards either way.
    bool answer(int n, double day) {
        std::uniform_real_distribution<double> u(0, 1);
        std::lognormal_distribution<double> noise(0.0, 0.3);
        const double k = known(n, day);
        const double kToday = logistic(std::log(std::max(1e-9, k) / std::max(1e-9, 1 - k)) + form);
        const bool knew = u(random) < kToday;
        const bool right = knew || u(random) < guess[size_t(n)];
        Item& item = items[size_t(n)];
        const double ease = std::exp(0.5 * (ability - difficulty[size_t(n)]));
        const double first = firstHalfLife * ease;
        if (item.halfLife <= 0) {
            item.halfLife = first * noise(random);
        } else if (knew) {
            const double trace = std::exp2(-(day - item.lastDay) / item.halfLife);
            item.halfLife *= (1.5 + gain * (1.0 - trace)) * std::pow(ease, 0.3) * noise(random);
        } else {
            item.halfLife = std::max(first, 0.4 * item.halfLife) * noise(random);
        }
        item.halfLife = std::clamp(item.halfLife, 0.05, 730.0);
        item.lastDay = day;
        return right;
    }
};

// One simulated examination: a uniform question of each slot's range, answered now.
bool simulatedExam(const Learner& learner, const practice::ExamLayout& layout, double day,
                   std::mt19937_64& random) {
    int points = 0;
    std::uniform_real_distribution<double> u(0, 1);
    for (const exam::Range& range : layout.ranges) {
        std::uniform_int_distribution<int> pick(range.low, range.high);
        const int n = pick(random);
        if (u(random) < learner.rightChance(n, day))
            points += layout.points[size_t(n)];
    }
    return points >= exam::passMark;
}

enum class Scheduler { Memory, InOrder, Random };
const char* names[] = {"pamięć pytań („Na dziś”)", "po kolei z listą powtórek", "losowo"};

struct Outcome {
    int answersToPass = -1;                             // -1: not within the days
    std::vector<std::pair<double, double>> predictions; // chance predicted, exam passed (1 or 0)
    std::vector<std::pair<double, double>> truth;       // chance predicted, exact chance
};

Outcome run(Scheduler scheduler, int seed, const practice::ExamLayout& layout,
            const std::vector<double>& difficulty, const std::vector<int>& newOrder) {
    Learner learner;
    learner.random.seed(std::uint64_t(seed) * 7919 + 17);
    std::normal_distribution<double> abilityDist(0.0, 0.7);
    learner.ability = abilityDist(learner.random);
    learner.difficulty = difficulty;
    learner.guess.resize(difficulty.size());
    for (int n = 1; n <= bankSize; ++n)
        learner.guess[size_t(n)] = layout.specialist[size_t(n)] ? 1.0 / 3.0 : 0.5;
    learner.items.resize(difficulty.size());
    std::mt19937_64 exams(std::uint64_t(seed) * 104729 + 3);
    std::normal_distribution<double> formDist(0.0, 0.3);

    memory::Memory memory; // the trainer's memory of this learner's answers
    memory.setDailyNew(answersADay);
    const QDateTime start(QDate(2026, 1, 5), QTime(17, 0), Qt::UTC);
    int answers = 0;
    int inOrderNext = 1;
    std::deque<int> repetition;
    std::uniform_int_distribution<int> anyQuestion(1, bankSize);
    Outcome outcome;

    for (int d = 0; d < days; ++d) {
        learner.form = formDist(learner.random);
        const QDateTime session = start.addDays(d);
        std::vector<int> today;
        if (scheduler == Scheduler::Memory) {
            today = practice::todayQueue(memory, session, newOrder);
            if (today.size() > size_t(answersADay))
                today.resize(answersADay);
        }
        int done = 0;
        auto answer = [&](int n) {
            const QDateTime at = session.addSecs(20 * done);
            const bool right = learner.answer(n, d + (20.0 * done) / 86400.0 + 17.0 / 24.0);
            memory.review(n, right, at,
                          layout.specialist[size_t(n)] ? memory::Choices::Three
                                                       : memory::Choices::Two);
            ++done;
            ++answers;
            return right;
        };
        if (scheduler == Scheduler::Memory) {
            for (int n : today)
                answer(n);
        } else if (scheduler == Scheduler::InOrder) {
            // The repetition list first (a wrong answer is tried again until right), then on
            // through the bank, wrong answers going onto the list.
            const size_t listed = repetition.size();
            for (size_t i = 0; i < listed && done < answersADay; ++i) {
                const int n = repetition.front();
                repetition.pop_front();
                while (!answer(n) && done < answersADay) {
                }
            }
            while (done < answersADay) {
                const int n = inOrderNext;
                inOrderNext = inOrderNext % bankSize + 1;
                if (!answer(n))
                    repetition.push_back(n);
            }
        } else {
            while (done < answersADay)
                answer(anyQuestion(learner.random));
        }

        // The evening: the chance predicted, then simulated examinations.
        const double examDay = d + 21.0 / 24.0;
        const QDateTime evening = session.addSecs(4 * 3600);
        const double predicted = practice::chanceToday(memory, evening, layout).pass;
        // The learner's exact chance of passing now (known only to the simulation): the same
        // examination, each question with the learner's true chance of a right answer.
        std::vector<practice::Slot> truth = practice::examSlots(memory, evening, layout);
        for (size_t k = 0; k < truth.size(); ++k)
            for (size_t i = 0; i < truth[k].size(); ++i)
                truth[k][i].recall = learner.rightChance(layout.ranges[k].low + int(i), examDay);
        outcome.truth.emplace_back(predicted, practice::passProbability(truth, exam::passMark));
        outcome.predictions.emplace_back(predicted, simulatedExam(learner, layout, examDay, exams));
        if (outcome.answersToPass < 0) {
            int passed = 0;
            for (int e = 0; e < 10; ++e)
                passed += simulatedExam(learner, layout, examDay, exams);
            if (passed >= 9)
                outcome.answersToPass = answers;
        }
    }
    return outcome;
}

struct Calibration {
    double brier = 0;
    double gap = 0;
    std::array<int, 10> counts{};
    std::array<double, 10> predicted{}, observed{};
};

// Predictions against what came of them (an examination passed, 1 or 0, or the exact chance).
Calibration calibrate(const std::vector<std::pair<double, double>>& pairs) {
    Calibration c;
    for (const auto& [p, passed] : pairs) {
        c.brier += (p - passed) * (p - passed);
        const int bin = std::min(9, int(p * 10));
        ++c.counts[size_t(bin)];
        c.predicted[size_t(bin)] += p;
        c.observed[size_t(bin)] += passed;
    }
    c.brier /= double(std::max<size_t>(1, pairs.size()));
    for (size_t b = 0; b < 10; ++b) {
        if (c.counts[b] == 0)
            continue;
        c.predicted[b] /= c.counts[b];
        c.observed[b] /= c.counts[b];
        // Bins with too few examinations to tell are shown but not judged.
        if (c.counts[b] >= 50)
            c.gap = std::max(c.gap, std::abs(c.predicted[b] - c.observed[b]));
    }
    return c;
}

// The learners of one range of seeds through the three ways of practising.
struct SetResult {
    std::array<std::vector<int>, 3> answers;
    std::array<int, 3> notPassed{};
    std::array<std::vector<std::pair<double, double>>, 3> predictions, truth;
};

SetResult runSet(int firstSeed, const practice::ExamLayout& layout,
                 const std::vector<double>& difficulty, const std::vector<int>& newOrder) {
    SetResult set;
    for (size_t s = 0; s < 3; ++s) {
        for (int l = 0; l < learners; ++l) {
            const Outcome o = run(Scheduler(s), firstSeed + l, layout, difficulty, newOrder);
            if (o.answersToPass < 0)
                ++set.notPassed[s];
            set.answers[s].push_back(o.answersToPass < 0 ? days * answersADay : o.answersToPass);
            set.predictions[s].insert(set.predictions[s].end(), o.predictions.begin(),
                                      o.predictions.end());
            set.truth[s].insert(set.truth[s].end(), o.truth.begin(), o.truth.end());
        }
    }
    return set;
}

int median(std::vector<int> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

struct Goals {
    double ratio = 0;
    double gap = 0;
};

Goals report(const char* title, int firstSeed, const SetResult& set) {
    std::printf("== %s: uczniowie o ziarnach %d..%d ==\n\n", title, firstSeed,
                firstSeed + learners - 1);
    std::printf(
        "Odpowiedzi do zdania 9 z 10 symulowanych egzaminów (mediana; nie zdali w %d dniach):\n",
        days);
    const int inOrder = median(set.answers[1]);
    for (size_t s = 0; s < 3; ++s)
        std::printf("  %-30s %6d  (%.2f x po kolei; nie zdało: %d)\n", names[s],
                    median(set.answers[s]), double(median(set.answers[s])) / inOrder,
                    set.notPassed[s]);
    Goals goals;
    goals.ratio = double(median(set.answers[0])) / inOrder;
    std::printf("  cel: najwyżej 0,70 x po kolei -> %.2f: %s\n\n", goals.ratio,
                goals.ratio <= 0.7 ? "spełniony" : "NIESPEŁNIONY");

    std::printf(
        "Kalibracja szansy na zdanie (przewidziana wieczorem, potem jeden symulowany egzamin;\n"
        "obok: dokładna szansa ucznia w tej chwili, znana tylko symulacji):\n");
    for (size_t s = 0; s < 3; ++s) {
        const Calibration c = calibrate(set.predictions[s]);
        const Calibration exact = calibrate(set.truth[s]);
        std::printf("  %-30s Brier %.4f, największa różnica %.3f (wobec dokładnej szansy %.3f)\n",
                    names[s], c.brier, c.gap, exact.gap);
        std::printf("    przedział  egzaminów  przewidziana  zdane  dokładna szansa\n");
        for (size_t b = 0; b < 10; ++b)
            if (c.counts[b] > 0)
                std::printf("    %3zu-%3zu %%  %9d  %12.3f  %5.3f  %15.3f%s\n", b * 10, b * 10 + 10,
                            c.counts[b], c.predicted[b], c.observed[b], exact.observed[b],
                            c.counts[b] < 50 ? "  (za mało)" : "");
        if (s == 0)
            goals.gap = c.gap;
    }
    std::printf("  cel: różnica najwyżej 0,05 -> %.3f: %s\n\n", goals.gap,
                goals.gap <= 0.05 ? "spełniony" : "NIESPEŁNIONY");
    return goals;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    bool fitOnly = false;
    for (const QString& a : args) {
        if (a.startsWith("--answers="))
            answersADay = a.mid(10).toInt();
        if (a.startsWith("--learners="))
            learners = a.mid(11).toInt();
        if (a.startsWith("--prior="))
            priorOffset = a.mid(8).toDouble();
        if (a.startsWith("--gain="))
            gain = a.mid(7).toDouble();
        if (a.startsWith("--first="))
            firstHalfLife = a.mid(8).toDouble();
        if (a == "--fit-only")
            fitOnly = true;
    }
    const practice::ExamLayout layout = makeLayout();
    const std::vector<int> newOrder = practice::newQuestionOrder(layout);
    std::mt19937_64 bankRandom(29);
    std::normal_distribution<double> difficultyDist(0.0, 1.0);
    std::vector<double> difficulty(bankSize + 1, 0.0);
    for (int n = 1; n <= bankSize; ++n)
        difficulty[size_t(n)] = difficultyDist(bankRandom);

    std::printf(
        "Symulacja: %d uczniów w każdym zbiorze, %d pytań, %d dni, %d odpowiedzi dziennie\n\n",
        learners, bankSize, days, answersADay);
    // Whatever the trainer's model takes from this bench is chosen on the fitting learners; the
    // held-out learners, of seeds far from them, say how well it does.
    const Goals fit =
        report("Zbiór dopasowania", fitSeeds, runSet(fitSeeds, layout, difficulty, newOrder));
    if (fitOnly)
        return 0;
    const Goals test = report("Zbiór sprawdzający (odłożony)", heldOutSeeds,
                              runSet(heldOutSeeds, layout, difficulty, newOrder));
    std::printf("Podsumowanie: x po kolei %.2f (dopasowanie %.2f), różnica kalibracji %.3f "
                "(dopasowanie %.3f) na zbiorze odłożonym: %s\n",
                test.ratio, fit.ratio, test.gap, fit.gap,
                test.ratio <= 0.7 && test.gap <= 0.05 ? "oba cele spełnione"
                                                      : "NIE wszystkie cele spełnione");
    return 0;
}
