// SPDX-License-Identifier: GPL-3.0-or-later
// The catalogue import on a generated full-size catalogue: 3,600 rows (with the translations'
// columns), 1,700 pictures of 1280 x 720 and 400 films of 1 MB, half .wmv and half .mp4. Prints
// the time of reading the workbook (median of five), of the whole import and of each of its
// stages, how many cores the picture work kept busy (process CPU time over wall time while
// pictures were fitted), the import's peak memory, and the import against its floor measured in
// the same run: copying the same films, plus fitting the same pictures on every core.
//
//   import_bench [--rows=3600] [--pictures=1700] [--films=400] [--film-kb=1024] [--keep=DIR]
#include "catalogue/bankwriter.h"
#include "catalogue/catalogue.h"
#include "catalogue/importer.h"
#include "catalogue/picturefit.h"
#include "catalogue/placement.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QHash>
#include <QImage>
#include <QTemporaryDir>
#include <QThread>
#include <algorithm>
#include <atomic>
#include <cstdio>
#include <set>
#include <sys/resource.h>
#include <thread>
#include <xlsxwriter.h>

namespace {

// User plus system time summed over all threads of the process, so a difference between two calls
// can exceed the wall time between them; main relies on that to count busy cores.
double cpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// The first argument that matches wins. The fallback serves just for a missing option: a value
// that is not a number comes out of toInt as 0.
int option(const QStringList& args, const QString& name, int fallback) {
    for (const QString& a : args)
        if (a.startsWith("--" + name + "="))
            return a.section('=', 1).toInt();
    return fallback;
}

// Row 0 holds the header, so question i sits in sheet row i and gets the number 1000 + i. The
// media names written here have to agree with the files writeMedia makes from the same counts.
void writeCatalogue(const QString& path, int rows, int pictures, int films) {
    lxw_workbook* workbook = workbook_new(QFile::encodeName(path).constData());
    lxw_worksheet* sheet = workbook_add_worksheet(workbook, "katalog");
    const char* header[] = {
        "Lp",          "Numer pytania",   "Pytanie",   "Odpowiedź A",      "Odpowiedź B",
        "Odpowiedź C", "Poprawna odp",    "Media",     "Zakres struktury", "Liczba punktów",
        "Kategorie",   "Migowy pytanie",  "Migowy A",  "Migowy B",         "Migowy C",
        "Pytanie ENG", "Odpowiedź A ENG", "Odp B ENG", "Odp C ENG",        "Pytanie DE",
        "Odp A DE",    "Odp B DE",        "Odp C DE",  "Pytanie UA",       "Odp A UA",
        "Odp B UA",    "Odp C UA"};
    for (int c = 0; c < 27; ++c)
        worksheet_write_string(sheet, 0, lxw_col_t(c), header[c], nullptr);
    for (int i = 1; i <= rows; ++i) {
        // Three rows in four are basic: of 3600 rows, 2700 are basic and 900 specialist. Basic
        // rows leave the three answer columns empty and take T or N as the right answer.
        const bool basic = i % 4 != 0;
        const auto row = lxw_row_t(i);
        auto text = [&](int c, const QString& s) {
            worksheet_write_string(sheet, row, lxw_col_t(c), s.toUtf8().constData(), nullptr);
        };
        worksheet_write_number(sheet, row, 0, i, nullptr);
        worksheet_write_number(sheet, row, 1, 1000 + i, nullptr);
        text(2, QString("Czy w sytuacji %1, przedstawionej na obrazie, kierujący \"pojazdem\" "
                        "ciężarowym powinien zachować szczególną ostrożność?")
                    .arg(i));
        if (!basic)
            for (int c = 3; c < 6; ++c)
                text(
                    c,
                    QString("odpowiedź %1 do pytania %2, dość długa jak w katalogu").arg(c).arg(i));
        // Basic rows alternate, T for odd i and N for even. Specialist rows have i divisible by 4
        // and still reach all three letters: 4 gives B, 8 gives C, 12 gives A.
        text(6, basic ? (i % 2 ? "T" : "N") : QString(QChar(u'A' + i % 3)));
        // Pictures come first, then films, then rows without media: with the defaults 1 to 1700,
        // 1701 to 2100 and 2101 to 3600. The sheet says MP4 where the file on disk ends in mp4;
        // floorOf passes both spellings through mediaFieldName before comparing them.
        if (i <= pictures)
            text(7, QString("Obraz %1.JPG").arg(i));
        else if (i <= pictures + films)
            text(7, QString("Film %1.%2").arg(i).arg(i % 2 ? "wmv" : "MP4"));
        text(8, basic ? "PODSTAWOWY" : "SPECJALISTYCZNY");
        worksheet_write_number(sheet, row, 9, 1 + i % 3, nullptr);
        // Each fifth row lists B alone, so a category such as C, which main uses for the floor,
        // does not get the whole sheet.
        text(10, i % 5 ? "A,B,C,D,T" : "B");
        for (int c = 11; c < 27; ++c)
            text(c, QString("translation %1 of question %2").arg(c).arg(i));
    }
    // The library assembles and writes the .xlsx on closing, and frees the workbook and its sheet
    // with it.
    workbook_close(workbook);
}

void writeMedia(const QString& folder, int pictures, int films, int filmKb) {
    for (int i = 1; i <= pictures; ++i) {
        // Spreads the pictures over subfolders, 1 to 499 in the first, 500 to 999 in the next, so
        // finding them takes a recursive search.
        const QString sub = QString("%1/zdjęcia %2").arg(folder).arg(i / 500);
        QDir().mkpath(sub);
        QImage image(1280, 720, QImage::Format_RGB32);
        for (int y = 0; y < 720; ++y) {
            auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
            // The picture's number shifts the red channel, so neighbouring pictures differ; the
            // pattern repeats after 256 pictures.
            for (int x = 0; x < 1280; ++x)
                line[x] = qRgb((x + i) & 255, (y * 2) & 255, (x ^ y) & 255);
        }
        image.save(QString("%1/Obraz %2.JPG").arg(sub).arg(i), "JPEG", 85);
    }
    QDir().mkpath(folder + "/filmy");
    // One buffer serves all the films, which are filler bytes and not playable video. The index is
    // a qsizetype because the product below reaches about 8.3 billion for 1 MB, past a 32-bit int.
    QByteArray film(qsizetype(filmKb) * 1024, '\0');
    for (qsizetype k = 0; k < film.size(); ++k)
        film[k] = char((k * 7919) >> 3);
    for (int i = 1; i <= films; ++i) {
        // Film numbers continue after the pictures, and the extension follows the parity of n, not
        // of i, as in the sheet: with 1700 pictures the first film is 1701 and a .wmv.
        const int n = pictures + i;
        QFile file(QString("%1/filmy/Film %2.%3").arg(folder).arg(n).arg(n % 2 ? "wmv" : "mp4"));
        file.open(QIODevice::WriteOnly);
        file.write(film);
    }
}

// Linux gives ru_maxrss in kilobytes. It is the highest value since the process started and never
// falls, so main reads it before floorOf runs, and generating the catalogue in the same run counts
// towards it.
double peakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024.0;
}

