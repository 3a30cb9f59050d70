// One question lookup (read the file, decode, break into lines, split the line) against just
// reading the file's bytes, on the sample program folder.
#include "bank/questionbank.h"
#include "platform/textfile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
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
