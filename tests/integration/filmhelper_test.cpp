// SPDX-License-Identifier: GPL-3.0-or-later
// The kelvana-film helper driven directly over its pipes, as the trainer drives it: what it
// refuses, how soon it answers while it decodes slowly, and what it says of films of every
// shape and kind. Films are made by ffmpeg in the test.
#include "filmprocess/protocol.h"
#include "support/films.h"

#include <QByteArray>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QList>
#include <QProcess>
#include <QSize>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <optional>

namespace {

namespace fp = filmprotocol;

const QString kHelper = QStringLiteral(KELVANA_FILM_HELPER);
const QString kFilm = QStringLiteral(KELVANA_TEST_DATA "/films/film.wmv"); // 2 s, 10 frames/s
constexpr int kAnswerTimeoutMs = 20000;

// A line of the helper, with the pixels of a frame read off after it.
struct Answer {
    QList<QByteArray> words;
    QByteArray pixels;
    QByteArray what() const { return words.value(0); }
    qint64 number(int i) const { return words.value(i).toLongLong(); }
};

class Helper {
public:
    explicit Helper(const QStringList& environment = {}) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const QString& setting : environment)
            env.insert(setting.section(u'=', 0, 0), setting.section(u'=', 1));
        process_.setProcessEnvironment(env);
        process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process_.start(kHelper, {});
        started_ = process_.waitForStarted(kAnswerTimeoutMs);
    }
    ~Helper() {
        process_.closeWriteChannel();
        if (!process_.waitForFinished(kAnswerTimeoutMs))
            process_.kill();
        process_.waitForFinished();
    }

    bool started() const { return started_; }
    bool running() const { return process_.state() == QProcess::Running; }
    void send(const QByteArray& lines) {
        process_.write(lines);
        process_.waitForBytesWritten(kAnswerTimeoutMs);
    }

    // The next answer; nothing when the helper says nothing for a long time or ends.
    std::optional<Answer> next() {
        QElapsedTimer waited;
        waited.start();
        for (;;) {
            if (std::optional<Answer> answer = take())
                return answer;
            if (waited.elapsed() > kAnswerTimeoutMs || !running())
                return std::nullopt;
            process_.waitForReadyRead(100);
            input_ += process_.readAllStandardOutput();
        }
    }
    // Answers up to (and with) the first for which `last` holds.
    QList<Answer> until(const std::function<bool(const Answer&)>& last) {
        QList<Answer> answers;
        while (std::optional<Answer> answer = next()) {
            answers << *answer;
            if (last(*answer))
                break;
        }
        return answers;
    }

private:
    std::optional<Answer> take() {
        const qsizetype newline = input_.indexOf('\n');
        if (newline < 0)
            return std::nullopt;
        Answer answer{input_.left(newline).split(' '), {}};
        qsizetype used = newline + 1;
        if (answer.what() == fp::kFrame) {
            const qsizetype bytes = answer.number(6);
            if (input_.size() - used < bytes)
                return std::nullopt;
            answer.pixels = input_.mid(used, bytes);
            used += bytes;
        }
        input_.remove(0, used);
        return answer;
    }

    QProcess process_;
    QByteArray input_;
    bool started_ = false;
};

bool isFrame(const Answer& a, int film, int seq) {
    return a.what() == fp::kFrame && a.number(1) == film && a.number(2) == seq;
}

TEST(FilmHelper, AnOverflowingOrMalformedCommandIsRefusedAndTheHelperGoesOn) {
    Helper helper;
    ASSERT_TRUE(helper.started());
    helper.send("open 1 " + QFile::encodeName(kFilm) + '\n');
    const QList<Answer> opening = helper.until([](const Answer& a) { return isFrame(a, 1, 1); });
    ASSERT_FALSE(opening.isEmpty());
    ASSERT_TRUE(isFrame(opening.last(), 1, 1));

    helper.send("seek 2 9223372036854775807\n"
                "seek 3 -500\n"
                "seek 4 5x\n"
                "seek 99999999999999999999 0\n"
                "play 5 6\n"
                "seek 6 500\n");
    const std::optional<Answer> answer = helper.next();
    ASSERT_TRUE(answer);
    // Only the last, well-formed seek is answered: the others were never commands.
    EXPECT_TRUE(isFrame(*answer, 1, 6)) << answer->words.join(' ').toStdString();
    EXPECT_EQ(answer->number(3), 500);
    EXPECT_TRUE(helper.running());
}

