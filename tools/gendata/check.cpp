// SPDX-License-Identifier: GPL-3.0-or-later
// Verification of a written data folder (gendata --check DIR).
#include "bank.h"
#include "pictures.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QSet>
#include <QTextStream>
#include <map>

namespace {

// Checks a generated data folder without changing it and prints a report as it goes. The points
// table comes first, then each bank file, the pictures, the films and the total size. Failures are
// sent to one shared Report and do not stop the run, so a single pass lists problems from every
// stage, and the final result depends only on whether that count is still zero. The banks have to
// be read before the question pictures, because they fill the set of media names that later shows
// which pictures no question uses. Films are examined by running ffprobe and ffmpeg, so both must
// be installed.
constexpr qint64 kMaxFolderBytes = 60LL * 1024 * 1024;

// One stream shared by all the code here keeps the report lines in order. It is buffered, so text
// written without Qt::endl waits for the next flush.
QTextStream& out() {
    static QTextStream s(stdout);
    return s;
}

struct Report {
    int problems = 0;
    // Prints at once, so the FAIL lines of a bank or film appear above its summary line.
    void fail(const QString& what) {
        ++problems;
        out() << "  FAIL " << what << Qt::endl;
    }
};

struct ToolResult {
    // Stays -1 when the program cannot be started and is also -1 after a crash, so callers only
    // need to compare with 0.
    int exitCode = -1;
    QString stdOut;
    QString stdErr;
};

// Runs a program to its end and collects both output channels. The arguments go as a list with no
// shell between, so paths with spaces need no quoting.
ToolResult runTool(const QString& program, const QStringList& args) {
    QProcess proc;
    proc.start(program, args);
    ToolResult r;
    if (!proc.waitForStarted()) {
        r.stdErr = QStringLiteral("%1 could not be started").arg(program);
        return r;
    }
    // A tool that reads standard input now sees its end instead of waiting for input.
    proc.closeWriteChannel();
    // -1 turns off the default 30 second limit, since decoding a film may take longer.
    proc.waitForFinished(-1);
    r.exitCode = proc.exitStatus() == QProcess::NormalExit ? proc.exitCode() : -1;
    r.stdOut = QString::fromUtf8(proc.readAllStandardOutput());
    r.stdErr = QString::fromUtf8(proc.readAllStandardError());
    return r;
}

// Checks one bank line by line, then as a whole, and adds the media names it meets to usedMedia. A
// line that cannot be split into the right fields is reported and skipped; other faults are
// reported together, so one line can give several.
void checkBank(const BankFile& bank, const QString& outDir, const QString& mediaDir,
               QSet<QString>& usedMedia, Report& rep) {
    QFile f(outDir + QLatin1Char('/') + bank.file);
    if (!f.open(QIODevice::ReadOnly)) {
        rep.fail(QStringLiteral("%1: missing").arg(bank.file));
        return;
    }
    const QByteArray bytes = f.readAll();
    const ParsedBank parsed = parseBank(bytes);
    for (const QString& e : parsed.errors)
        rep.fail(QStringLiteral("%1: %2").arg(bank.file, e));
    // The header is not among the records, hence the 1 added here and to bank.count.
    const int lines = 1 + int(parsed.records.size());
    if (lines != bank.count + 1)
        rep.fail(QStringLiteral("%1: %2 lines, expected %3")
                     .arg(bank.file)
                     .arg(lines)
                     .arg(bank.count + 1));

    const bool yesNo = bank.layout == Layout::YesNo;
    // The three answers occupy fields 1 to 3 in the longer layout, which moves the later fields on
    // by three.
    const int answerAt = yesNo ? 1 : 4, mediaAt = yesNo ? 2 : 5, pointsAt = yesNo ? 3 : 6;
    const QStringList codes = yesNo ? QStringList{"T", "N"} : QStringList{"A", "B", "C"};
    std::map<QString, int> answerCount;
    std::map<int, int> pointsCount;
    QSet<QString> questions;
    int films = 0, noMedia = 0, total = 0;
    for (size_t i = 0; i < parsed.records.size(); ++i) {
        const int line = int(i) + 1;
        const int number = bank.firstNumber + int(i);
        auto bad = [&](const QString& why) {
            rep.fail(QStringLiteral("%1 line %2: %3").arg(bank.file).arg(line).arg(why));
        };
        if (!parsed.records[i]) {
            bad(QStringLiteral("not a line of double-quoted fields"));
            continue;
        }
        const QStringList& r = *parsed.records[i];
        // Must come before the field accesses below, which would otherwise run past the end of a
        // short line.
        if (r.size() != bank.fieldCount()) {
            bad(QStringLiteral("%1 fields, expected %2").arg(r.size()).arg(bank.fieldCount()));
            continue;
        }
        if (r[0].trimmed().isEmpty())
            bad(QStringLiteral("empty question"));
        if (!yesNo)
            for (int a = 1; a <= 3; ++a)
                if (r[a].trimmed().isEmpty())
                    bad(QStringLiteral("empty answer %1").arg(QChar('A' + a - 1)));
        if (!codes.contains(r[answerAt]))
            bad(QStringLiteral("answer code '%1'").arg(r[answerAt]));
        // Compared as text, so "03" or " 3" fails where "3" is expected. A line beyond the bank's
        // range has an expected value of 0.
        const int expected = pointsFor(bank, number);
        if (r[pointsAt] != QString::number(expected))
            bad(QStringLiteral("question %1 has points '%2', expected %3")
                    .arg(number)
                    .arg(r[pointsAt])
                    .arg(expected));
        const QString media = r[mediaAt];
        if (media.isEmpty()) {
            ++noMedia;
        } else {
            usedMedia.insert(media);
            // The name is joined to the media folder below, so separators are refused to keep the
            // lookup inside it. The endings are case-sensitive: "a.JPG" fails.
            const bool okName =
                !media.contains(QLatin1Char('/')) && !media.contains(QLatin1Char('\\')) &&
                (media.endsWith(QLatin1String(".jpg")) || media.endsWith(QLatin1String(".wmv")));
            if (!okName)
                bad(QStringLiteral("media name '%1' is not a plain .jpg/.wmv file name")
                        .arg(media));
            else if (!QFileInfo::exists(mediaDir + QLatin1Char('/') + media))
                bad(QStringLiteral("media '%1' not found in obrazki_kelvac/filmy").arg(media));
            films += media.endsWith(QLatin1String(".wmv"));
        }
        ++answerCount[r[answerAt]];
        ++pointsCount[r[pointsAt].toInt()];
        questions.insert(r[0]);
        total += r[pointsAt].toInt();
    }
    std::vector<QStringList> records;
    for (const auto& r : parsed.records)
        if (r)
            records.push_back(*r);
    for (const QString& d : duplicateLines(bank, records))
        rep.fail(d);
    // Only yes/no banks have this limit, 12 lines for one picture or film.
    if (yesNo)
        for (const QString& o : overusedMedia(bank, records, 12))
            rep.fail(o);
    // how often the correct answer is strictly the longest or the shortest of the three (a
    // learner must not be able to pick it by its length)
    int longest = 0, shortest = 0;
    if (!yesNo)
        for (const QStringList& r : records) {
            // The records still include lines that failed above; a wrong field count or answer
            // code would make the indexing below invalid.
            if (r.size() != bank.fieldCount() || !codes.contains(r[answerAt]))
                continue;
            // k is 0 to 2, and adding 1 or 2 modulo 3 reaches the other two answers. For "C", k is
            // 2 and field 3 is compared with fields 1 and 2. Ties count for neither total: lengths
            // 20, 20, 15 with "A" correct add nothing.
            const int k = r[answerAt][0].unicode() - 'A';
            longest += r[1 + k].size() > r[1 + (k + 1) % 3].size() &&
                       r[1 + k].size() > r[1 + (k + 2) % 3].size();
            shortest += r[1 + k].size() < r[1 + (k + 1) % 3].size() &&
                        r[1 + k].size() < r[1 + (k + 2) % 3].size();
        }
    QSet<QString> pairs;
    for (const QStringList& r : records)
        if (r.size() == bank.fieldCount())
            pairs.insert(r[0] + QLatin1Char('\n') + r[mediaAt]);
    QStringList spread;
    for (const QString& c : codes)
        spread << QStringLiteral("%1=%2").arg(c).arg(answerCount[c]);
    // arg() fills the lowest marker left, so the arguments must follow the numbering. The line is
    // left open for the length figures of three-answer banks.
    out() << QStringLiteral("  %1: %2 lines, %3 bytes, %4 distinct questions, answers %5, "
                            "points 3/2/1 = %6/%7/%8, %9 with a film, %10 without media")
                 .arg(bank.file)
                 .arg(lines)
                 .arg(bytes.size())
                 .arg(QStringLiteral("%1 (%2 with their media)")
                          .arg(questions.size())
                          .arg(pairs.size()))
                 .arg(spread.join(QLatin1Char(' ')))
                 .arg(pointsCount[3])
                 .arg(pointsCount[2])
                 .arg(pointsCount[1])
                 .arg(films)
                 .arg(noMedia);
    if (!yesNo)
        out() << QStringLiteral(", correct answer strictly longest in %1, strictly shortest in %2")
                     .arg(longest)
                     .arg(shortest);
    out() << Qt::endl;
}

// Works in two steps: ffprobe reads the container and stream details, then ffmpeg decodes the
// whole film. If the probe fails, there is nothing to compare and the decode is skipped.
void checkFilm(const QString& path, Report& rep) {
    const QString name = QFileInfo(path).fileName();
    const ToolResult probe =
        runTool(QStringLiteral("ffprobe"),
                {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-show_entries"),
                 QStringLiteral("format=format_name,duration:stream=codec_type,codec_name"),
                 QStringLiteral("-of"), QStringLiteral("default=noprint_wrappers=1"), path});
    if (probe.exitCode != 0) {
        rep.fail(QStringLiteral("%1: ffprobe failed: %2").arg(name, probe.stdErr.trimmed()));
        return;
    }
    QStringList codecs, types;
    QString format;
    // Stays 0 when no usable duration is reported, which then fails the range test.
    double duration = 0;
    for (const QString& l : probe.stdOut.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        // Splits at the first equals sign only: "codec_name=wmv2" gives "codec_name" and "wmv2".
        // Trimming also removes a carriage return.
        const QString key = l.section(QLatin1Char('='), 0, 0),
                      value = l.section(QLatin1Char('='), 1).trimmed();
        if (key == QLatin1String("codec_name"))
            codecs << value;
        else if (key == QLatin1String("codec_type"))
            types << value;
        else if (key == QLatin1String("format_name"))
            format = value;
        else if (key == QLatin1String("duration"))
            duration = value.toDouble();
    }
    // Comparing whole lists also checks the number of streams: an added audio track or a second
    // video stream fails, as does a file with none.
    if (types != QStringList{QStringLiteral("video")} ||
        codecs != QStringList{QStringLiteral("wmv2")})
        rep.fail(QStringLiteral("%1: streams %2 / %3, expected one wmv2 video stream and no audio")
                     .arg(name, types.join(QLatin1Char(',')), codecs.join(QLatin1Char(','))));
    if (format != QLatin1String("asf"))
        rep.fail(QStringLiteral("%1: container '%2', expected asf").arg(name, format));
    if (duration < 3.0 || duration > 6.0)
        rep.fail(QStringLiteral("%1: %2 s long, expected 3-6 s").arg(name).arg(duration));
    // The null output discards the frames, so nothing is written.
    const ToolResult decode =
        runTool(QStringLiteral("ffmpeg"),
                {QStringLiteral("-nostdin"), QStringLiteral("-v"), QStringLiteral("error"),
                 QStringLiteral("-i"), path, QStringLiteral("-f"), QStringLiteral("null"),
                 QStringLiteral("-")});
    // ffmpeg can exit with 0 after skipping damaged data, so any error text counts as a failure
    // too.
    if (decode.exitCode != 0 || !decode.stdErr.trimmed().isEmpty())
        rep.fail(
            QStringLiteral("%1: does not decode cleanly: %2").arg(name, decode.stdErr.trimmed()));
    out() << QStringLiteral("  %1: %2, %3, %4 s, %5 bytes, decodes")
                 .arg(name, format, codecs.join(QLatin1Char(',')))
                 .arg(duration, 0, 'f', 2)
                 .arg(QFileInfo(path).size())
          << Qt::endl;
}

} // namespace