// The floor: the films the import needs copied one after another, and the pictures it needs
// fitted on every core, each timed on its own; in milliseconds.
std::pair<double, double> floorOf(const QString& workbook, const QString& media,
                                  const QString& scratch, const QString& kategoria) {
    QFile file(workbook);
    file.open(QIODevice::ReadOnly);
    const auto catalogue = catalogue::readCatalogue(file.readAll(), "katalog.xlsx");
    const auto placement = catalogue::place(catalogue, kategoria);
    QHash<QString, QString> files;
    QDirIterator it(media, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        files.insert(catalogue::mediaFieldName(it.fileName()), path);
    }
    QStringList films, pictures;
    // Several places can lead to the same media file; a file enters the lists once, at its first
    // place, so the floor does not copy or fit it twice.
    std::set<QString> seen;
    for (int n = 1; n <= placement.wszystkich; ++n) {
        const QString field = catalogue::mediaFieldName(catalogue.questions[placement.at(n)].media);
        if (field.isEmpty() || !files.contains(field) || !seen.insert(field).second)
            continue;
        (catalogue::isFilmField(field) ? films : pictures) << files.value(field);
    }
    QDir().mkpath(scratch);
    QElapsedTimer clock;
    // Reading the workbook, placing the questions and listing the folder are done by now, so the
    // floor holds nothing but copying and fitting.
    clock.start();
    for (int i = 0; i < films.size(); ++i) {
        QFile in(films[i]), out(QString("%1/film%2").arg(scratch).arg(i));
        in.open(QIODevice::ReadOnly);
        out.open(QIODevice::WriteOnly);
        while (!in.atEnd())
            out.write(in.read(1 << 20));
    }
    const double copying = clock.nsecsElapsed() / 1e6;
    clock.restart();
    // Workers share this counter and each takes the next index, so no picture is fitted twice and
    // a worker that finishes early simply takes more. A worker stops once its index reaches the
    // list's size.
    std::atomic<int> next{0};
    std::vector<std::thread> workers;
    for (int t = 0; t < QThread::idealThreadCount(); ++t)
        workers.emplace_back([&] {
            for (int i; (i = next++) < pictures.size();) {
                QFile in(pictures[i]);
                in.open(QIODevice::ReadOnly);
                QString reason;
                catalogue::writeFittedPicture(
                    in.readAll(), QString("%1/obraz%2.jpg").arg(scratch).arg(i), &reason);
            }
        });
    // The joins come before the clock is read, so the slowest worker counts, and before the
    // function returns, since the workers use its locals by reference.
    for (auto& w : workers)
        w.join();
    const double fitting = clock.nsecsElapsed() / 1e6;
    std::printf("floor: copying %lld films %.0f ms + fitting %lld pictures on %d cores %.0f ms\n",
                qsizetype(films.size()) * 1LL, copying, qsizetype(pictures.size()) * 1LL,
                QThread::idealThreadCount(), fitting);
    QDir(scratch).removeRecursively();
    return {copying, fitting};
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    const int rows = option(args, "rows", 3600), pictures = option(args, "pictures", 1700),
              films = option(args, "films", 400), filmKb = option(args, "film-kb", 1024);
    QTemporaryDir dir;
    const QString base = args.filter("--keep=").isEmpty()
                             ? dir.path()
                             : args.filter("--keep=").first().section('=', 1);
    const QString workbook = base + "/katalog.xlsx", media = base + "/media";
    QElapsedTimer clock;
    clock.start();
    // With --keep, an existing workbook means that neither it nor the media is generated again;
    // different --rows or --pictures then have no effect until the workbook is removed.
    if (!QFileInfo::exists(workbook)) {
        writeCatalogue(workbook, rows, pictures, films);
        writeMedia(media, pictures, films, filmKb);
        std::printf("generated %d rows, %d pictures, %d films in %.1f s\n", rows, pictures, films,
                    clock.elapsed() / 1000.0);
    }

    QFile file(workbook);
    file.open(QIODevice::ReadOnly);
    // The bytes are read once, ahead of the loop, so the five runs time the parsing without the
    // disk.
    const QByteArray bytes = file.readAll();
    std::vector<double> reads, cpu;
    for (int run = 0; run < 5; ++run) {
        clock.restart();
        const double cpuStart = cpuSeconds();
        const auto catalogue = catalogue::readCatalogue(bytes, "katalog.xlsx");
        reads.push_back(clock.nsecsElapsed() / 1e6);
        cpu.push_back((cpuSeconds() - cpuStart) * 1000);
        if (run == 0)
            std::printf("workbook %.1f MB, %d questions\n", bytes.size() / 1e6, catalogue.rowsRead);
    }
    // Index 2 is the median because there are exactly five runs; the indices in the printout must
    // change with that count. Wall and CPU times are sorted apart, so their medians may come from
    // different runs.
    std::sort(reads.begin(), reads.end());
    std::sort(cpu.begin(), cpu.end());
    std::printf("reading the workbook: median %.0f ms (min %.0f, max %.0f), CPU median %.0f ms\n",
                reads[2], reads[0], reads[4], cpu[2]);

    const QString target = base + "/nowy";
    QDir(target).removeRecursively();
    QString stage;
    double stageStart = 0, cpuAtMedia = 0, wallAtMedia = 0;
    clock.restart();
    const auto result = catalogue::importCatalogue(
        {workbook, media, target, KELVANA_SAMPLE_DATA, 0}, [&](const catalogue::ImportProgress& p) {
            // Progress within an unchanged stage is ignored; a change of name closes the previous
            // stage and opens the new one.
            if (p.stage == stage)
                return;
            const double now = clock.nsecsElapsed() / 1e6;
            if (!stage.isEmpty())
                std::printf("  %-28s %8.0f ms\n", stage.toUtf8().constData(), now - stageStart);
            // The name must match the importer's stage text exactly, or the figure for busy cores
            // is not printed. The else branch tests the stage being left, so it has to run before
            // stage is overwritten. For example, 24 CPU seconds over 4 seconds of wall time print
            // as 6.00.
            if (p.stage == "Obrazy i filmy") {
                cpuAtMedia = cpuSeconds();
                wallAtMedia = now;
            } else if (stage == "Obrazy i filmy") {
                std::printf("  cores kept busy while fitting pictures: %.2f of %d\n",
                            (cpuSeconds() - cpuAtMedia) / ((now - wallAtMedia) / 1000.0),
                            QThread::idealThreadCount());
            }
            stage = p.stage;
            stageStart = now;
        });
    const double total = clock.nsecsElapsed() / 1e6;
    // No later change of stage closes the last one, so its time is printed here.
    std::printf("  %-28s %8.0f ms\n", stage.toUtf8().constData(), total - stageStart);
    std::printf("whole import: %.2f s; %d questions, %d pictures, %d films, %d workers; peak "
                "memory %.0f MB\n",
                total / 1000.0, result.questionsImported, result.pictures, result.films,
                result.workers, peakMegabytes());
    const auto [copying, fitting] = floorOf(workbook, media, base + "/podloga", "C");
    // Both sides are in milliseconds: an import of 9000 against 2000 of copying and 5500 of
    // fitting gives 1.20.
    std::printf("import / floor: %.2f (goal at most 1.5)\n", total / (copying + fitting));
    QDir(target).removeRecursively();
    return 0;
}
