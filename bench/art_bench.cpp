// The pictures drawn in code at start-up, one benchmark each, at the sizes the trainer asks for.
// First texts in the program's two families come before them, so that loading the font database
// and finding the families (paid once by whatever draws text first) are not counted.
//
// `art_bench --once=NAME` draws one picture once after the warm-up (for callgrind; NAME as in the
// benchmarks' names, or "none" for the warm-up alone); `art_bench --png=DIR` writes every picture
// as a PNG into DIR, to compare pictures across changes.
#include "platform/artwork.h"
#include "platform/look.h"
#include "windows/windowart.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

const QSize mainSize(1366, 768);
const QSize pageSize(937, 648);
const QSize aboutSize(520, 380);

QImage image(const QPixmap& pixmap) { return pixmap.toImage(); }

const std::vector<std::pair<std::string, std::function<QImage()>>>& pictures() {
    static const std::vector<std::pair<std::string, std::function<QImage()>>> all = {
        {"splash", [] { return windowart::splash(); }},
        {"mainBackground", [] { return image(artwork::mainBackground(mainSize)); }},
        {"logo", [] { return image(artwork::logo()); }},
        {"pageBackground", [] { return image(artwork::pageBackground(pageSize)); }},
        {"categoryA", [] { return image(artwork::categoryPicture(QChar('A'))); }},
        {"categoryB", [] { return image(artwork::categoryPicture(QChar('B'))); }},
        {"categoryC", [] { return image(artwork::categoryPicture(QChar('C'))); }},
        {"categoryD", [] { return image(artwork::categoryPicture(QChar('D'))); }},
        {"categoryT", [] { return image(artwork::categoryPicture(QChar('T'))); }},
        {"categoryX", [] { return image(artwork::categoryPicture(QChar('X'))); }},
        {"aboutPicture", [] { return image(windowart::aboutPicture()); }},
        {"aboutBackground", [] { return image(windowart::aboutBackground(aboutSize)); }},
    };
    return all;
}

void warmUp() {
    QImage image(64, 32, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    for (const QFont& font : {look::serif(20), look::serif(20, true), look::sans(12),
                              look::sans(12, true)}) {
        p.setFont(font);
        p.drawText(QPointF(2, 20), QStringLiteral("Kelvana"));
    }
}

void draw(benchmark::State& state, const std::function<QImage()>& picture) {
    for (auto _ : state)
        benchmark::DoNotOptimize(picture());
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    warmUp();
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], "--once=", 7) == 0) {
            const std::string name = argv[i] + 7;
            for (const auto& [pictureName, picture] : pictures()) {
                if (pictureName != name)
                    continue;
                QElapsedTimer timer;
                timer.start();
                picture();
                std::printf("%s %.2f ms\n", name.c_str(), timer.nsecsElapsed() / 1e6);
            }
            return 0;
        }
        if (std::strncmp(argv[i], "--png=", 6) == 0) {
            const QDir folder(QString::fromLocal8Bit(argv[i] + 6));
            QDir().mkpath(folder.path());
            for (const auto& [name, picture] : pictures())
                if (!picture().save(folder.filePath(QString::fromStdString(name) + ".png")))
                    return 1;
            return 0;
        }
    }
    for (const auto& [name, picture] : pictures())
        benchmark::RegisterBenchmark(name.c_str(), draw, picture)->Unit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
