// SPDX-License-Identifier: GPL-3.0-or-later
// The film player over the kelvana-film helper process, against real files and the real helper,
// and against a helper that is stopped, crawls, dies or talks nonsense.
// The fixture film.wmv is 2 s of 160x120 WMV2 video at 10 frames a second without sound;
// nie-film.wmv is a text file with a film's name. The sample films of
// the bank are 480x360 at 15 frames a second; other shapes and kinds are made by ffmpeg.
// No call into the player waits for the helper: what it answers comes through the event loop,
// and the tests run the loop until it has (counting frames and events, never timing them).
#include "app/mainwindow.h"
#include "app/startup.h"
#include "platform/errors.h"
#include "platform/processfilmplayer.h"
#include "platform/widgets/answergauge.h"
#include "platform/widgets/picturebutton.h"
#include "support/films.h"
#include "support/hostilepictures.h"
#include "support/shellfixture.h"

#include "support/leakchecks.h"
#include <QAbstractButton>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPlainTextEdit>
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
constexpr int kEventTimeoutMs = 30000;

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

// What the film panel says over the film (empty while it shows one).
QString panelStatus(QWidget* panel) {
    auto* view = panel->findChild<FilmView*>(QStringLiteral("filmVideo"));
    if (!view || !view->isVisibleTo(panel))
        return {};
    return view->status();
}

// Stops and continues a process, and continues it in the end whatever the test did.
class Stopped {
public:
    explicit Stopped(qint64 pid) : pid_(pid) { ::kill(pid_t(pid_), SIGSTOP); }
    ~Stopped() { ::kill(pid_t(pid_), SIGCONT); }
    Stopped(const Stopped&) = delete;
    Stopped& operator=(const Stopped&) = delete;

private:
    qint64 pid_;
};

// The distance of two colours, summed over red, green and blue.
int distance(QRgb a, QRgb b) {
    return qAbs(qRed(a) - qRed(b)) + qAbs(qGreen(a) - qGreen(b)) + qAbs(qBlue(a) - qBlue(b));
}

class ProcessFilmPlayerTest : public ::testing::Test {
protected:
    void SetUp() override {
        qRegisterMetaType<QWidget*>(); // for the spies on failed()
        for (QWidget* panel : {&panel1, &panel2}) {
            panel->resize(480, 360);
            panel->show();
        }
        panel1.setObjectName("Panel1");
        panel2.setObjectName("Panel2");
        player.setDisplay(&panel1);
    }

    // Opens the film and runs the events until its first frame is on the panel.
    void openFilm(const QString& path = kFilm) {
        player.setFileName(path);
        player.open();
        ASSERT_TRUE(waitFor([&] { return player.isShown(); })) << qPrintable(path);
    }
    // Runs the events until the frame the last move asked for is shown.
    bool settled() {
        return waitFor([&] { return video() && video()->frameMs() == expectedMs(); });
    }
    qint64 expectedMs() const {
        // A move past the end shows the last frame.
        return std::min<qint64>(player.position(), 1900);
    }

    FilmView* video() const { return player.videoWidget(); }
    bool showsFirstFrame() const {
        return video() && !video()->frame().isNull() && video()->frameMs() == 0;
    }

    QWidget panel1;
    QWidget panel2;
    ProcessFilmPlayer player{kHelper};
};

TEST_F(ProcessFilmPlayerTest, OpenReturnsBeforeTheFilmHasLoadedAndItsFirstFrameFollows) {
    ASSERT_EQ(player.helperPid(), 0); // the helper starts with the first film
    for (const char* round : {"with the helper starting", "with the helper running"}) {
        SCOPED_TRACE(round);
        player.setFileName(kFilm);
        player.open();
        // Nothing of the helper's has been read yet: open() did not wait for it.
        EXPECT_FALSE(player.isShown());
        EXPECT_TRUE(player.isOpen());
        EXPECT_NE(player.helperPid(), 0);
        ASSERT_TRUE(waitFor([&] { return player.isShown(); }));

        EXPECT_TRUE(player.isOpen());
        EXPECT_FALSE(player.isPlaying());
        EXPECT_EQ(player.fileName(), kFilm);
        EXPECT_EQ(player.position(), 0);
        EXPECT_NEAR(player.duration(), kFilmMs, 150);
        // The picture fills the panel's client area and shows the first frame.
        EXPECT_EQ(player.display(), &panel1);
        ASSERT_NE(video(), nullptr);
        EXPECT_EQ(video()->parentWidget(), &panel1);
        EXPECT_EQ(video()->objectName(), "filmVideo");
        EXPECT_TRUE(video()->testAttribute(Qt::WA_TransparentForMouseEvents));
        EXPECT_EQ(video()->geometry(), panel1.contentsRect());
        EXPECT_TRUE(video()->isVisible());
        EXPECT_TRUE(showsFirstFrame());
        EXPECT_EQ(video()->frame().size(), QSize(160, 120));
        EXPECT_EQ(panelStatus(&panel1), "");
    }
}

