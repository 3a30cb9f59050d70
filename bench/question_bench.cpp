// SPDX-License-Identifier: GPL-3.0-or-later
// The learner's actions on the sample program folder, with the window built and C chosen as the
// GUI tests do (virtual clock, scripted boxes, a film player that plays nothing, user files in a
// temporary folder):
//   BM_ShowQuestion  1000 random questions of C, each through the whole change of `numer`
//                    (lookup, decode, split, widgets, statistics write, the repaint);
//   BM_Draw          "Nowy Test" up to the first load step (the draw and the change of
//                    `numertest`; the load step itself comes 100 ms of virtual time later);
//   BM_WholeExam     a whole examination in virtual time: the draw, 32 questions each left as
//                    soon as its answer time opens with the right answer, the end and its
//                    statistics.
// Each reports median_ms, min_ms and max_ms of its repetitions.
//
// `question_bench --questions=N` shows 10 questions to warm up and then N more (in
// showQuestions()) and ends: the instructions callgrind counts for N, minus those for 0, are
// those of the N questions, worker threads of the toolkit included (bench/run divides by N).
// `--draws=N` (drawExams) and `--exams=N` (runExams) do the same for the other two.
#include "app/mainwindow.h"
#include "app/startup.h"
#include "exam/exampage.h"
#include "platform/application.h"
#include "platform/clock.h"
#include "platform/errorhandler.h"
#include "platform/random.h"
#include "state/programstate.h"
#include "state/userstore.h"
#include "support/fakefilmplayer.h"
#include "support/scripteddialogs.h"

#include <QAbstractButton>
#include <QDir>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace {

using Ms = std::chrono::duration<double, std::milli>;

struct Shell {
    QTemporaryDir userFolder;
    ManualClock clock;
    ScriptedDialogs dialogs;
    UserStore store{userFolder.path()};
    FakeFilmPlayer player;
    Random random{12345};
    std::unique_ptr<MainWindow> window;

    Shell() {
        ErrorHandler::install(&dialogs, QStringLiteral("Kelvana 2012"));
        showSplashThen(clock, [this] {
            window = std::make_unique<MainWindow>(Services{clock, dialogs, store, player, random});
        });
        clock.advance(1000);
        window->resize(1366, 768);
        window->show();
        window->findChild<QAbstractButton*>(QStringLiteral("AdvSmoothButton26"))->click();
        QCoreApplication::processEvents();
    }
    ~Shell() {
        window.reset();
        ErrorHandler::install(nullptr, QStringLiteral("Kelvana 2012"));
    }

    QSpinBox* numer() const { return window->findChild<QSpinBox*>(QStringLiteral("numer")); }
    QAbstractButton* button(const char* name) const {
        return window->findChild<QAbstractButton*>(QLatin1String(name));
    }
    bool enabled(const char* name) const { return button(name)->isEnabled(); }
};

void report(benchmark::State& state, std::vector<double> ms, double goal) {
    std::sort(ms.begin(), ms.end());
    state.counters["median_ms"] = ms[ms.size() / 2];
    state.counters["min_ms"] = ms.front();
    state.counters["max_ms"] = ms.back();
    state.counters["goal_ms"] = goal;
}

// A sequence of random question numbers of C, never the same twice in a row (the same value
// shows nothing anew).
class QuestionPicker {
public:
    explicit QuestionPicker(int last) : pick_(1, last) {}
    int next(int current) {
        int n = pick_(engine_);
        while (n == current)
            n = pick_(engine_);
        return n;
    }

private:
    std::mt19937 engine_{2024};
    std::uniform_int_distribution<int> pick_;
};

void showQuestion(QSpinBox* numer, int n) {
    numer->setValue(n);
    QCoreApplication::processEvents(); // the repaint belongs to the question
}

void BM_ShowQuestion(benchmark::State& state) {
    Shell shell;
    QSpinBox* numer = shell.numer();
    QuestionPicker picker(numer->maximum());
    std::vector<double> ms;
    for (auto _ : state) {
        const int n = picker.next(numer->value());
        const auto start = std::chrono::steady_clock::now();
        showQuestion(numer, n);
        ms.push_back(Ms(std::chrono::steady_clock::now() - start).count());
    }
    report(state, std::move(ms), 2.0);
}

void BM_Draw(benchmark::State& state) {
    Shell shell;
    shell.window->AdvSmoothButton37Click(); // Wylosuj test
    QCoreApplication::processEvents();
    ExamPage& page = shell.window->examPage();
    QAbstractButton* nowytest = shell.button("nowytest");
    std::vector<double> ms;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        nowytest->click();
        QCoreApplication::processEvents();
        const double elapsed = Ms(std::chrono::steady_clock::now() - start).count();
        ms.push_back(elapsed);
        state.SetIterationTime(elapsed / 1000.0);
        page.breakOff(); // ended, so that the next click draws without asking
        QCoreApplication::processEvents();
    }
    report(state, std::move(ms), 5.0);
}

