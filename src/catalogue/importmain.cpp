// kelvana-import: turns the official question catalogue into a program folder of its own.

#include "catalogue/importer.h"
#include "platform/errors.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <cstdio>

namespace {

void print(FILE* stream, const QString& text) {
    std::fputs(text.toLocal8Bit().constData(), stream);
    std::fflush(stream);
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 4) {
        print(stderr,
              QStringLiteral("Użycie: kelvana-import KATALOG.xlsx MEDIA NOWY_FOLDER\n"
                             "  KATALOG.xlsx  katalog pytań egzaminacyjnych pobrany ze strony "
                             "ministerstwa\n"
                             "  MEDIA         folder z obrazami i filmami (z podfolderami) albo "
                             "ich archiwum .zip\n"
                             "  NOWY_FOLDER   folder programu do utworzenia (nie może istnieć "
                             "albo musi być pusty)\n"
                             "Uruchom z folderu programu: nowy folder dostaje jego strony i "
                             "obrazki.\n"));
        return 2;
    }
    catalogue::ImportRequest request;
    request.workbook = args[1];
    request.media = args[2];
    request.target = args[3];
    request.programFolder = QDir::currentPath();

    QString lastStage;
    int lastPercent = -1;
    QElapsedTimer clock;
    clock.start();
    try {
        const auto result =
            catalogue::importCatalogue(request, [&](const catalogue::ImportProgress& p) {
                const int percent = p.total > 0 ? int(p.done * 100 / p.total) : 0;
                if (p.stage == lastStage && (percent == lastPercent || percent % 10 != 0))
                    return;
                if (p.stage != lastStage)
                    print(stdout, p.stage + QStringLiteral("...\n"));
                else
                    print(
                        stdout,
                        QStringLiteral("  %1% (%2 z %3)\n").arg(percent).arg(p.done).arg(p.total));
                lastStage = p.stage;
                lastPercent = percent;
            });
        print(stdout, result.summary + QStringLiteral("\nCzas: %1 s, wątków do obrazów: %2\n")
                                           .arg(double(clock.elapsed()) / 1000.0, 0, 'f', 1)
                                           .arg(result.workers));
        return 0;
    } catch (const KelvanaError& error) {
        print(stderr, QStringLiteral("Błąd: %1\nNic nie zostało utworzone w \"%2\".\n")
                          .arg(error.message(), request.target));
        return 1;
    }
}