bool runCheck(const QString& outDir) {
    Report rep;
    const QString picDir = outDir + QStringLiteral("/obrazki_kelvac");
    const QString mediaDir = picDir + QStringLiteral("/filmy");
    out() << "Checking " << QDir(outDir).absolutePath() << Qt::endl;

    for (const QString& p : checkPointsTable())
        rep.fail(p);
    out() << "  one exam draw is worth " << examTotal() << " points" << Qt::endl;

    QSet<QString> used;
    for (const BankFile& bank : bankFiles())
        checkBank(bank, outDir, mediaDir, used, rep);

    for (const Picture& pic : screenPictures()) {
        const QImage img(picDir + QLatin1Char('/') + pic.name);
        if (img.isNull() || img.size() != QSize(480, 360))
            rep.fail(QStringLiteral("obrazki_kelvac/%1: missing or not 480x360").arg(pic.name));
    }
    for (const char* star : {"redstar.png", "greenstar.png", "greystar.png"}) {
        const QImage img(picDir + QLatin1Char('/') + QLatin1String(star));
        // The null and size tests come first so that both pixel positions exist. A star needs a
        // fully transparent corner and a fully opaque pixel next to the centre.
        if (img.isNull() || img.size() != QSize(32, 32) || !img.hasAlphaChannel() ||
            qAlpha(img.pixel(0, 0)) != 0 || qAlpha(img.pixel(16, 17)) != 255)
            rep.fail(QStringLiteral(
                         "obrazki_kelvac/%1: missing, not 32x32 or not a star on transparency")
                         .arg(star));
    }

    int pictures = 0;
    QStringList unused;
    for (const QFileInfo& fi :
         QDir(mediaDir).entryInfoList({QStringLiteral("*.jpg")}, QDir::Files, QDir::Name)) {
        ++pictures;
        const QImage img(fi.filePath());
        if (img.isNull() || img.size() != QSize(480, 360))
            rep.fail(QStringLiteral("filmy/%1: not a 480x360 picture").arg(fi.fileName()));
        // Unused pictures are only noted and do not fail the check.
        if (!used.contains(fi.fileName()))
            unused << fi.fileName();
    }
    out() << "  " << pictures << " question pictures, all 480x360" << Qt::endl;
    if (!unused.isEmpty())
        out() << "  note: pictures no question names: " << unused.join(QStringLiteral(", "))
              << Qt::endl;

    // Goes by the expected list, so a missing film fails even if no question names it.
    for (const Film& film : films()) {
        const QString path = mediaDir + QLatin1Char('/') + film.name;
        if (!QFileInfo::exists(path))
            rep.fail(QStringLiteral("filmy/%1: missing").arg(film.name));
        else
            checkFilm(path, rep);
    }

    qint64 bytes = 0;
    int files = 0;
    // Hidden files and subfolders count towards the size limit too.
    QDirIterator it(outDir, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        bytes += it.fileInfo().size();
        ++files;
    }
    out() << QStringLiteral("  %1 files, %2 bytes (%3 MB) in total")
                 .arg(files)
                 .arg(bytes)
                 .arg(bytes / 1048576.0, 0, 'f', 2)
          << Qt::endl;
    // The limit itself is already too much: exactly 62914560 bytes fails.
    if (bytes >= kMaxFolderBytes)
        rep.fail(QStringLiteral("data folder is %1 bytes, limit is 60 MB").arg(bytes));

    out() << (rep.problems == 0 ? QStringLiteral("OK")
                                : QStringLiteral("%1 problem(s)").arg(rep.problems))
          << Qt::endl;
    return rep.problems == 0;
}
