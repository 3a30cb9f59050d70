// SPDX-License-Identifier: GPL-3.0-or-later
// A process killed in the middle of writing the user's files: every file must be a whole
// version afterwards, either the last one the writer finished or the one it was writing.
#include "crashversions.h"
#include "platform/profileini.h"
#include "platform/textfile.h"
#include "state/memory.h"
#include "state/userstore.h"

#include <QDateTime>
#include <QDir>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>
#include <optional>

namespace {

// The version k that the statistics file holds whole, or nullopt when it is torn.
std::optional<int> statsVersion(const QString& path) {
    const QString value =
        ProfileIni::read(path, crash::section(), crash::key(), QStringLiteral("?"));
    const int k = value.section(u':', 0, 0).toInt();
    if (k > 0 && value == crash::statsValue(k))
        return k;
    return std::nullopt;
}

std::optional<int> repetitionVersion(const QString& path) {
    const QByteArray bytes = TextFile::readBytes(path);
    if (!bytes.endsWith("\r\n"))
        return std::nullopt;
    const QStringList lines = TextFile::splitLines(TextFile::decode(bytes).text);
    const int k = lines.value(0).toInt();
    if (k > 0 && lines == crash::repetitionEntries(k))
        return k;
    return std::nullopt;
}

// The memory version (k mod 5) the file holds whole: 3000 questions each answered right
// k mod 5 + 1 times (a line each, after the heading, the daily number and three lines of
// calibration bins); nullopt when torn.
std::optional<int> memoryVersion(const UserStore& store) {
    const memory::Memory m = memory::read(store, QStringLiteral("C"), crash::memoryBank());
    if (m.records().size() != 3000)
        return std::nullopt;
    const int right = m.records().begin()->second.right;
    for (const auto& [n, record] : m.records())
        if (record.right != right)
            return std::nullopt;
    const QByteArray bytes =
        TextFile::readBytes(store.path(memory::fileName(QStringLiteral("C"), crash::memoryBank())));
    if (!bytes.endsWith("\r\n") || bytes.count("\r\n") != 3005)
        return std::nullopt;
    return right - 1;
}

} // namespace

TEST(CrashSafety, KilledWriterLeavesOldOrNewVersionOfEveryFile) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    UserStore store(folder.path());
    const QString stats = store.path(UserStore::statsFile(QStringLiteral("C")));
    const QString repeat = store.path(UserStore::repeatFile(QStringLiteral("C")));
    // Version 0 of the repetition file: one entry (the writer only replaces an existing file).
    TextFile::writeBytes(repeat, "0\r\n");

    QRandomGenerator random(20261216);
    int kills = 0;
    int lastDone = 0;
    for (int round = 0; round < 30; ++round) {
        QProcess writer;
        writer.start(QStringLiteral(KELVANA_CRASH_WRITER), {folder.path()});
        ASSERT_TRUE(writer.waitForStarted(10000));
        // Let it finish at least one round, then kill it at a random point of a later one.
        ASSERT_TRUE(writer.waitForReadyRead(30000)) << "the writer finished no round";
        // Where the kill lands must vary over the rounds, so this is real time on purpose.
        QThread::usleep(random.bounded(0, 40000));
        writer.kill(); // SIGKILL
        ASSERT_TRUE(writer.waitForFinished(10000));
        ++kills;
        int done = 0;
        for (const QByteArray& line : writer.readAllStandardOutput().split('\n'))
            if (!line.isEmpty())
                done = line.toInt();
        ASSERT_GT(done, 0);

        const std::optional<int> statsK = statsVersion(stats);
        const std::optional<int> repeatK = repetitionVersion(repeat);
        const std::optional<int> memoryK = memoryVersion(store);
        ASSERT_TRUE(memoryK.has_value()) << "torn memory file after kill " << kills;
        EXPECT_TRUE(*memoryK == done % 5 || *memoryK == (done + 1) % 5)
            << *memoryK << " vs " << done;
        ASSERT_TRUE(statsK.has_value()) << "torn statistics file after kill " << kills;
        ASSERT_TRUE(repeatK.has_value()) << "torn repetition file after kill " << kills;
        // Each run counts from 1 again: the file holds the last finished round or the next.
        EXPECT_TRUE(*statsK == done || *statsK == done + 1) << *statsK << " vs " << done;
        EXPECT_TRUE(*repeatK == done || *repeatK == done + 1) << *repeatK << " vs " << done;
        lastDone = done;
    }
    EXPECT_EQ(kills, 30);
    EXPECT_GT(lastDone, 0);

    // What the killed writes left beside the files goes at the next start (here as if it came
    // an hour later), and only that.
    const QDir dir(folder.path());
    for (const QString& name : dir.entryList(QDir::Files | QDir::Hidden)) {
        QFile file(dir.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        file.setFileTime(QDateTime::currentDateTimeUtc().addSecs(-3600),
                         QFileDevice::FileModificationTime);
    }
    const int left = int(dir.entryList(QDir::Files | QDir::Hidden).size()) - 3;
    EXPECT_EQ(store.removeLeftovers(), left);
    EXPECT_EQ(dir.entryList(QDir::Files | QDir::Hidden, QDir::Name),
              (QStringList{memory::fileName(QStringLiteral("C"), crash::memoryBank()),
                           "repeat-c.txt", "statsc.ini"}));
    EXPECT_TRUE(statsVersion(stats).has_value());
}
