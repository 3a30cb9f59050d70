// The film player over the kelvana-film helper process, against real files and the real helper.
// The fixture film.wmv is 2 s of 160x120 WMV2 video at 10 frames a second without sound;
// nie-film.wmv is a text file with a film's name. The sample films of
// the bank are 480x360 at 15 frames a second.
#include "app/mainwindow.h"
#include "app/startup.h"
#include "platform/errors.h"
#include "platform/processfilmplayer.h"
#include "support/shellfixture.h"

#include "support/leakchecks.h"
#include <QAbstractButton>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <csignal>
#include <functional>
#include <sys/types.h>

namespace {

const QString kHelper = QStringLiteral(KELVANA_FILM_HELPER);
const QString kFilms = QStringLiteral(KELVANA_TEST_DATA "/films");
const QString kFilm = kFilms + QStringLiteral("/film.wmv");
const QString kBankFilm = QStringLiteral(KELVANA_SAMPLE_DATA "/obrazki_kelvac/filmy/film1.wmv");
constexpr int kFilmMs = 2000;
constexpr int kEventTimeoutMs = 10000;

// Runs the event loop until the condition holds (looked at every few milliseconds) or the
// time is up. Unlike QTest::qWaitFor it does not sleep between rounds of events, so frames
// keep coming at their pace meanwhile.
bool waitFor(const std::function<bool()>& condition, int timeoutMs = kEventTimeoutMs) {
    if (condition())
        return true;
    QEventLoop loop;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (condition())
            loop.quit();
    });
    poll.start(5);
    QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
    loop.exec();
    return condition();
}

// Runs the event loop for a while, for what must not happen meanwhile.
void runEvents(int ms) {
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// A value from /proc/<pid>/status in KiB ("VmRSS", "VmHWM"); -1 when the process is gone.
long statusKiB(qint64 pid, const char* field) {
    QFile status(pid ? QStringLiteral("/proc/%1/status").arg(pid)
                     : QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray prefix = QByteArray(field) + ':';
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith(prefix))
            return line.mid(prefix.size()).trimmed().split(' ').first().toLong();
    }
    return -1;
}

bool processExists(qint64 pid) {
    return QFileInfo::exists(QStringLiteral("/proc/%1").arg(pid));
}

// Whether the process has ended (a zombie not yet reaped counts as ended).
bool processGone(qint64 pid) {
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return true;
    const QByteArray text = stat.readAll();
    return text.mid(text.lastIndexOf(')') + 2, 1) == "Z";
}

// Whether the process holds the file open.
bool holdsFile(qint64 pid, const QString& path) {
    const QString target = QFileInfo(path).canonicalFilePath();
    const QDir fds(QStringLiteral("/proc/%1/fd").arg(pid));
    for (const QFileInfo& fd : fds.entryInfoList(QDir::Files | QDir::System)) {
        if (fd.symLinkTarget() == target)
            return true;
    }
    return false;
}

// A short WAV file: a media file FFmpeg opens, with sound and no picture.
void writeSoundFile(const QString& path) {
    const quint32 samples = 8000;
    QByteArray wav;
    auto put32 = [&wav](quint32 v) {
        for (int i = 0; i < 4; ++i)
            wav += char((v >> (8 * i)) & 0xff);
    };
    auto put16 = [&wav](quint16 v) {
        wav += char(v & 0xff);
        wav += char(v >> 8);
    };
    wav += "RIFF";
    put32(36 + samples * 2);
    wav += "WAVEfmt ";
    put32(16);
    put16(1);     // PCM
    put16(1);     // mono
    put32(8000);  // samples a second
    put32(16000); // bytes a second
    put16(2);
    put16(16);
    wav += "data";
    put32(samples * 2);
    wav += QByteArray(samples * 2, '\0');
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(wav);
}

class ProcessFilmPlayerTest : public ::testing::Test {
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

    void openFilm(const QString& path = kFilm) {
        player.setFileName(path);
        player.open();
    }

    FilmView* video() const { return player.videoWidget(); }
    bool showsFirstFrame() const {
        return video() && !video()->frame().isNull() && video()->frameMs() == 0;
    }

    QWidget panel1;
    QWidget panel2;
    ProcessFilmPlayer player{kHelper};
};