// The film keeps its shape in the panel: one of the panel's shape fills it, another is centred
// between bars of the fitted pictures' grey. Read from the pixels painted.
TEST_F(ProcessFilmPlayerTest, AFilmKeepsItsShapeInThePanel) {
    QTemporaryDir temp;
    ASSERT_TRUE(temp.isValid());
    const QString wide = temp.filePath("szeroki.mp4");
    const QString anamorphic = temp.filePath("anamorficzny.wmv");
    ASSERT_TRUE(makeFilm(wide, "testsrc=s=320x180:r=10:d=1", h264()));
    // 360x288 pixels meant to be seen at 16:9, in a .wmv name.
    ASSERT_TRUE(makeFilm(anamorphic, "testsrc=s=360x288:r=10:d=1",
                         QStringList{"-vf", "setsar=64/45"} + h264()));
    const struct {
        const char* name;
        QString path;
        QSize panel;
        QRect picture; // where the film is drawn in the panel
    } cases[] = {
        {"4:3 in 4:3", kBankFilm, {480, 360}, {0, 0, 480, 360}},
        {"16:9 in 4:3", wide, {480, 360}, {0, 45, 480, 270}},
        {"16:9 of wide pixels in 4:3", anamorphic, {480, 360}, {0, 45, 480, 270}},
        {"4:3 in a wider panel", kBankFilm, {320, 200}, {27, 0, 266, 200}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        panel1.resize(c.panel);
        openFilm(c.path);
        EXPECT_EQ(video()->pictureRect(), c.picture);
        const QImage shown = panel1.grab().toImage().convertToFormat(QImage::Format_RGB32);
        ASSERT_EQ(shown.size(), c.panel);
        const QImage expected = video()->frame().scaled(c.picture.size(), Qt::IgnoreAspectRatio,
                                                        Qt::SmoothTransformation);
        qint64 barPixels = 0, badBarPixels = 0, picturePixels = 0, farPixels = 0;
        for (int y = 0; y < shown.height(); ++y) {
            for (int x = 0; x < shown.width(); ++x) {
                const QRgb a = shown.pixel(x, y);
                if (!c.picture.contains(x, y)) {
                    ++barPixels;
                    badBarPixels += a != FilmView::kBars.rgb();
                    continue;
                }
                ++picturePixels;
                // The edge pixels of the picture blend with the bars; they are left out.
                const QPoint inside(x - c.picture.x(), y - c.picture.y());
                if (inside.x() == 0 || inside.y() == 0 || inside.x() == c.picture.width() - 1 ||
                    inside.y() == c.picture.height() - 1)
                    continue;
                farPixels += distance(a, expected.pixel(inside)) > 60;
            }
        }
        EXPECT_EQ(barPixels, qint64(c.panel.width()) * c.panel.height() -
                                 qint64(c.picture.width()) * c.picture.height());
        EXPECT_EQ(badBarPixels, 0);
        EXPECT_LT(farPixels, picturePixels / 50); // scaled a little differently at most
        player.close();
    }
}

// Films of the catalogue's other kind play as the bank's own do: H.264 in MP4, also under a
// .wmv name (the helper goes by the content).
TEST_F(ProcessFilmPlayerTest, Mp4FilmsPlayAsWmvFilmsDo) {
    QTemporaryDir temp;
    ASSERT_TRUE(temp.isValid());
    const QString mp4 = temp.filePath("film.mp4");
    const QString named = temp.filePath("mp4.wmv");
    for (const QString& path : {mp4, named})
        ASSERT_TRUE(makeFilm(path, "testsrc=s=320x240:r=10:d=1", h264()));
    for (const QString& path : {kFilm, mp4, named}) {
        SCOPED_TRACE(qPrintable(path));
        QSignalSpy failed(&player, &FilmPlayer::failed);
        openFilm(path);
        QSignalSpy frames(video(), &FilmView::frameChanged);
        player.play();
        ASSERT_TRUE(waitFor([&] { return !player.isPlaying(); }));
        EXPECT_GE(frames.count(), 8);
        EXPECT_GE(video()->frameMs(), 800);
        EXPECT_TRUE(failed.isEmpty());
        EXPECT_TRUE(player.isShown());
        player.close();
    }
}

TEST_F(ProcessFilmPlayerTest, PlayReturnsAtOnceAndTheFilmStopsPlayingByItselfAtItsEnd) {
    openFilm();
    QSignalSpy frames(video(), &FilmView::frameChanged);
    player.play();
    EXPECT_TRUE(player.isPlaying());
    EXPECT_TRUE(frames.isEmpty()); // the frames come through the event loop

    ASSERT_TRUE(waitFor([&] { return !player.isPlaying(); }));
    // The frames one after another in the film's order (how fast they come in real time, paced
    // by their times, is measured in bench/filmplayer_bench); the last of the 20 starts at 1.9 s.
    EXPECT_GE(frames.count(), 15);
    for (int i = 1; i < frames.count(); ++i)
        EXPECT_LT(frames[i - 1].first().toLongLong(), frames[i].first().toLongLong()) << i;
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

// Asked for before the film has loaded, play, step and previous are done in order once it has.
TEST_F(ProcessFilmPlayerTest, MovesAskedForWhileTheFilmLoadsAreDoneInOrder) {
    player.setFileName(kFilm);
    player.open();
    player.step();
    player.step();
    EXPECT_FALSE(player.isPlaying());
    player.play();
    EXPECT_TRUE(player.isPlaying()); // a film asked to play counts as playing while it loads
    ASSERT_TRUE(waitFor([&] { return !player.isPlaying(); }));
    EXPECT_EQ(video()->frameMs(), 1900);

    // As the rewind does: open, step, back to the start, standing.
    player.open();
    player.step();
    player.previous();
    ASSERT_TRUE(waitFor([&] { return player.isShown(); }));
    EXPECT_TRUE(settled());
    EXPECT_EQ(player.position(), 0);
    EXPECT_TRUE(showsFirstFrame());
    EXPECT_FALSE(player.isPlaying());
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
             EXPECT_TRUE(settled());
             EXPECT_EQ(video()->frameMs(), kFilmMs / 10);
             player.step();
             EXPECT_EQ(player.position(), 2 * kFilmMs / 10);
             EXPECT_TRUE(settled());
             EXPECT_EQ(video()->frameMs(), 2 * kFilmMs / 10);
         }},
        {"after stepping past the end",
         [&] {
             for (int i = 0; i < 12; ++i)
                 player.step();
             EXPECT_EQ(player.position(), kFilmMs);
             EXPECT_TRUE(settled());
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
        {"at once after step", [&] { player.step(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        openFilm();
        c.before();
        player.previous();
        EXPECT_FALSE(player.isPlaying());
        EXPECT_EQ(player.position(), 0);
        ASSERT_TRUE(waitFor([&] { return showsFirstFrame(); }));
        // Still standing a while later.
        runEvents(300);
        EXPECT_FALSE(player.isPlaying());
        EXPECT_EQ(player.position(), 0);
        EXPECT_TRUE(showsFirstFrame());
    }
}

// A file that is missing or cannot be read fails open() at once; one the helper cannot play is
// given up when it says so, and failed() names it. Either way the panel says the film is not
// available.
TEST_F(ProcessFilmPlayerTest, AFilmThatCannotBeOpenedIsReportedNamingItsFile) {
    QTemporaryDir temp;
    ASSERT_TRUE(temp.isValid());
    const QString sound = temp.filePath("dzwiek.wmv");
    writeSoundFile(sound);
    const QString empty = temp.filePath("pusty.wmv");
    QFile(empty).open(QIODevice::WriteOnly);

    struct Case {
        QString path;
        QString message; // the start of it
        bool atOnce;     // a FileOpenError from open()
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
        QSignalSpy failed(&player, &FilmPlayer::failed);
        player.setFileName(c.path);
        if (c.atOnce) {
            try {
                player.open();
                ADD_FAILURE() << "open() did not fail";
            } catch (const FileOpenError& e) {
                EXPECT_EQ(e.path(), c.path);
                EXPECT_TRUE(e.message().startsWith(c.message)) << qPrintable(e.message());
            }
        } else {
            player.open();
            player.play();
            ASSERT_TRUE(waitFor([&] { return !failed.isEmpty(); }));
            EXPECT_EQ(failed.count(), 1);
            EXPECT_EQ(failed.first().at(0).value<QWidget*>(), &panel1);
            EXPECT_EQ(failed.first().at(1).toString(), c.message);
        }
        EXPECT_FALSE(player.isOpen());
        EXPECT_FALSE(player.isPlaying());
        EXPECT_TRUE(player.isGivenUp());
        EXPECT_EQ(panelStatus(&panel1), "Film niedostępny");
        player.play(); // nothing to play
        EXPECT_FALSE(player.isPlaying());
        EXPECT_EQ(player.helperPid(), helper); // the helper lives on
        runEvents(50);
        EXPECT_EQ(failed.count(), c.atOnce ? 0 : 1);
    }
    // The player is fine for the next film.
    openFilm();
    EXPECT_TRUE(player.isOpen());
    EXPECT_EQ(panelStatus(&panel1), "");
}

// A film closed or replaced before its failure is heard of is never reported.
TEST_F(ProcessFilmPlayerTest, AFailureOfAFilmNoLongerOpenIsNotReported) {
    QSignalSpy failed(&player, &FilmPlayer::failed);
    player.setFileName(kFilms + "/nie-film.wmv");
    player.open();
    player.setFileName(kFilm);
    player.open();
    ASSERT_TRUE(waitFor([&] { return player.isShown(); }));
    player.setFileName(kFilms + "/nie-film.wmv");
    player.open();
    player.close();
    runEvents(300);
    EXPECT_TRUE(failed.isEmpty());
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
        QSignalSpy failed(&player, &FilmPlayer::failed);
        player.setFileName(path);
        player.open();
        player.step();
        player.previous();
        player.play();
        EXPECT_TRUE(waitFor([&] { return !player.isPlaying(); }));
        if (player.isGivenUp()) {
            ASSERT_TRUE(waitFor([&] { return !failed.isEmpty(); }));
            const QString message = failed.first().at(1).toString();
            EXPECT_TRUE(message.startsWith("Nie można odtworzyć filmu \"" + path + "\". "))
                << qPrintable(message);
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
    ASSERT_TRUE(settled());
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
    openFilm();
    EXPECT_TRUE(first->isVisible());
    EXPECT_FALSE(frames.isEmpty());
    EXPECT_TRUE(showsFirstFrame());
}

// Opening and moving a film wait for nothing and run no event loop: a timer whose handler opens
// a film (as the examination's question timer does) is never entered again, and no other
// handler runs, until that handler has finished.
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
    ASSERT_TRUE(waitFor([&] { return ticks >= 3 && otherTicks >= 3 && player.isShown(); }));
    EXPECT_EQ(nested, 0);
    EXPECT_TRUE(player.isOpen());
    EXPECT_TRUE(waitFor([&] { return showsFirstFrame(); }));
}

// A helper that dies takes its film with it, never the program: the panel says the film is not
// available, and the next film gets a new helper.
TEST_F(ProcessFilmPlayerTest, AKilledHelperGivesTheFilmUpAndTheNextOpenStartsANewOne) {
    for (const bool playing : {false, true}) {
        SCOPED_TRACE(playing ? "playing" : "standing");
        openFilm();
        if (playing)
            player.play();
        const qint64 helper = player.helperPid();
        QSignalSpy ended(&player, &ProcessFilmPlayer::helperEnded);
        QSignalSpy failed(&player, &FilmPlayer::failed);
        ASSERT_EQ(::kill(pid_t(helper), SIGKILL), 0);
        // Gone before the player hears of it (no events run meanwhile): a command sent now goes
        // to a closed pipe.
        for (int i = 0; i < 6000 && !processGone(helper); ++i)
            QThread::msleep(5);
        ASSERT_TRUE(processGone(helper));
        player.step();
        ASSERT_TRUE(waitFor([&] { return !ended.isEmpty() && !failed.isEmpty(); }));
        EXPECT_EQ(failed.first().at(1).toString(),
                  "Nie można odtworzyć filmu \"" + kFilm + "\". Błąd odtwarzacza filmów.");
        EXPECT_EQ(player.helperPid(), 0);
        EXPECT_FALSE(player.isOpen());
        EXPECT_FALSE(player.isPlaying());
        EXPECT_EQ(panelStatus(&panel1), "Film niedostępny");
        player.play(); // nothing to play
        player.step();
        EXPECT_FALSE(player.isPlaying());

        openFilm();
        EXPECT_TRUE(player.isOpen());
        EXPECT_NE(player.helperPid(), helper);
        EXPECT_TRUE(showsFirstFrame());
        EXPECT_EQ(panelStatus(&panel1), "");
        player.close();
    }
}

// A helper that is stopped (SIGSTOP) answers nothing: whatever was asked of it, the film is
// given up once it has been silent for the answer timeout, the helper is killed, the panel
// says so, and the next film gets a new helper. Nothing waits for it meanwhile.
TEST_F(ProcessFilmPlayerTest, AStoppedHelperIsGivenUpAndTheNextFilmGetsANewOne) {
    const int answerTimeout = player.answerTimeout();
    struct Case {
        const char* name;
        std::function<void()> beforeStop; // on a film loaded and standing
        std::function<void()> afterStop;
    };
    const Case cases[] = {
        {"opening a film", [&] { player.close(); },
         [&] {
             player.setFileName(kFilm);
             player.open();
             player.play();
         }},
        {"playing", [&] { player.play(); }, [] {}},
        {"stepping", [] {}, [&] { player.step(); }},
        {"rewinding", [] {},
         [&] {
             player.step();
             player.previous();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The helper answers in its own time until it is stopped; then its silence is short.
        player.setAnswerTimeout(answerTimeout);
        openFilm();
        c.beforeStop();
        const qint64 helper = player.helperPid();
        QSignalSpy failed(&player, &FilmPlayer::failed);
        player.setAnswerTimeout(300);
        {
            Stopped stopped(helper);
            c.afterStop();
            EXPECT_FALSE(player.isGivenUp());
            ASSERT_TRUE(waitFor([&] { return !failed.isEmpty(); }));
        }
        EXPECT_EQ(failed.count(), 1);
        EXPECT_EQ(failed.first().at(1).toString(),
                  "Nie można odtworzyć filmu \"" + kFilm + "\". Odtwarzacz filmów nie odpowiada.");
        EXPECT_TRUE(player.isGivenUp());
        EXPECT_FALSE(player.isPlaying());
        EXPECT_EQ(panelStatus(&panel1), "Film niedostępny");
        EXPECT_EQ(player.helperPid(), 0);
        EXPECT_TRUE(waitFor([&] { return processGone(helper); }));

        openFilm();
        EXPECT_NE(player.helperPid(), helper);
        EXPECT_EQ(panelStatus(&panel1), "");
        player.close();
    }
}

// A film that owes no answer is never given up, however long it stands: loaded, moved, played
// to its end, moved while playing.
TEST_F(ProcessFilmPlayerTest, AStandingFilmIsNeverGivenUp) {
    const int answerTimeout = player.answerTimeout();
    struct Case {
        const char* name;
        std::function<void()> act;
    };
    const Case cases[] = {
        {"loaded", [] {}},
        {"stepped", [&] { player.step(); }},
        {"played to its end", [&] { player.play(); }},
        {"stepped while playing",
         [&] {
             player.play();
             ASSERT_TRUE(waitFor([&] { return video()->frameMs() >= 300; }));
             player.step();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The helper answers in its own time; once the film stands, owing nothing, a short
        // silence would give it up if it were counted.
        player.setAnswerTimeout(answerTimeout);
        openFilm();
        c.act();
        ASSERT_TRUE(waitFor([&] { return !player.isPlaying(); }));
        player.setAnswerTimeout(300);
        runEvents(800);
        EXPECT_TRUE(player.isShown());
        EXPECT_FALSE(player.isGivenUp());
        EXPECT_EQ(panelStatus(&panel1), "");
    }
}

// A helper that decodes more slowly than the film plays (a pause before every frame) is no
// stuck one: its film plays on to the end, and after a close and an open the new film comes
// first, with no frame of the old one after it.
TEST_F(ProcessFilmPlayerTest, ACrawlingHelperPlaysOnAndAnswersANewFilmAtOnce) {
    qputenv("KELVANA_FILM_DELAY_MS", "250"); // the film has a frame every 100 ms
    ProcessFilmPlayer slow{kHelper};
    qunsetenv("KELVANA_FILM_DELAY_MS");
    slow.setDisplay(&panel1);
    slow.setFileName(kFilm);
    slow.open();
    ASSERT_TRUE(waitFor([&] { return slow.isShown(); }));
    QSignalSpy failed(&slow, &FilmPlayer::failed);
    QSignalSpy frames(slow.videoWidget(), &FilmView::frameChanged);
    slow.play();
    ASSERT_TRUE(waitFor([&] { return frames.count() >= 3; }));

    slow.close();
    slow.open();
    frames.clear();
    ASSERT_TRUE(waitFor([&] { return slow.isShown(); }));
    // The first frame shown after the open is the new film's first.
    ASSERT_FALSE(frames.isEmpty());
    EXPECT_EQ(frames.first().first().toLongLong(), 0);
    EXPECT_EQ(frames.count(), 1);

    slow.play();
    ASSERT_TRUE(waitFor([&] { return !slow.isPlaying(); }));
    EXPECT_EQ(slow.videoWidget()->frameMs(), 1900);
    EXPECT_TRUE(failed.isEmpty());
    EXPECT_TRUE(slow.isShown());
}

// A helper that says what it never should (malformed lines, numbers out of range, a frame
// whose size does not match) can no longer be understood: it is killed and its film given up
// at once. A stand-in helper, a script, says each in turn.
TEST_F(ProcessFilmPlayerTest, MalformedHelperOutputGivesTheFilmUpAtOnce) {
    QTemporaryDir temp;
    ASSERT_TRUE(temp.isValid());
    struct Case {
        const char* name;
        QByteArray says; // after reading the open command
        bool understood;
    };
    const Case cases[] = {
        {"a film of 2x2 pixels",
         "opened 1 2000 2 2 1 1\nframe 1 1 0 2 2 16\n" + QByteArray(16, '\x7f'), true},
        {"a frame of the wrong size", "opened 1 2000 2 2 1 1\nframe 1 1 0 2 2 15\n", false},
        {"a word missing", "opened 1 2000 2 2\n", false},
        {"a word too many", "opened 1 2000 2 2 1 1 1\n", false},
        {"an overflowing number", "opened 1 9223372036854775808 2 2 1 1\n", false},
        {"a negative length", "opened 1 -5 2 2 1 1\n", false},
        {"a film too large", "opened 1 2000 65536 65536 1 1\n", false},
        {"a number with a sign", "opened +1 2000 2 2 1 1\n", false},
        {"an empty line", "\n", false},
        {"an unknown word", "hello 1\n", false},
        {"a command instead of an answer", "seek 1 9223372036854775807\n", false},
        {"a line without end", QByteArray(10000, 'x'), false},
        {"an end without its film",
         "opened 1 2000 2 2 1 1\nframe 1 1 0 2 2 16\n" + QByteArray(16, '\x7f') + "end\n", false},
    };
    int round = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString says = temp.filePath(QStringLiteral("says%1").arg(++round));
        QFile file(says);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(c.says);
        file.close();
        const QString script = temp.filePath(QStringLiteral("helper%1").arg(round));
        QFile helperFile(script);
        ASSERT_TRUE(helperFile.open(QIODevice::WriteOnly));
        // It answers the open and then reads on without a word until its stdin closes.
        helperFile.write("#!/bin/sh\nIFS= read -r line\ncat '" + QFile::encodeName(says) +
                         "'\nexec cat >/dev/null\n");
        helperFile.close();
        helperFile.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

        ProcessFilmPlayer standIn{script};
        // Silence for long would give the film up too, with other words: not within this test.
        standIn.setAnswerTimeout(kEventTimeoutMs * 10);
        standIn.setDisplay(&panel1);
        QSignalSpy failed(&standIn, &FilmPlayer::failed);
        standIn.setFileName(kFilm);
        standIn.open();
        ASSERT_TRUE(waitFor([&] { return standIn.isShown() || !failed.isEmpty(); }));
        if (c.understood) {
            EXPECT_TRUE(standIn.isShown());
            EXPECT_EQ(standIn.videoWidget()->frame().size(), QSize(2, 2));
            continue;
        }
        EXPECT_EQ(failed.first().at(1).toString(),
                  "Nie można odtworzyć filmu \"" + kFilm + "\". Błąd odtwarzacza filmów.");
        EXPECT_TRUE(standIn.isGivenUp());
        EXPECT_EQ(standIn.helperPid(), 0);
        EXPECT_EQ(standIn.videoWidget()->status(), "Film niedostępny");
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
    QCoreApplication::sendPostedEvents(); // what close() queued, but no timer
    EXPECT_TRUE(ended.isEmpty());         // not at once: only after the idle time
    EXPECT_EQ(player.helperPid(), helper);
    ASSERT_TRUE(waitFor([&] { return !ended.isEmpty(); }));
    EXPECT_EQ(player.helperPid(), 0);
    EXPECT_TRUE(waitFor([&] { return !processExists(helper); }));

    QSignalSpy started(&player, &ProcessFilmPlayer::helperStarted);
    openFilm();
    EXPECT_EQ(started.count(), 1);
    EXPECT_TRUE(player.isOpen());
    EXPECT_TRUE(showsFirstFrame());
}

// A film played through leaves the test process's memory as it was, give or take (the time a
// film takes is measured in bench/filmplayer_bench); the helper's memory is its own.
TEST_F(ProcessFilmPlayerTest, AFilmPlayedThroughLeavesTheWindowProcessMemoryAsItWas) {
    runEvents(50);
    const qint64 before = processStatusKb(0, "VmRSS");
    openFilm(kBankFilm);
    const qint64 helper = player.helperPid();
    player.play();
    qint64 helperPeak = 0;
    QTimer sample;
    QObject::connect(&sample, &QTimer::timeout,
                     [&] { helperPeak = std::max(helperPeak, processStatusKb(helper, "VmHWM")); });
    sample.start(50);
    ASSERT_TRUE(waitFor([&] { return !player.isPlaying(); }));
    sample.stop();
    helperPeak = std::max(helperPeak, processStatusKb(helper, "VmHWM"));
    player.close();
    runEvents(50);
    const qint64 after = processStatusKb(0, "VmRSS");
    std::printf("helper peak RSS (VmHWM): %lld KiB; test process RSS: %lld KiB before the first "
                "film, %lld KiB after (+%lld KiB)\n",
                static_cast<long long>(helperPeak), static_cast<long long>(before),
                static_cast<long long>(after), static_cast<long long>(after - before));
    EXPECT_GT(helperPeak, 0);
#if !KELVANA_LEAK_CHECKS
    EXPECT_LT(after - before, 20 * 1024);
#endif
}

} // namespace

namespace {

// A main window on the fixture's program folder with the real film player, whose helper has
// started (with a film opened and closed in a panel of its own) so that a test can stop it.
class FilmWindow {
public:
    FilmWindow() {
        EXPECT_TRUE(QDir().mkpath(f.program.file(QStringLiteral("obrazki_kelvac/filmy"))));
        EXPECT_TRUE(
            QFile::copy(kBankFilm, f.program.file(QStringLiteral("obrazki_kelvac/filmy/f.wmv"))));
        // The window is built when the splash's second has passed.
        showSplashThen(f.clock, [this] {
            window = std::make_unique<MainWindow>(
                Services{f.clock, f.dialogs, f.userStore, player, f.random});
        });
        f.clock.advance(1000);
        window->resize(1366, 768);
        window->show();
    }
    ~FilmWindow() { window->close(); }

    void startHelper() {
        QWidget scratch;
        player.setDisplay(&scratch);
        player.setFileName(kFilm);
        player.open();
        ASSERT_TRUE(waitFor([&] { return player.isShown(); }));
        player.close();
        player.setDisplay(nullptr);
    }
    template <typename T> T* find(const QString& name) { return window->findChild<T*>(name); }
    void click(const QString& name) {
        QTest::mouseClick(find<QAbstractButton>(name), Qt::LeftButton);
    }
    // Draws an examination whose slot 1 is a film question.
    // Slot 1's question names the film before the draw: its record is read when it is shown.
    void drawWithAFilmAtSlot1() {
        Random next = f.random;
        const int n = next.uniform(1, 109);
        f.setBankLine(QStringLiteral("0wx.dll"), n,
                      QStringLiteral("\"Film %1\",\"T\",\"f.wmv\",\"3\"").arg(n));
        window->AdvSmoothButton37Click();
        click(QStringLiteral("nowytest"));
        ASSERT_EQ(window->state().sheet.pnr[1], n);
        f.clock.advance(100); // the load step shows slot 1
    }
    bool answerTimeOpen() {
        return find<PictureButton>(QStringLiteral("NextTestButton"))->isEnabled() &&
               find<PictureButton>(QStringLiteral("Taktest"))->isEnabled();
    }

    ShellFixture f;
    ProcessFilmPlayer player{QStringLiteral(KELVANA_FILM_HELPER)};
    std::unique_ptr<MainWindow> window;
};

// The whole way from the learning page to the helper: the stored question is a film of the
// bank, and choosing the category plays it on Panel1.
TEST(FilmOnThePage, TheLearningPagePlaysABankFilmThroughTheHelper) {
    FilmWindow w;
    w.f.setBankLine(QStringLiteral("0wx.dll"), 1,
                    QStringLiteral("\"Film 1\",\"T\",\"f.wmv\",\"3\""));
    w.click(QStringLiteral("AdvSmoothButton26"));
    ASSERT_TRUE(waitFor([&] { return w.player.isShown(); }));

    EXPECT_TRUE(w.f.dialogs.shown().isEmpty());
    auto* panel = w.find<QWidget>(QStringLiteral("Panel1"));
    ASSERT_TRUE(panel);
    EXPECT_TRUE(panel->isVisible());
    EXPECT_TRUE(w.player.isOpen());
    ASSERT_TRUE(w.player.videoWidget());
    EXPECT_EQ(w.player.videoWidget()->parentWidget(), panel);
    EXPECT_EQ(w.player.videoWidget()->frame().size(), QSize(480, 360));
    // The frame covers the panel: its centre is not the panel's black.
    const QImage shown = panel->grab().toImage();
    EXPECT_NE(shown.pixelColor(shown.width() / 2, shown.height() / 2), QColor(Qt::black));
}

// A stopped helper on the learning page: the question shows at once, the panel says the film
// is not available and one box names the question's film.
TEST(FilmOnThePage, AStoppedHelperLeavesTheLearningQuestionShownAndNamesItsFilm) {
    FilmWindow w;
    w.f.setBankLine(QStringLiteral("0wx.dll"), 1,
                    QStringLiteral("\"Film 1\",\"T\",\"f.wmv\",\"3\""));
    w.startHelper();
    w.player.setAnswerTimeout(300);
    Stopped stopped(w.player.helperPid());
    w.click(QStringLiteral("AdvSmoothButton26"));
    EXPECT_EQ(w.find<QPlainTextEdit>(QStringLiteral("Memo2"))->toPlainText(), "Film 1");
    EXPECT_TRUE(w.f.dialogs.errors().isEmpty());
    ASSERT_TRUE(waitFor([&] { return !w.f.dialogs.errors().isEmpty(); }));
    EXPECT_EQ(w.f.dialogs.errors().size(), 1);
    EXPECT_EQ(w.f.dialogs.errors().first().text,
              "Nie można odtworzyć filmu \"" + w.f.program.file("obrazki_kelvac/filmy/f.wmv") +
                  "\". Odtwarzacz filmów nie odpowiada.");
    EXPECT_EQ(panelStatus(w.find<QWidget>(QStringLiteral("Panel1"))), "Film niedostępny");
}

// A stopped helper in an examination: the film of slot 1 is given up, the panel says so, no box
// is shown, and the answer time opens as after a film's end. The examination goes on.
TEST(FilmOnThePage, AStoppedHelperInAnExamOpensTheAnswerTimeAndShowsNoBox) {
    FilmWindow w;
    w.startHelper();
    w.player.setAnswerTimeout(300);
    Stopped stopped(w.player.helperPid());
    w.drawWithAFilmAtSlot1();
    w.f.clock.advance(20000); // the reading time: the film is opened
    EXPECT_TRUE(w.player.isPlaying());
    w.f.clock.advance(1000);
    EXPECT_FALSE(w.answerTimeOpen()); // it still counts as playing while it loads

    ASSERT_TRUE(waitFor([&] { return w.player.isGivenUp(); }));
    runEvents(50);
    auto* panel2 = w.find<QWidget>(QStringLiteral("Panel2"));
    EXPECT_TRUE(panel2->isVisible());
    EXPECT_EQ(panelStatus(panel2), "Film niedostępny");
    w.f.clock.advance(1000);
    EXPECT_TRUE(w.answerTimeOpen());
    EXPECT_EQ(w.find<AnswerGauge>(QStringLiteral("AdvSmoothGauge1"))->value(), 15);
    EXPECT_TRUE(w.f.dialogs.shown().isEmpty());

    // The slot is left as any other; the next one shows.
    w.click(QStringLiteral("Taktest"));
    w.click(QStringLiteral("NextTestButton"));
    w.f.clock.advance(200);
    EXPECT_EQ(w.window->state().globalint, 2);
    EXPECT_EQ(panelStatus(panel2), "");
    EXPECT_TRUE(w.f.dialogs.shown().isEmpty());
}

// A crawling helper in an examination (a pause before every frame, so the film plays slower
// than its time): the film is not given up, the answer time stays shut while it plays and
// opens after its end, with its last frame on the panel.
TEST(FilmOnThePage, ACrawlingHelperInAnExamPlaysTheFilmOutAndThenOpensTheAnswerTime) {
    qputenv("KELVANA_FILM_DELAY_MS", "150"); // the bank's film has a frame every 67 ms
    FilmWindow w;
    w.drawWithAFilmAtSlot1();
    w.f.clock.advance(20000);
    ASSERT_TRUE(waitFor([&] { return w.player.isShown(); }));
    qunsetenv("KELVANA_FILM_DELAY_MS");
    int shutWhilePlaying = 0;
    while (!w.answerTimeOpen()) {
        const bool playing = w.player.isPlaying();
        w.f.clock.advance(1000);
        if (playing && !w.answerTimeOpen())
            ++shutWhilePlaying;
        runEvents(200);
        ASSERT_LT(shutWhilePlaying, 1000);
    }
    EXPECT_GT(shutWhilePlaying, 0);
    EXPECT_FALSE(w.player.isPlaying());
    EXPECT_FALSE(w.player.isGivenUp());
    EXPECT_GE(w.player.videoWidget()->frameMs(), 3900); // the film's last frame
    EXPECT_EQ(panelStatus(w.find<QWidget>(QStringLiteral("Panel2"))), "");
    EXPECT_TRUE(w.f.dialogs.shown().isEmpty());
}

// A helper stopped while the film of slot 1 plays: the film is given up mid-play and the
// answer time opens.
TEST(FilmOnThePage, AFilmThatStallsMidPlayInAnExamIsGivenUp) {
    FilmWindow w;
    w.drawWithAFilmAtSlot1();
    w.f.clock.advance(20000);
    ASSERT_TRUE(
        waitFor([&] { return w.player.isShown() && w.player.videoWidget()->frameMs() > 0; }));
    w.player.setAnswerTimeout(300);
    Stopped stopped(w.player.helperPid());
    w.f.clock.advance(1000);
    EXPECT_FALSE(w.answerTimeOpen());
    ASSERT_TRUE(waitFor([&] { return w.player.isGivenUp(); }));
    w.f.clock.advance(1000);
    EXPECT_TRUE(w.answerTimeOpen());
    EXPECT_EQ(panelStatus(w.find<QWidget>(QStringLiteral("Panel2"))), "Film niedostępny");
    runEvents(50);
    EXPECT_TRUE(w.f.dialogs.shown().isEmpty());
}

} // namespace
