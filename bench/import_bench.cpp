// The catalogue import on a generated full-size catalogue: 3,600 rows, 1,700 pictures of
// 1280 x 720 and 200 small films. Prints the time of reading the workbook (median of five), of
// the whole import and of each of its stages, and how many cores the picture work kept busy
// (process CPU time over wall time while pictures were fitted).
//
//   import_bench [--rows=3600] [--pictures=1700] [--films=200] [--keep=DIR]
#include "catalogue/catalogue.h"
#include "catalogue/importer.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QThread>
#include <algorithm>
#include <cstdio>
#include <sys/resource.h>
#include <xlsxwriter.h>

namespace {

double cpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

int option(const QStringList& args, const QString& name, int fallback) {
    for (const QString& a : args)
        if (a.startsWith("--" + name + "="))
            return a.section('=', 1).toInt();
    return fallback;
}

void writeCatalogue(const QString& path, int rows, int pictures, int films) {
    lxw_workbook* workbook = workbook_new(QFile::encodeName(path).constData());
    lxw_worksheet* sheet = workbook_add_worksheet(workbook, "katalog");
    const char* header[] = {
        "Lp",          "Numer pytania", "Pytanie", "Odpowiedź A",      "Odpowiedź B",
        "Odpowiedź C", "Poprawna odp",  "Media",   "Zakres struktury", "Liczba punktów",
        "Kategorie"};
    for (int c = 0; c < 11; ++c)
        worksheet_write_string(sheet, 0, lxw_col_t(c), header[c], nullptr);
    for (int c = 11; c < 27; ++c)
        worksheet_write_string(sheet, 0, lxw_col_t(c), "tłumaczenie", nullptr);
    for (int i = 1; i <= rows; ++i) {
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
        text(6, basic ? (i % 2 ? "T" : "N") : QString(QChar(u'A' + i % 3)));
        if (i <= pictures)
            text(7, QString("Obraz %1.JPG").arg(i));
        else if (i <= pictures + films)
            text(7, QString("Film %1.wmv").arg(i));
        text(8, basic ? "PODSTAWOWY" : "SPECJALISTYCZNY");
        worksheet_write_number(sheet, row, 9, 1 + i % 3, nullptr);
        text(10, i % 5 ? "A,B,C,D,T" : "B");
        for (int c = 11; c < 27; ++c)
            text(c, QString("translation %1 of question %2").arg(c).arg(i));
    }
    workbook_close(workbook);
}

void writeMedia(const QString& folder, int pictures, int films) {
    for (int i = 1; i <= pictures; ++i) {
        const QString sub = QString("%1/zdjęcia %2").arg(folder).arg(i / 500);
        QDir().mkpath(sub);
        QImage image(1280, 720, QImage::Format_RGB32);
        for (int y = 0; y < 720; ++y) {
            auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
            for (int x = 0; x < 1280; ++x)
                line[x] = qRgb((x + i) & 255, (y * 2) & 255, (x ^ y) & 255);
        }
        image.save(QString("%1/Obraz %2.JPG").arg(sub).arg(i), "JPEG", 85);
    }
    QDir().mkpath(folder + "/filmy");
    QByteArray film(256 * 1024, '\0');
    for (qsizetype k = 0; k < film.size(); ++k)
        film[k] = char((k * 7919) >> 3);
    for (int i = 1; i <= films; ++i) {
        QFile file(QString("%1/filmy/Film %2.wmv").arg(folder).arg(pictures + i));
        file.open(QIODevice::WriteOnly);
        file.write(film);
    }
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    const int rows = option(args, "rows", 3600), pictures = option(args, "pictures", 1700),
              films = option(args, "films", 200);
    QTemporaryDir dir;
    const QString base = args.filter("--keep=").isEmpty()
                             ? dir.path()
                             : args.filter("--keep=").first().section('=', 1);
    const QString workbook = base + "/katalog.xlsx", media = base + "/media";
    QElapsedTimer clock;
    clock.start();
    if (!QFileInfo::exists(workbook)) {
        writeCatalogue(workbook, rows, pictures, films);
        writeMedia(media, pictures, films);
        std::printf("generated %d rows, %d pictures, %d films in %.1f s\n", rows, pictures, films,
                    clock.elapsed() / 1000.0);
    }

    QFile file(workbook);
    file.open(QIODevice::ReadOnly);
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
            if (p.stage == stage)
                return;
            const double now = clock.nsecsElapsed() / 1e6;
            if (!stage.isEmpty())
                std::printf("  %-28s %8.0f ms\n", stage.toUtf8().constData(), now - stageStart);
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
    std::printf("  %-28s %8.0f ms\n", stage.toUtf8().constData(), total - stageStart);
    std::printf("whole import: %.1f s; %d questions, %d pictures, %d films, %d workers\n",
                total / 1000.0, result.questionsImported, result.pictures, result.films,
                result.workers);
    return 0;
}