TEST_F(ProcessFilmPlayerTest, OpenReturnsWithTheFilmLoadedAndItsFirstFrameOnThePanel) {
    ASSERT_EQ(player.helperPid(), 0); // the helper starts with the first film
    QElapsedTimer clock;
    for (const char* round : {"with the helper starting", "with the helper running"}) {
        SCOPED_TRACE(round);
        player.setFileName(kFilm);
        clock.start();
        player.open();
        const qint64 openMs = clock.elapsed();
        std::printf("open() %s took %lld ms\n", round, static_cast<long long>(openMs));
        EXPECT_LT(openMs, ProcessFilmPlayer::kLoadTimeoutMs);

        EXPECT_NE(player.helperPid(), 0);
        EXPECT_TRUE(player.isOpen());
        EXPECT_FALSE(player.isPlaying());
        EXPECT_EQ(player.fileName(), kFilm);
        EXPECT_EQ(player.position(), 0);
        EXPECT_NEAR(player.duration(), kFilmMs, 150);
        // The picture fills the panel's client area and shows the first frame already.
        EXPECT_EQ(player.display(), &panel1);
        ASSERT_NE(video(), nullptr);
        EXPECT_EQ(video()->parentWidget(), &panel1);
        EXPECT_EQ(video()->objectName(), "filmVideo");
        EXPECT_TRUE(video()->testAttribute(Qt::WA_TransparentForMouseEvents));
        EXPECT_EQ(video()->geometry(), panel1.contentsRect());
        EXPECT_TRUE(video()->isVisible());
        EXPECT_TRUE(showsFirstFrame());
        EXPECT_EQ(video()->frame().size(), QSize(160, 120));
    }
}

// The frame is really drawn: the panel shows the film's picture, stretched over all of it.
TEST_F(ProcessFilmPlayerTest, TheFrameIsPaintedOverTheWholePanel) {
    panel1.resize(320, 200); // not the film's shape: the picture is stretched, not boxed
    openFilm(kBankFilm);
    ASSERT_EQ(video()->frame().size(), QSize(480, 360));
    const QImage shown = panel1.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage expected =
        video()->frame().scaled(shown.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const QRgb background = panel1.palette().color(QPalette::Window).rgb();
    qint64 backgroundPixels = 0;
    qint64 farPixels = 0;
    for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x) {
            const QRgb a = shown.pixel(x, y);
            const QRgb b = expected.pixel(x, y);
            backgroundPixels += a == background;
            const int distance =
                qAbs(qRed(a) - qRed(b)) + qAbs(qGreen(a) - qGreen(b)) + qAbs(qBlue(a) - qBlue(b));
            farPixels += distance > 60;
        }
    }
    const qint64 all = qint64(shown.width()) * shown.height();
    EXPECT_LT(backgroundPixels, all / 20);
    EXPECT_LT(farPixels, all / 50); // scaled a little differently at most
}

TEST_F(ProcessFilmPlayerTest, PlayReturnsAtOnceAndTheFilmStopsPlayingByItselfAtItsEnd) {
    openFilm();
    QSignalSpy frames(video(), &FilmView::frameChanged);
    QElapsedTimer clock;
    clock.start();
    player.play();
    EXPECT_LT(clock.elapsed(), 100);
    EXPECT_TRUE(player.isPlaying());

    ASSERT_TRUE(waitFor([&] { return !player.isPlaying(); }));
    const qint64 playedMs = clock.elapsed();
    std::printf("the %d ms film played for %lld ms, %lld frames shown\n", kFilmMs,
                static_cast<long long>(playedMs), static_cast<long long>(frames.count()));
    // Paced by the frames' times: the last of the 20 frames starts at 1.9 s.
    EXPECT_GT(playedMs, kFilmMs * 3 / 4);
    EXPECT_LT(playedMs, kFilmMs * 2);
    EXPECT_GE(frames.count(), 15);
    EXPECT_TRUE(player.isOpen());
    EXPECT_EQ(video()->frameMs(), 1900);
    // Still not playing a while later: the end is where it stays.
    runEvents(300);
    EXPECT_FALSE(player.isPlaying());

    // Played again, it starts from the beginning.
    frames.clear();
    player.play();
    EXPECT_TRUE(player.isPlaying());
    ASSERT_TRUE(waitFor([&] { return !frames.isEmpty(); }));
    EXPECT_LT(frames.first().first().toLongLong(), 300);
}

