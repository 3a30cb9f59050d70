// SPDX-License-Identifier: GPL-3.0-or-later
// kelvana-import: turns the official question catalogue into a program folder of its own.

#include "catalogue/importer.h"
#include "catalogue/importerror.h"
#include "catalogue/placement.h"
#include "platform/errors.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <atomic>
#include <csignal>
#include <cstdio>

namespace {

// Runs importCatalogue from the command line. main turns the arguments into an ImportRequest,
// looks for the program's own folder, installs the signal handlers and then imports on the main
// thread, with progress going to stdout and errors to stderr. The handler only sets two atomics:
// the import polls interrupted, and main builds the exit code from signalNumber. Text is flushed
// as it is written, so progress shows at once even through a pipe.
void print(FILE* stream, const QString& text) {
    std::fputs(text.toLocal8Bit().constData(), stream);
    std::fflush(stream);
}

const QString usage = QStringLiteral(
    "Użycie: kelvana-import [--kategoria A|B|C|D|T] [--jezyk pl|en|de|uk] KATALOG.xlsx MEDIA "
    "NOWY_FOLDER\n"
    "  KATALOG.xlsx        katalog pytań egzaminacyjnych pobrany ze strony ministerstwa\n"
    "  MEDIA               folder z obrazami i filmami (z podfolderami) albo ich archiwum .zip\n"
    "  NOWY_FOLDER         folder programu do utworzenia (nie może istnieć albo musi być pusty)\n"
    "  --kategoria K       kategoria prawa jazdy: A, B, C, D albo T (domyślnie C)\n"
    "  --jezyk J           język pytań: pl (polski, domyślnie), en (angielski), de (niemiecki),\n"
    "                      uk (ukraiński); pytanie bez tłumaczenia zostaje po polsku\n"
    "  --watki N           liczba wątków dopasowujących obrazy (domyślnie po jednym na rdzeń)\n"
    "  --help              ten opis\n"
    "Nowy folder dostaje strony i obrazki programu z folderu, w którym program jest "
    "zainstalowany.\n"
    "Przerwanie (Ctrl+C) nie zostawia niczego w miejscu nowego folderu.\n"
    "Kod wyjścia: 0 gotowe, 1 błąd, 2 złe argumenty, 130 przerwane (Ctrl+C), 143 przerwane\n"
    "sygnałem SIGTERM.\n");

// Set by SIGINT and SIGTERM; the import stops at its next check and removes its build folder.
// A second signal ends the command at once (the next import removes what it left).
std::atomic<bool> interrupted{false};
std::atomic<int> signalNumber{0};
// A signal handler may touch only lock-free atomics; one built on a lock could deadlock with the
// code it interrupted.
static_assert(std::atomic<bool>::is_always_lock_free && std::atomic<int>::is_always_lock_free);

// The number is stored first, so whoever sees interrupted as true also finds the signal that
// caused it.
extern "C" void onSignal(int number) {
    signalNumber = number;
    interrupted = true;
}

// The program's own folder, whose reference pages and pictures the new folder gets: beside the
// installed command (share/kelvana next to libexec/kelvana or bin), the installed data folder,
// the source tree's sample folder for a command run from its build folder, and last the
// current directory.
QString programFolder(const QString& executableFolder) {
    const QStringList candidates{
        executableFolder + QStringLiteral("/../../share/kelvana"),
        executableFolder + QStringLiteral("/../share/kelvana"),
#ifdef KELVANA_DATA_DIR
        QStringLiteral(KELVANA_DATA_DIR),
#endif
#ifdef KELVANA_SOURCE_DATA
        QStringLiteral(KELVANA_SOURCE_DATA),
#endif
        QDir::currentPath(),
    };
    // The first candidate holding both files wins, so the order of the list is the order of
    // preference.
    for (const QString& folder : candidates)
        if (QFileInfo::exists(folder + QStringLiteral("/obrazki_kelvac/empty.jpg")) &&
            QFileInfo::exists(folder + QStringLiteral("/0wx.dll")))
            return QDir::cleanPath(folder);
    // Reached when no candidate has both files. importCatalogue still checks this folder for
    // empty.jpg and refuses it with a message if that is missing.
    return QDir::currentPath();
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    catalogue::ImportRequest request;
    QStringList files;
    for (int i = 0; i < args.size(); ++i) {
        const QString& a = args[i];
        // Takes both spellings: "--watki=4" gives what follows the 8 characters of "--watki=",
        // while "--watki 4" takes the next argument and moves i past it. Call it once per option,
        // since the second form consumes an argument. An option at the very end yields an empty
        // string.
        auto value = [&](const QString& option) -> QString {
            if (a.startsWith(option + u'='))
                return a.mid(option.size() + 1);
            if (i + 1 < args.size())
                return args[++i];
            return {};
        };
        if (a == u"--help" || a == u"-h") {
            print(stdout, usage);
            return 0;
        } else if (a == u"--kategoria" || a.startsWith(QLatin1String("--kategoria="))) {
            request.kategoria = value(QStringLiteral("--kategoria")).toUpper();
            if (!catalogue::categories().contains(request.kategoria)) {
                print(stderr,
                      QStringLiteral("Nieznana kategoria „%1”.\n").arg(request.kategoria) + usage);
                return 2;
            }
        } else if (a == u"--jezyk" || a.startsWith(QLatin1String("--jezyk="))) {
            const QString code = value(QStringLiteral("--jezyk")).toLower();
            if (!catalogue::languageFromCode(code, &request.language)) {
                print(stderr, QStringLiteral("Nieznany język „%1”.\n").arg(code) + usage);
                return 2;
            }
        } else if (a == u"--watki" || a.startsWith(QLatin1String("--watki="))) {
            bool ok = false;
            request.threads = value(QStringLiteral("--watki")).toInt(&ok);
            // 0 is refused although ImportRequest uses it for one worker per core; leaving the
            // option out gives that. A missing or non-numeric value fails through ok.
            if (!ok || request.threads < 1 || request.threads > 256) {
                print(stderr, QStringLiteral("Liczba wątków musi być od 1 do 256.\n") + usage);
                return 2;
            }
        } else if (a == u"--") {
            // Everything after "--" is a path, so a folder named "--media" can be given.
            files += args.mid(i + 1);
            break;
        } else if (a.startsWith(QLatin1String("--"))) {
            print(stderr, QStringLiteral("Nieznana opcja „%1”.\n").arg(a) + usage);
            return 2;
        } else {
            // Only a double dash marks an unknown option; a word such as "-x.zip" is taken as a
            // path.
            files << a;
        }
    }
    if (files.size() != 3) {
        print(stderr, usage);
        return 2;
    }
    request.workbook = files[0];
    request.media = files[1];
    request.target = files[2];
    request.programFolder = programFolder(QCoreApplication::applicationDirPath());

    struct sigaction action {};
    action.sa_handler = onSignal;
    // SA_RESETHAND restores the default action as the handler starts, so a repeat of the same
    // signal ends the process.
    action.sa_flags = SA_RESETHAND;
    sigemptyset(&action.sa_mask);
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);

