// SPDX-License-Identifier: GPL-3.0-or-later
// One question lookup (read the file, decode, break into lines, split the line) against just
// reading the file's bytes, on the sample program folder.
#include "bank/questionbank.h"
#include "platform/textfile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

void BM_ReadBytes(benchmark::State& state, const char* file) {
    const QString path = QDir::currentPath() + "/" + file;
    for (auto _ : state) {
        QFile f(path);
        f.open(QIODevice::ReadOnly);
        benchmark::DoNotOptimize(f.readAll());
    }
}

void BM_Lookup(benchmark::State& state, int n) {
    for (auto _ : state)
        benchmark::DoNotOptimize(bank::readQuestion(QStringLiteral("C"), n));
}

// The part of a lookup after the read: finding and decoding the line, splitting it.
void BM_FindLine(benchmark::State& state, const char* file, int line) {
    QFile f(QDir::currentPath() + "/" + file);
    f.open(QIODevice::ReadOnly);
    const QByteArray bytes = f.readAll();
    for (auto _ : state)
        benchmark::DoNotOptimize(TextFile::lineOf(bytes, line));
}

// The numbering of a folder: a folder without numeracja.txt (one look for the file), a folder
// with one as kept between reads (one look at its size and time), and the file read afresh.
void BM_NumberingFixed(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(bank::numbering());
}

QByteArray numeracja() {
    QString text = QStringLiteral("kategoria=B\njezyk=pl\npodstawowych=1750\nwszystkich=2135\n");
    for (int k = 1; k <= 32; ++k) {
        const int low = k <= 20 ? 1 + (k - 1) * 87 : 1751 + (k - 21) * 32;
        text += QStringLiteral("slot%1=%2-%3\n").arg(k).arg(low).arg(low + (k <= 20 ? 86 : 31));
    }
    return text.toUtf8();
}

void BM_NumberingKept(benchmark::State& state) {
    QTemporaryDir dir;
    QFile file(dir.filePath(bank::numberingFileName));
    file.open(QIODevice::WriteOnly);
    file.write(numeracja());
    file.close();
    const QString previous = QDir::currentPath();
    QDir::setCurrent(dir.path());
    for (auto _ : state)
        benchmark::DoNotOptimize(bank::numbering());
    QDir::setCurrent(previous);
}

void BM_NumberingParsed(benchmark::State& state) {
    const QByteArray text = numeracja();
    for (auto _ : state)
        benchmark::DoNotOptimize(bank::parseNumbering(text, QStringLiteral("numeracja.txt")));
}

BENCHMARK(BM_NumberingFixed)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_NumberingKept)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_NumberingParsed)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_FindLine, basic_line_1297, "0wx.dll", 1297)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_ReadBytes, basic_file_bytes, "0wx.dll")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Lookup, question_1297, 1297)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_ReadBytes, c_file_bytes, "02xc.dll")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Lookup, question_1498_C, 1498)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QDir::setCurrent(QStringLiteral(KELVANA_SAMPLE_DATA));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