// With every frame decoded later than it is due, the helper still reads its commands between
// frames: a close and an open are answered after at most one more frame of the old film.
TEST(FilmHelper, ACrawlingHelperAnswersACloseAndOpenAtOnce) {
    Helper helper(
        {QStringLiteral("KELVANA_FILM_DELAY_MS=250")}); // the film has a frame each 100 ms
    ASSERT_TRUE(helper.started());
    const QByteArray film = QFile::encodeName(kFilm);
    helper.send("open 1 " + film + "\nplay 2\n");
    int played = 0;
    helper.until([&](const Answer& a) { return isFrame(a, 1, 2) && ++played == 3; });
    ASSERT_EQ(played, 3);

    helper.send("close 3\nopen 4 " + film + '\n');
    const QList<Answer> answers =
        helper.until([](const Answer& a) { return a.what() == fp::kOpened; });
    ASSERT_FALSE(answers.isEmpty());
    EXPECT_EQ(answers.last().words.value(1), "4");
    qsizetype oldFrames = 0;
    for (const Answer& a : answers)
        oldFrames += a.what() == fp::kFrame;
    std::printf("frames of the closed film after close + open: %lld\n",
                static_cast<long long>(oldFrames));
    EXPECT_LE(oldFrames, 1);
}

// A film standing on one frame for seconds still says, every second, that it plays.
TEST(FilmHelper, AFilmOnAStillFrameSaysItIsAlive) {
    QTemporaryDir temp;
    ASSERT_TRUE(temp.isValid());
    const QString still = temp.filePath("still.mp4");
    // Two frames, 3 s apart.
    ASSERT_TRUE(makeFilm(still, "color=c=red:s=64x48:r=1/3:d=6", h264()));
    Helper helper;
    ASSERT_TRUE(helper.started());
    helper.send("open 1 " + QFile::encodeName(still) + "\nplay 2\n");
    const QList<Answer> answers = helper.until([](const Answer& a) {
        return (isFrame(a, 1, 2) && a.number(3) > 0) || a.what() == fp::kEnd;
    });
    qsizetype alive = 0;
    for (const Answer& a : answers) {
        if (a.what() == fp::kAlive) {
            ++alive;
            EXPECT_EQ(a.words, (QList<QByteArray>{"alive", "1"}));
        }
    }
    EXPECT_GE(alive, 2);
}

// Every kind of film the bank may hold: its size and the shape it is meant to be seen in.
TEST(FilmHelper, FilmsOfEveryKindAndShapeOpenWithTheirAspect) {
    QTemporaryDir temp;
    ASSERT_TRUE(temp.isValid());
    struct Case {
        const char* name;
        const char* source;
        QStringList output;
        const char* opened; // width, height and aspect of the "opened" line
        QSize sent;         // of the frames (larger ones come scaled down)
    };
    const QString source = QStringLiteral("testsrc=s=%1:r=10:d=1");
    const Case cases[] = {
        {"wmv.wmv", "320x240", {"-c:v", "wmv2"}, "320 240 4 3", {320, 240}},
        {"h264.mp4", "320x180", h264(), "320 180 16 9", {320, 180}},
        // A catalogue's .wmv name on an H.264 MP4 file: FFmpeg goes by the content.
        {"mp4-named.wmv", "320x180", h264(), "320 180 16 9", {320, 180}},
        // Wide pixels: 360x288 meant to be seen at 16:9.
        {"anamorphic.mp4",
         "360x288",
         QStringList{"-vf", "setsar=64/45"} + h264(),
         "360 288 16 9",
         {360, 288}},
        // Larger than twice the panel: sent at 960 wide, in its proportions.
        {"fullhd.mp4", "1920x1080", h264(), "1920 1080 16 9", {960, 540}},
        {"tall.mp4", "1000x2000", h264(), "1000 2000 1 2", {360, 720}},
    };
    Helper helper;
    ASSERT_TRUE(helper.started());
    int seq = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = temp.filePath(c.name);
        ASSERT_TRUE(makeFilm(path, source.arg(c.source), c.output));
        const int open = ++seq;
        helper.send("open " + QByteArray::number(open) + ' ' + QFile::encodeName(path) + '\n');
        const QList<Answer> answers = helper.until(
            [&](const Answer& a) { return isFrame(a, open, open) || a.what() == fp::kFailed; });
        ASSERT_GE(answers.size(), 2);
        ASSERT_EQ(answers[0].what(), fp::kOpened);
        EXPECT_EQ(answers[0].words.mid(3).join(' '), c.opened);
        EXPECT_TRUE(isFrame(answers.last(), open, open));
        const Answer& frame = answers.last();
        EXPECT_EQ(QSize(int(frame.number(4)), int(frame.number(5))), c.sent);
        EXPECT_EQ(frame.pixels.size(), c.sent.width() * c.sent.height() * 4);
    }
}

} // namespace
