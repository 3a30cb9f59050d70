// SPDX-License-Identifier: GPL-3.0-or-later
// How long the window thread is held by the film player, as a learner would feel it: for each
// of the player's situations (a cold and a warm film, rewinding, a catalogue-size H.264 film,
// a stopped helper, a crawling one, a helper ending when idle), the longest single call into the
// player (or handling of what its helper said) and the longest gap between the ticks of a 1 ms
// timer on the window thread meanwhile. Goal: never above 200 ms. Then the time to a film's
// first frame with the helper starting and running, and how long a film plays (paced by its
// frames' times: goal, never faster than three quarters of its length).
//   filmplayer_bench [--helper=PATH] [FILM...]
// (films made with ffmpeg in a temporary folder; the FILMs given are played through as well)
#include "platform/processfilmplayer.h"
#include "support/films.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>

#include <csignal>
#include <cstdio>
#include <functional>
#include <sys/types.h>

namespace {

// The longest gap between ticks of a 1 ms timer while the events run.
class GapMeter {
public:
    GapMeter() {
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            const qint64 now = clock_.nsecsElapsed();
            if (last_ >= 0)
                longest_ = std::max(longest_, now - last_);
            last_ = now;
        });
    }
    void start() {
        longest_ = 0;
        last_ = -1;
        clock_.start();
        timer_.start(1);
    }
    double stopMs() {
        timer_.stop();
        return longest_ / 1e6;
    }

private:
    QTimer timer_;
    QElapsedTimer clock_;
    qint64 last_ = -1;
    qint64 longest_ = 0;
};

bool waitFor(const std::function<bool()>& condition, int timeoutMs = 60000) {
    QElapsedTimer waited;
    waited.start();
    while (!condition() && waited.elapsed() < timeoutMs) {
        QEventLoop loop;
        QTimer::singleShot(2, &loop, &QEventLoop::quit);
        loop.exec();
    }
    return condition();
}

void runEvents(int ms) {
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

double worst = 0;

void report(const char* situation, ProcessFilmPlayer& player, GapMeter& gaps) {
    const double gap = gaps.stopMs();
    const ProcessFilmPlayer::LongestCall call = player.longestCall();
    std::printf("%-44s %9.2f ms (%s)%12.2f ms\n", situation, call.ns / 1e6, call.what, gap);
    worst = std::max({worst, call.ns / 1e6, gap});
    player.resetLongestCall();
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QString helper =
        QCoreApplication::applicationDirPath() + QStringLiteral("/../src/kelvana-film");
    QStringList extraFilms;
    for (const QString& argument : app.arguments().mid(1)) {
        if (argument.startsWith(QStringLiteral("--helper=")))
            helper = argument.mid(9);
        else
            extraFilms << argument;
    }
    QTemporaryDir temp;
    const QString small = temp.filePath("maly.wmv");
    const QString large = temp.filePath("duzy.mp4");
    if (!makeFilm(small, "testsrc=s=480x360:r=15:d=3", {"-c:v", "wmv2"}) ||
        !makeFilm(large, "testsrc=s=1920x1080:r=25:d=3", h264())) {
        std::fprintf(stderr, "ffmpeg could not make the films\n");
        return 1;
    }
    QWidget panel;
    panel.resize(480, 360);
    panel.show();
    ProcessFilmPlayer player(helper);
    player.setDisplay(&panel);
    GapMeter gaps;
    std::printf("%-44s %28s %15s\n", "", "longest call (what)", "longest gap");

    auto playThrough = [&](const QString& path) {
        player.setFileName(path);
        player.open();
        player.play();
        waitFor([&] { return player.isShown() && !player.isPlaying(); });
    };
    gaps.start();
    playThrough(small);
    report("480x360 WMV, helper starting, played", player, gaps);
    gaps.start();
    playThrough(small);
    report("480x360 WMV, helper running, played", player, gaps);
    gaps.start();
    for (int i = 0; i < 20; ++i) {
        player.open();
        player.step();
        player.previous();
        waitFor([&] { return player.isShown() && player.videoWidget()->frameMs() == 0; });
    }
    report("rewind (open, step, previous) x20", player, gaps);
    gaps.start();
    playThrough(large);
    report("1920x1080 H.264, played", player, gaps);
    for (const QString& film : extraFilms) {
        gaps.start();
        playThrough(film);
        report(qPrintable(QFileInfo(film).fileName() + QStringLiteral(", played")), player, gaps);
    }

    gaps.start();
    ::kill(pid_t(player.helperPid()), SIGSTOP);
    player.setFileName(small);
    player.open();
    player.play();
    waitFor([&] { return player.isGivenUp(); });
    runEvents(50);
    report("stopped helper: open, given up after 3 s", player, gaps);

    qputenv("KELVANA_FILM_DELAY_MS", "200");
    gaps.start();
    player.setFileName(large);
    player.open();
    player.play();
    waitFor([&] { return player.isShown() && player.videoWidget()->frameMs() >= 200; });
    player.close();
    player.open();
    waitFor([&] { return player.isShown(); });
    report("crawling helper: play, close, open", player, gaps);
    qunsetenv("KELVANA_FILM_DELAY_MS");

    gaps.start();
    player.close();
    player.setIdleTimeout(100);
    runEvents(1500);
    report("helper ending when idle", player, gaps);

    std::printf("worst: %.2f ms (goal: at most 200 ms)\n", worst);

    // Time as the learner sees it: the first frame after open(), and a whole film played, which
    // the helper paces by the frames' times (never much faster than the film lasts).
    std::printf("\n%-44s %12s %22s\n", "", "first frame", "played (film)");
    bool paced = true;
    for (const char* situation : {"480x360 WMV, helper starting", "480x360 WMV, helper running"}) {
        QElapsedTimer wall;
        wall.start();
        player.setFileName(small);
        player.open();
        waitFor([&] { return player.isShown(); });
        const qint64 firstFrameMs = wall.elapsed();
        wall.start();
        player.play();
        waitFor([&] { return !player.isPlaying(); });
        const qint64 playedMs = wall.elapsed();
        std::printf("%-44s %9lld ms %9lld ms (%lld ms)\n", situation,
                    static_cast<long long>(firstFrameMs), static_cast<long long>(playedMs),
                    static_cast<long long>(player.duration()));
        paced = paced && playedMs >= player.duration() * 3 / 4;
    }
    std::printf("paced: %s (goal: a film plays for at least three quarters of its length)\n",
                paced ? "yes" : "no");
    return worst <= 200 && paced ? 0 : 2;
}