// Leaves each slot with the right answer as soon as its answer time opens; a film ends as soon
// as it is waited for.
void runExam(Shell& shell) {
    ProgramState& state = shell.window->state();
    // Found once: a search of the window's widgets at every step of the clock cost a third of
    // the examination's time.
    QAbstractButton* next = shell.button("NextTestButton");
    shell.button("nowytest")->click();
    while (state.testtrwa) {
        for (int i = 0; i < 1000 && !next->isEnabled(); ++i) {
            if (shell.player.isPlaying())
                shell.player.setPlaying(false);
            shell.clock.advance(100);
        }
        const QString right = state.sheet.prawodp[state.globalint];
        const char* answer = right == u"T"   ? "Taktest"
                             : right == u"N" ? "Nietest"
                             : right == u"A" ? "Atest"
                             : right == u"B" ? "Btest"
                                             : "Ctest";
        shell.button(answer)->click();
        next->click();
        shell.clock.advance(100);
        QCoreApplication::processEvents();
    }
}

void BM_WholeExam(benchmark::State& state) {
    Shell shell;
    shell.window->AdvSmoothButton37Click();
    QCoreApplication::processEvents();
    std::vector<double> ms;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        runExam(shell);
        const double elapsed = Ms(std::chrono::steady_clock::now() - start).count();
        ms.push_back(elapsed);
        state.SetIterationTime(elapsed / 1000.0);
    }
    if (shell.window->state().punktow != 74 || !shell.dialogs.shown().isEmpty())
        state.SkipWithError("the examination did not run to a full score without boxes");
    report(state, std::move(ms), 200.0);
}

BENCHMARK(BM_ShowQuestion)->Iterations(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Draw)->Iterations(200)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WholeExam)->Iterations(10)->UseManualTime()->Unit(benchmark::kMillisecond);

// Kept out of line: callgrind counts the instructions inside them.
[[gnu::noinline]] void showQuestions(QSpinBox* numer, QuestionPicker& picker, int count) {
    for (int i = 0; i < count; ++i)
        showQuestion(numer, picker.next(numer->value()));
}

[[gnu::noinline]] void drawExams(Shell& shell, int count) {
    ExamPage& page = shell.window->examPage();
    QAbstractButton* nowytest = shell.button("nowytest");
    for (int i = 0; i < count; ++i) {
        nowytest->click();
        QCoreApplication::processEvents();
        page.breakOff();
        QCoreApplication::processEvents();
    }
}

[[gnu::noinline]] void runExams(Shell& shell, int count) {
    for (int i = 0; i < count; ++i)
        runExam(shell);
}

// `--questions=N`, `--draws=N` or `--exams=N`: one warm-up, then N inside the counted function.
int countedRun(const char* what, int count) {
    Shell shell;
    if (std::strcmp(what, "questions") == 0) {
        QSpinBox* numer = shell.numer();
        QuestionPicker picker(numer->maximum());
        for (int i = 0; i < 10; ++i)
            showQuestion(numer, picker.next(numer->value()));
        showQuestions(numer, picker, count);
    } else {
        shell.window->AdvSmoothButton37Click();
        QCoreApplication::processEvents();
        if (std::strcmp(what, "draws") == 0) {
            drawExams(shell, 1);
            drawExams(shell, count);
        } else {
            runExams(shell, 1);
            runExams(shell, count);
        }
    }
    if (!shell.dialogs.shown().isEmpty()) {
        std::fprintf(stderr, "question_bench: %lld boxes shown\n",
                     qlonglong(shell.dialogs.shown().size()));
        return 1;
    }
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("KELVANA_UPDATE_SITE"))
        qputenv("KELVANA_UPDATE_SITE", "http://127.0.0.1:9");
    Application app(argc, argv);
    // KELVANA_BENCH_FOLDER: another program folder, such as one made by the catalogue import.
    QDir::setCurrent(
        qEnvironmentVariable("KELVANA_BENCH_FOLDER", QStringLiteral(KELVANA_SAMPLE_DATA)));
    for (const char* what : {"questions", "draws", "exams"}) {
        const std::string flag = std::string("--") + what + "=";
        if (argc == 2 && std::strncmp(argv[1], flag.c_str(), flag.size()) == 0)
            return countedRun(what, std::atoi(argv[1] + flag.size()));
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