// Rewinding leaves the film standing at its start with its first frame shown, whatever came
// before.
TEST_F(ProcessFilmPlayerTest, PreviousRewindsToAStandingFirstFrame) {
    struct Case {
        const char* name;
        std::function<void()> before;
    };
    const Case cases[] = {
        {"after step",
         [&] {
             player.step();
             EXPECT_EQ(player.position(), kFilmMs / 10);
             EXPECT_EQ(video()->frameMs(), kFilmMs / 10);
             player.step();
             EXPECT_EQ(player.position(), 2 * kFilmMs / 10);
             EXPECT_EQ(video()->frameMs(), 2 * kFilmMs / 10);
         }},
        {"after stepping past the end",
         [&] {
             for (int i = 0; i < 12; ++i)
                 player.step();
             EXPECT_EQ(player.position(), kFilmMs);
             EXPECT_EQ(video()->frameMs(), 1900); // the last frame
             EXPECT_FALSE(player.isPlaying());
         }},
        {"after playing to the end",
         [&] {
             player.play();
             ASSERT_TRUE(waitFor([&] { return !player.isPlaying(); }));
         }},
        {"while playing",
         [&] {
             player.play();
             ASSERT_TRUE(waitFor([&] { return video()->frameMs() >= 500; }));
             player.close(); // stopped first, then opened again standing
             openFilm();
             player.step();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        openFilm();
        c.before();
        QElapsedTimer clock;
        clock.start();
        player.previous();
        EXPECT_LT(clock.elapsed(), 300); // the frame is there at once, no stall
        EXPECT_FALSE(player.isPlaying());
        EXPECT_EQ(player.position(), 0);
        EXPECT_TRUE(showsFirstFrame());
        // Still standing a while later.
        runEvents(300);
        EXPECT_FALSE(player.isPlaying());
        EXPECT_EQ(player.position(), 0);
        EXPECT_TRUE(showsFirstFrame());
    }
}

TEST_F(ProcessFilmPlayerTest, AFilmThatCannotBeOpenedRaisesAnErrorNamingItsFile) {
    QTemporaryDir temp;
    ASSERT_TRUE(temp.isValid());
    const QString sound = temp.filePath("dzwiek.wmv");
    writeSoundFile(sound);
    const QString empty = temp.filePath("pusty.wmv");
    QFile(empty).open(QIODevice::WriteOnly);

    struct Case {
        QString path;
        QString message; // the start of it
        bool fileOpenError;
    };
    const QString cannotPlay = QStringLiteral("Nie można odtworzyć filmu \"%1\". %2");
    const QString notAFilm = QStringLiteral("Plik nie jest filmem w obsługiwanym formacie.");
    const Case cases[] = {
        {kFilms + "/brak.wmv", "Nie można otworzyć pliku \"" + kFilms + "/brak.wmv\"", true},
        {kFilms, "Nie można otworzyć pliku \"" + kFilms + "\"", true},
        {kFilms + "/nie-film.wmv", cannotPlay.arg(kFilms + "/nie-film.wmv", notAFilm), false},
        {empty, cannotPlay.arg(empty, notAFilm), false},
        {sound, cannotPlay.arg(sound, "Plik nie zawiera obrazu."), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(qPrintable(c.path));
        openFilm(); // a film already open is closed by the failing open()
        const qint64 helper = player.helperPid();
        player.setFileName(c.path);
        try {
            player.open();
            ADD_FAILURE() << "open() did not fail";
        } catch (const FileOpenError& e) {
            EXPECT_TRUE(c.fileOpenError);
            EXPECT_EQ(e.path(), c.path);
            EXPECT_TRUE(e.message().startsWith(c.message)) << qPrintable(e.message());
        } catch (const KelvanaError& e) {
            EXPECT_FALSE(c.fileOpenError);
            EXPECT_EQ(e.message(), c.message);
        }
        EXPECT_FALSE(player.isOpen());
        EXPECT_FALSE(player.isPlaying());
        EXPECT_FALSE(video()->isVisible());
        player.play(); // nothing to play
        EXPECT_FALSE(player.isPlaying());
        EXPECT_EQ(player.helperPid(), helper); // the helper lives on
    }
    // The player is fine for the next film.
    openFilm();
    EXPECT_TRUE(player.isOpen());
}

// A damaged film either fails to open with the usual error or plays as well as it can; the
// helper never dies of it.
TEST_F(ProcessFilmPlayerTest, ADamagedFilmNeverEndsTheHelper) {
    QTemporaryDir temp;
    ASSERT_TRUE(temp.isValid());
    QFile source(kFilm);
    ASSERT_TRUE(source.open(QIODevice::ReadOnly));
    const QByteArray film = source.readAll();
    struct Case {
        const char* name;
        std::function<QByteArray()> damage;
    };
    // Bytes past the file's header overwritten, the same ones each run.
    auto scribbled = [&film](int count) {
        QByteArray bytes = film;
        quint32 state = 12345;
        for (int i = 0; i < count; ++i) {
            state = state * 1103515245u + 12345u;
            bytes[1000 + qsizetype(state >> 8) % (bytes.size() - 1000)] = char(state >> 24);
        }
        return bytes;
    };
    const Case cases[] = {
        {"cut in half", [&] { return film.left(film.size() / 2); }},
        {"only its header", [&] { return film.left(600); }},
        {"a few bytes wrong", [&] { return scribbled(40); }},
        {"many bytes wrong", [&] { return scribbled(400); }},
    };
    openFilm();
    const qint64 helper = player.helperPid();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = temp.filePath(QString::fromLatin1(c.name) + ".wmv");
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(c.damage());
        file.close();
        player.setFileName(path);
        try {
            player.open();
            player.step();
            player.previous();
            player.play();
            EXPECT_TRUE(waitFor([&] { return !player.isPlaying(); }));
        } catch (const KelvanaError& e) {
            EXPECT_TRUE(e.message().startsWith("Nie można odtworzyć filmu \"" + path + "\". "))
                << qPrintable(e.message());
        }
        EXPECT_EQ(player.helperPid(), helper);
    }
}

TEST_F(ProcessFilmPlayerTest, AHelperThatCannotStartFailsTheOpen) {
    ProcessFilmPlayer broken(kFilms + "/brak-programu");
    broken.setFileName(kFilm);
    try {
        broken.open();
        ADD_FAILURE() << "open() did not fail";
    } catch (const KelvanaError& e) {
        EXPECT_EQ(e.message(),
                  "Nie można odtworzyć filmu \"" + kFilm + "\". Błąd odtwarzacza filmów.");
    }
    EXPECT_FALSE(broken.isOpen());
}

TEST_F(ProcessFilmPlayerTest, CloseStopsAndReleasesTheFile) {
    openFilm();
    const qint64 helper = player.helperPid();
    ASSERT_TRUE(holdsFile(helper, kFilm));
    player.play();
    ASSERT_TRUE(player.isPlaying());
    player.close();
    EXPECT_FALSE(player.isOpen());
    EXPECT_FALSE(player.isPlaying());
    EXPECT_FALSE(video()->isVisible());
    EXPECT_TRUE(waitFor([&] { return !holdsFile(helper, kFilm); }));
    QSignalSpy frames(video(), &FilmView::frameChanged);
    player.play(); // nothing to play
    player.step();
    player.previous();
    EXPECT_FALSE(player.isPlaying());
    runEvents(200);
    EXPECT_TRUE(frames.isEmpty()); // no frame of the closed film comes late
    player.close();                // closing twice is harmless
    EXPECT_FALSE(player.isOpen());
}

TEST_F(ProcessFilmPlayerTest, TheFilmMovesToAnotherPanelAndFollowsItsSize) {
    openFilm();
    player.step();
    FilmView* first = video();
    player.setDisplay(&panel2);
    EXPECT_EQ(player.display(), &panel2);
    ASSERT_NE(video(), first);
    EXPECT_EQ(video()->parentWidget(), &panel2);
    EXPECT_FALSE(first->isVisible());
    EXPECT_TRUE(video()->isVisible());
    EXPECT_EQ(video()->frameMs(), kFilmMs / 10); // the standing film came along
    panel2.resize(320, 240);
    EXPECT_EQ(video()->geometry(), QRect(0, 0, 320, 240));

    player.play();
    EXPECT_TRUE(player.isPlaying());
    ASSERT_TRUE(waitFor([&] { return !player.isPlaying(); }));

    // Back on the first panel, its own view is used again and gets the frames.
    player.setDisplay(&panel1);
    EXPECT_EQ(video(), first);
    QSignalSpy frames(first, &FilmView::frameChanged);
    player.open();
    EXPECT_TRUE(first->isVisible());
    EXPECT_FALSE(frames.isEmpty());
    EXPECT_TRUE(showsFirstFrame());
}

// open() waits in an event loop, where timers still fire (the exam's clock). A handler that
// closes the player or opens a film meanwhile has the last word, and open() returns quietly.
// Opening and moving a film wait for the helper without running the event loop: a timer whose
// handler opens a film (as the examination's question timer does) is never entered again, and
// no other handler runs, until that handler has finished.
TEST_F(ProcessFilmPlayerTest, NoHandlerRunsInsideTheOneThatOpensOrMovesAFilm) {
    player.setFileName(kFilm);
    bool inside = false;
    int nested = 0;
    int ticks = 0;
    int otherTicks = 0;
    QTimer opener;
    opener.setInterval(1);
    QObject::connect(&opener, &QTimer::timeout, [&] {
        nested += inside;
        inside = true;
        if (++ticks == 1) {
            player.open();
            player.step();
            player.step();
            player.previous();
        }
        inside = false;
    });
    QTimer other;
    other.setInterval(0);
    QObject::connect(&other, &QTimer::timeout, [&] {
        nested += inside;
        ++otherTicks;
    });
    opener.start();
    other.start();
    ASSERT_TRUE(waitFor([&] { return ticks >= 3 && otherTicks >= 3; }));
    EXPECT_EQ(nested, 0);
    EXPECT_TRUE(player.isOpen());
    EXPECT_TRUE(showsFirstFrame());
}

// A helper that dies takes its film with it, never the program; the next film gets a new one.
TEST_F(ProcessFilmPlayerTest, AKilledHelperClosesTheFilmAndTheNextOpenStartsANewOne) {
    for (const bool playing : {false, true}) {
        SCOPED_TRACE(playing ? "playing" : "standing");
        openFilm();
        if (playing)
            player.play();
        const qint64 helper = player.helperPid();
        QSignalSpy ended(&player, &ProcessFilmPlayer::helperEnded);
        ASSERT_EQ(::kill(pid_t(helper), SIGKILL), 0);
        // Gone before the player hears of it: a command sent now goes to a closed pipe.
        for (int i = 0; i < 200 && !processGone(helper); ++i)
            QThread::msleep(5);
        player.step();
        ASSERT_TRUE(waitFor([&] { return !ended.isEmpty(); }));
        EXPECT_EQ(player.helperPid(), 0);
        EXPECT_FALSE(player.isOpen());
        EXPECT_FALSE(player.isPlaying());
        EXPECT_FALSE(video()->isVisible());
        player.play(); // nothing to play
        player.step();
        EXPECT_FALSE(player.isPlaying());

        openFilm();
        EXPECT_TRUE(player.isOpen());
        EXPECT_NE(player.helperPid(), helper);
        EXPECT_TRUE(showsFirstFrame());
        player.close();
    }
}

// With no film open for a while the helper ends, giving its memory back; a later film starts
// a new one.
TEST_F(ProcessFilmPlayerTest, TheHelperEndsWhenIdleAndStartsAgainForTheNextFilm) {
    player.setIdleTimeout(300);
    openFilm();
    const qint64 helper = player.helperPid();
    QSignalSpy ended(&player, &ProcessFilmPlayer::helperEnded);
    runEvents(600); // an open film keeps it, however long
    EXPECT_TRUE(ended.isEmpty());

    player.close();
    QElapsedTimer clock;
    clock.start();
    ASSERT_TRUE(waitFor([&] { return !ended.isEmpty(); }));
    EXPECT_GE(clock.elapsed(), 250);
    EXPECT_EQ(player.helperPid(), 0);
    EXPECT_FALSE(processExists(helper));

    QSignalSpy started(&player, &ProcessFilmPlayer::helperStarted);
    openFilm();
    EXPECT_EQ(started.count(), 1);
    EXPECT_TRUE(player.isOpen());
    EXPECT_TRUE(showsFirstFrame());
}

// Not a check of behaviour: what a film costs, in memory and time, on both sides.
TEST_F(ProcessFilmPlayerTest, MemoryAndTimeOfAFilm) {
    runEvents(50);
    const long before = statusKiB(0, "VmRSS");
    QElapsedTimer clock;
    clock.start();
    openFilm(kBankFilm);
    const qint64 coldMs = clock.elapsed();
    const qint64 helper = player.helperPid();
    QElapsedTimer playClock;
    playClock.start();
    player.play();
    long helperPeak = 0;
    QTimer sample;
    QObject::connect(&sample, &QTimer::timeout,
                     [&] { helperPeak = std::max(helperPeak, statusKiB(helper, "VmHWM")); });
    sample.start(50);
    ASSERT_TRUE(waitFor([&] { return !player.isPlaying(); }));
    const qint64 playedMs = playClock.elapsed();
    sample.stop();
    player.close();
    runEvents(50);
    const long after = statusKiB(0, "VmRSS");
    clock.start();
    openFilm(kBankFilm);
    const qint64 warmMs = clock.elapsed();
    std::printf("open() of %s: %lld ms starting the helper, %lld ms with it running\n",
                qPrintable(kBankFilm), static_cast<long long>(coldMs),
                static_cast<long long>(warmMs));
    std::printf("the %lld ms film played for %lld ms; helper peak RSS (VmHWM): %ld KiB\n",
                static_cast<long long>(player.duration()), static_cast<long long>(playedMs),
                helperPeak);
    std::printf("test process RSS: %ld KiB before the first film, %ld KiB after (+%ld KiB)\n",
                before, after, after - before);
    EXPECT_GT(helperPeak, 0);
#if !KELVANA_LEAK_CHECKS
    EXPECT_LT(after - before, 20 * 1024);
#endif
}

} // namespace

namespace {

// The whole way from the learning page to the helper: the stored question is a film of the
// bank, and choosing the category plays it on Panel1.
TEST(FilmOnThePage, TheLearningPagePlaysABankFilmThroughTheHelper) {
    ShellFixture f;
    ASSERT_TRUE(QDir().mkpath(f.program.file(QStringLiteral("obrazki_kelvac/filmy"))));
    ASSERT_TRUE(
        QFile::copy(kBankFilm, f.program.file(QStringLiteral("obrazki_kelvac/filmy/f.wmv"))));
    f.setBankLine(QStringLiteral("0wx.dll"), 1, QStringLiteral("\"Film 1\",\"T\",\"f.wmv\",\"3\""));
    ProcessFilmPlayer player{QStringLiteral(KELVANA_FILM_HELPER)};
    std::unique_ptr<MainWindow> built;
    showSplashThen(f.clock, [&] {
        built = std::make_unique<MainWindow>(Services{f.clock, f.dialogs, f.userStore, player, f.random});
    });
    f.clock.advance(1000);
    MainWindow& window = *built;
    window.resize(1366, 768);
    window.show();
    QTest::mouseClick(window.findChild<QAbstractButton*>(QStringLiteral("AdvSmoothButton26")),
                      Qt::LeftButton);

    EXPECT_TRUE(f.dialogs.shown().isEmpty());
    auto* panel = window.findChild<QWidget*>(QStringLiteral("Panel1"));
    ASSERT_TRUE(panel);
    EXPECT_TRUE(panel->isVisible());
    EXPECT_TRUE(player.isOpen());
    ASSERT_TRUE(player.videoWidget());
    EXPECT_EQ(player.videoWidget()->parentWidget(), panel);
    EXPECT_EQ(player.videoWidget()->frame().size(), QSize(480, 360));
    // The frame covers the panel: its centre is not the panel's black.
    const QImage shown = panel->grab().toImage();
    EXPECT_NE(shown.pixelColor(shown.width() / 2, shown.height() / 2), QColor(Qt::black));
    window.close();
}

} // namespace
