// The film player against real files and the real multimedia backend. The fixture film.wmv is
// 2 s of 160x120 WMV2 video at 10 frames a second in an ASF file without sound, made with:
//   ffmpeg -f lavfi -i testsrc=size=160x120:rate=10:duration=2 -c:v wmv2 -q:v 8 -an -f asf
//          -fflags +bitexact -flags +bitexact -map_metadata -1 film.wmv
// nie-film.wmv is a text file with a film's name.
#include "platform/errors.h"
#include "platform/fakefilmplayer.h"
#include "platform/qtfilmplayer.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QVideoFrame>
#include <QVideoSink>
#include <QVideoWidget>
#include <QWidget>
#include "support/leakchecks.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

const QString kFilms = QStringLiteral(KELVANA_TEST_DATA "/films");
const QString kFilm = kFilms + QStringLiteral("/film.wmv");
constexpr int kFilmMs = 2000;
constexpr int kEventTimeoutMs = 10000;

class FilmPlayerTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (QWidget* panel : {&panel1, &panel2}) {
            panel->resize(480, 360);
            panel->show();
        }
        panel1.setObjectName("Panel1");
        panel2.setObjectName("Panel2");
        player.setDisplay(&panel1);
    }

    void openFilm() {
        player.setFileName(kFilm);
        player.open();
    }

    QVideoWidget* video() const { return player.videoWidget(); }
    // The frame the display holds now (invalid when nothing was drawn).
    QVideoFrame shownFrame() const { return video()->videoSink()->videoFrame(); }
    bool showsFirstFrame() const {
        const QVideoFrame frame = shownFrame();
        return frame.isValid() && frame.startTime() == 0;
    }

    static bool waitFor(const std::function<bool()>& condition) {
        return QTest::qWaitFor(condition, kEventTimeoutMs);
    }

    // The multimedia backend keeps each video window's drawing buffers referenced from its own
    // (GLib) objects until the process ends.
    LeakChecksPaused backendKeepsItsWindows;
    QWidget panel1;
    QWidget panel2;
    QtFilmPlayer player;
};

TEST_F(FilmPlayerTest, OpenReturnsWithTheFilmLoadedAndItsFirstFrameOnThePanel) {
    player.setFileName(kFilm);
    QElapsedTimer clock;
    clock.start();
    player.open();
    const qint64 openMs = clock.elapsed();
    std::printf("open() of %s took %lld ms\n", qPrintable(kFilm), static_cast<long long>(openMs));

    EXPECT_TRUE(player.isOpen());
    EXPECT_FALSE(player.isPlaying());
    EXPECT_EQ(player.fileName(), kFilm);
    EXPECT_EQ(player.position(), 0);
    EXPECT_NEAR(player.duration(), kFilmMs, 150);
    EXPECT_LT(openMs, QtFilmPlayer::kLoadTimeoutMs);
    // The video fills the panel's client area and shows the first frame.
    EXPECT_EQ(player.display(), &panel1);
    EXPECT_EQ(video()->parentWidget(), &panel1);
    EXPECT_EQ(video()->geometry(), panel1.contentsRect());
    EXPECT_TRUE(video()->isVisible());
    ASSERT_TRUE(waitFor([&] { return showsFirstFrame(); }));
    EXPECT_EQ(shownFrame().size(), QSize(160, 120));
}

TEST_F(FilmPlayerTest, PlayReturnsAtOnceAndTheFilmStopsPlayingByItselfAtItsEnd) {
    openFilm();
    QSignalSpy frames(video()->videoSink(), &QVideoSink::videoFrameChanged);
    QElapsedTimer clock;
    clock.start();
    player.play();
    EXPECT_LT(clock.elapsed(), 500);
    EXPECT_TRUE(player.isPlaying());

    ASSERT_TRUE(waitFor([&] { return !player.isPlaying(); }));
    const qint64 playedMs = clock.elapsed();
    std::printf("the %d ms film played for %lld ms, %lld frames shown\n", kFilmMs,
                static_cast<long long>(playedMs), static_cast<long long>(frames.count()));
    EXPECT_GT(playedMs, kFilmMs * 3 / 4);
    EXPECT_GT(frames.count(), 5);
    EXPECT_TRUE(player.isOpen());
    // Still not playing a while later: the end is where it stays.
    QTest::qWait(300);
    EXPECT_FALSE(player.isPlaying());
}