    QString lastStage;
    int lastPercent = -1;
    QElapsedTimer clock;
    clock.start();
    try {
        const auto result = catalogue::importCatalogue(
            request,
            [&](const catalogue::ImportProgress& p) {
                // The total is 0 when no placed question has a usable file, hence the guard
                // against dividing by zero.
                const int percent = p.total > 0 ? int(p.done * 100 / p.total) : 0;
                // Prints a new stage at once, and after that only changed multiples of ten. With
                // 1000 files, 100 done prints 10%, 101 to 109 are still 10% and stay quiet, and
                // 110 is 11% and is dropped.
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
            },
            &interrupted);
        print(stdout, result.summary + QStringLiteral("\nCzas: %1 s, wątków do obrazów: %2\n")
                                           .arg(double(clock.elapsed()) / 1000.0, 0, 'f', 1)
                                           .arg(result.workers));
        return 0;
    } catch (const catalogue::ImportCancelled&) {
        // This handler must stand before the one for KelvanaError, the base class, which would
        // otherwise catch a cancel and end with code 1.
        print(stderr, QStringLiteral("Import przerwany. Nic nie zostało utworzone w \"%1\".\n")
                          .arg(request.target));
        // The shell's convention for a signal: SIGINT is 2 and gives 130, SIGTERM is 15 and gives
        // 143.
        return 128 + (signalNumber ? signalNumber.load() : SIGINT);
    } catch (const KelvanaError& error) {
        print(stderr, QStringLiteral("Błąd: %1\nNic nie zostało utworzone w \"%2\".\n")
                          .arg(error.message(), request.target));
        return 1;
    }
}
