// SPDX-License-Identifier: GPL-3.0-or-later
// Memory after use: starts the trainer on the program folder (the working directory), chooses
// "Kategoria C" and shows 100 questions spread over the whole bank through `numer`, then quits.
// Boxes are answered by script and the user's files go to a temporary folder. Prints how many
// films were among the questions and the film helper's peak resident memory (VmHWM, in kB;
// the helper is a process of its own, so the window process's figure leaves it out).
#include "app/mainwindow.h"
#include "app/startup.h"
#include "platform/application.h"
#include "platform/clock.h"
#include "platform/errorhandler.h"
#include "platform/processfilmplayer.h"
#include "platform/random.h"
#include "state/userstore.h"
#include "support/scripteddialogs.h"

#include <QAbstractButton>
#include <QFile>
#include <QScreen>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <cstdio>

namespace {

// VmHWM of a running process, in kB; 0 when it cannot be read.
qint64 peakKb(qint64 pid) {
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (pid <= 0 || !status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong();
    return 0;
}

} // namespace

#ifndef KELVANA_SPLASH_MS
#define KELVANA_SPLASH_MS 1000
#endif

int main(int argc, char** argv) {
    Application app(argc, argv);
    const QString title = QStringLiteral("Kelvana 2012");
    Application::setApplicationName(title);

    QTemporaryDir userFolder;
    ScriptedDialogs dialogs;
    ErrorHandler::install(&dialogs, title);
    UserStore store(userFolder.path());
    ProcessFilmPlayer player(QStringLiteral(KELVANA_FILM_HELPER));
    Random random(12345);

    std::unique_ptr<MainWindow> window;
    int status = 0;
    auto run = [&] {
        auto* category = window->findChild<QAbstractButton*>(QStringLiteral("AdvSmoothButton26"));
        if (category)
            category->click();
        QCoreApplication::processEvents();
        auto* numer = window->findChild<QSpinBox*>(QStringLiteral("numer"));
        if (!category || !numer) {
            std::fprintf(stderr, "category button or numer not found\n");
            status = 1;
            QCoreApplication::exit(1);
            return;
        }
        const int last = numer->maximum();
        int films = 0;
        qint64 helperPeakKb = 0;
        for (int i = 1; i <= 100; ++i) {
            numer->setValue(1 + (i * 149) % last);
            QCoreApplication::processEvents();
            if (player.isOpen()) {
                ++films;
                helperPeakKb = std::max(helperPeakKb, peakKb(player.helperPid()));
            }
        }
        helperPeakKb = std::max(helperPeakKb, peakKb(player.helperPid()));
        std::printf("films=%d helper_peak_kb=%lld\n", films, qlonglong(helperPeakKb));
        if (!dialogs.shown().isEmpty())
            std::fprintf(stderr, "%lld boxes shown\n", qlonglong(dialogs.shown().size()));
        QCoreApplication::exit(status);
    };
    showSplashThen(
        QtClock::instance(),
        [&] {
            window = std::make_unique<MainWindow>(
                Services{QtClock::instance(), dialogs, store, player, random});
            if (QScreen* screen = window->screen())
                window->setGeometry(screen->availableGeometry());
            window->showMaximized();
            QTimer::singleShot(0, &app, run);
        },
        KELVANA_SPLASH_MS);
    return app.exec();
}