// Rewinding leaves the film standing at its start with a frame shown, whatever came before.
TEST_F(FilmPlayerTest, PreviousRewindsToAStandingFirstFrame) {
    struct Case {
        const char* name;
        int moves; // seeks of a standing film, previous() included; 0: not timed
        std::function<void(QtFilmPlayer&)> before;
    };
    const Case cases[] = {
        {"after step", 3,
         [](QtFilmPlayer& p) {
             p.step();
             EXPECT_NEAR(p.position(), kFilmMs / 10, 60);
             p.step();
             EXPECT_NEAR(p.position(), 2 * kFilmMs / 10, 60);
         }},
        {"after stepping past the end", 11,
         [](QtFilmPlayer& p) {
             for (int i = 0; i < 12; ++i)
                 p.step();
             EXPECT_NEAR(p.position(), kFilmMs, 60);
             EXPECT_FALSE(p.isPlaying());
         }},
        {"after playing to the end", 0,
         [](QtFilmPlayer& p) {
             p.play();
             ASSERT_TRUE(waitFor([&] { return !p.isPlaying(); }));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        openFilm();
        QElapsedTimer clock;
        clock.start();
        c.before(player);
        player.previous();
        // Moving a standing film does not stall (a stalled move takes some 300 ms).
        if (c.moves > 0) {
            EXPECT_LT(clock.elapsed(), c.moves * 150);
        }
        EXPECT_FALSE(player.isPlaying());
        EXPECT_TRUE(waitFor([&] { return player.position() == 0; }));
        EXPECT_TRUE(waitFor([&] { return showsFirstFrame(); }));
        // Still standing a while later.
        QTest::qWait(300);
        EXPECT_FALSE(player.isPlaying());
        EXPECT_EQ(player.position(), 0);
    }
}

TEST_F(FilmPlayerTest, AFilmThatCannotBeOpenedRaisesAnErrorNamingItsFile) {
    struct Case {
        QString path;
        QString message;
        bool fileOpenError;
    };
    const Case cases[] = {
        {kFilms + "/brak.wmv", "Nie można otworzyć pliku \"" + kFilms + "/brak.wmv\"", true},
        {kFilms + "/nie-film.wmv", "Nie można odtworzyć filmu \"" + kFilms + "/nie-film.wmv\"",
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(qPrintable(c.path));
        openFilm(); // a film already open is closed by the failing open()
        player.setFileName(c.path);
        QElapsedTimer clock;
        clock.start();
        try {
            player.open();
            ADD_FAILURE() << "open() did not fail";
        } catch (const FileOpenError& e) {
            EXPECT_TRUE(c.fileOpenError);
            EXPECT_EQ(e.path(), c.path);
            EXPECT_TRUE(e.message().startsWith(c.message)) << qPrintable(e.message());
        } catch (const KelvanaError& e) {
            EXPECT_FALSE(c.fileOpenError);
            EXPECT_TRUE(e.message().startsWith(c.message)) << qPrintable(e.message());
        }
        std::printf("failing open() of %s took %lld ms\n", qPrintable(c.path),
                    static_cast<long long>(clock.elapsed()));
        EXPECT_FALSE(player.isOpen());
        EXPECT_FALSE(player.isPlaying());
        EXPECT_FALSE(video()->isVisible());
        player.play(); // nothing to play
        EXPECT_FALSE(player.isPlaying());
    }
    // The player is fine for the next film.
    openFilm();
    EXPECT_TRUE(player.isOpen());
}

TEST_F(FilmPlayerTest, CloseStopsAndReleasesTheFile) {
    openFilm();
    player.play();
    ASSERT_TRUE(player.isPlaying());
    player.close();
    EXPECT_FALSE(player.isOpen());
    EXPECT_FALSE(player.isPlaying());
    EXPECT_EQ(player.mediaPlayer(), nullptr);
    EXPECT_FALSE(video()->isVisible());
    player.play(); // nothing to play
    player.step();
    EXPECT_FALSE(player.isPlaying());
    player.close(); // closing twice is harmless
    EXPECT_FALSE(player.isOpen());
}

TEST_F(FilmPlayerTest, TheFilmMovesToAnotherPanelAndFollowsItsSize) {
    openFilm();
    QVideoWidget* first = video();
    player.setDisplay(&panel2);
    EXPECT_EQ(player.display(), &panel2);
    EXPECT_EQ(video()->parentWidget(), &panel2);
    EXPECT_FALSE(first->isVisible());
    EXPECT_TRUE(video()->isVisible());
    EXPECT_TRUE(waitFor([&] { return showsFirstFrame(); })); // the standing film came along
    panel2.resize(320, 240);
    EXPECT_EQ(video()->geometry(), QRect(0, 0, 320, 240));

    player.open();
    ASSERT_TRUE(waitFor([&] { return shownFrame().isValid(); }));
    player.play();
    EXPECT_TRUE(player.isPlaying());
    ASSERT_TRUE(waitFor([&] { return !player.isPlaying(); }));

    // Back on the first panel, its own video widget is used again and gets the frames.
    player.setDisplay(&panel1);
    EXPECT_EQ(video(), first);
    QSignalSpy frames(first->videoSink(), &QVideoSink::videoFrameChanged);
    player.open();
    EXPECT_TRUE(first->isVisible());
    EXPECT_TRUE(waitFor([&] { return !frames.isEmpty() && showsFirstFrame(); }));
}

// open() waits in an event loop, where timers still fire (the exam's clock). A handler that
// closes the player or opens a film meanwhile has the last word, and open() returns quietly.
TEST_F(FilmPlayerTest, AHandlerRunningWhileAFilmLoadsHasTheLastWord) {
    struct Case {
        const char* name;
        std::function<void()> handler;
        bool open;
    };
    const Case cases[] = {
        {"close", [&] { player.close(); }, false},
        {"open", [&] { player.open(); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        player.close();
        player.setFileName(kFilm);
        bool ran = false;
        QTimer::singleShot(0, [&] {
            ran = true;
            c.handler();
        });
        QElapsedTimer clock;
        clock.start();
        EXPECT_NO_THROW(player.open());
        EXPECT_LT(clock.elapsed(), QtFilmPlayer::kLoadTimeoutMs / 2); // not left waiting
        EXPECT_TRUE(ran);
        EXPECT_EQ(player.isOpen(), c.open);
        player.play();
        EXPECT_EQ(player.isPlaying(), c.open);
    }
}

// The double the page tests use: calls in order, a film that plays until the test ends it, and
// one failing open().
TEST(FakeFilmPlayerTest, RecordsCallsAndFailsTheOpenItIsToldTo) {
    QWidget panel;
    panel.setObjectName("Panel2");
    FakeFilmPlayer player;
    player.setFileName("/x/a.wmv");
    player.setDisplay(&panel);
    player.open();
    player.play();
    EXPECT_TRUE(player.isOpen());
    EXPECT_TRUE(player.isPlaying());
    player.setPlaying(false);
    EXPECT_FALSE(player.isPlaying());
    player.step();
    player.previous();
    player.close();
    EXPECT_FALSE(player.isOpen());
    EXPECT_EQ(player.calls(), (QStringList{"setFileName:/x/a.wmv", "setDisplay:Panel2", "open",
                                           "play", "step", "previous", "close"}));
    EXPECT_EQ(player.fileName(), "/x/a.wmv");
    EXPECT_EQ(player.display(), &panel);

    player.clearCalls();
    player.failNextOpen("Nie można odtworzyć filmu \"/x/a.wmv\".");
    try {
        player.open();
        ADD_FAILURE() << "open() did not fail";
    } catch (const KelvanaError& e) {
        EXPECT_EQ(e.message(), "Nie można odtworzyć filmu \"/x/a.wmv\".");
    }
    EXPECT_FALSE(player.isOpen());
    player.open(); // only the next open() fails
    EXPECT_TRUE(player.isOpen());
    EXPECT_EQ(player.calls(), (QStringList{"open", "open"}));
}

} // namespace
