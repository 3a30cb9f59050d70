// One question shown: 1000 random questions of category C, each through the whole change of
// `numer` (presenter, pictures, labels), on the sample program folder, with the window built
// and C chosen as the GUI tests do (virtual clock, scripted boxes, a film player that plays
// nothing, user files in a temporary folder). Reports the median and the slowest question.
#include "app/mainwindow.h"
#include "app/userstore.h"
#include "platform/application.h"
#include "platform/clock.h"
#include "platform/fakefilmplayer.h"
#include "platform/random.h"
#include "platform/scripteddialogs.h"

#include <QAbstractButton>
#include <QDir>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <memory>
#include <random>
#include <vector>

namespace {

struct Shell {
    QTemporaryDir userFolder;
    ManualClock clock;
    ScriptedDialogs dialogs;
    UserStore store{userFolder.path()};
    FakeFilmPlayer player;
    Random random{12345};
    std::unique_ptr<MainWindow> window;

    Shell() {
        // The splash is modal: its second passes from inside its own event loop.
        QTimer::singleShot(0, [this] { clock.advance(1000); });
        window = std::make_unique<MainWindow>(Services{clock, dialogs, store, player, random});
        window->resize(1366, 768);
        window->show();
        window->findChild<QAbstractButton*>(QStringLiteral("AdvSmoothButton26"))->click();
        QCoreApplication::processEvents();
    }
};

void BM_ShowQuestion(benchmark::State& state) {
    Shell shell;
    QSpinBox* numer = shell.window->findChild<QSpinBox*>(QStringLiteral("numer"));
    const int last = numer->maximum();
    std::mt19937 engine(2024);
    std::uniform_int_distribution<int> pick(1, last);
    std::vector<double> ms;
    ms.reserve(state.max_iterations);
    for (auto _ : state) {
        int n = pick(engine);
        while (n == numer->value())
            n = pick(engine);
        const auto start = std::chrono::steady_clock::now();
        numer->setValue(n);
        QCoreApplication::processEvents(); // the repaint belongs to the question
        ms.push_back(std::chrono::duration<double, std::milli>(
                         std::chrono::steady_clock::now() - start)
                         .count());
    }
    std::sort(ms.begin(), ms.end());
    state.counters["median_ms"] = ms[ms.size() / 2];
    state.counters["max_ms"] = ms.back();
    state.counters["goal_median_ms"] = 2.0;
}

BENCHMARK(BM_ShowQuestion)->Iterations(1000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("KELVANA_UPDATE_SITE"))
        qputenv("KELVANA_UPDATE_SITE", "http://127.0.0.1:9");
    Application app(argc, argv);
    QDir::setCurrent(QStringLiteral(KELVANA_SAMPLE_DATA));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
