// Memory after use: starts the trainer on the program folder (the working directory), chooses
// "Kategoria C" and shows 100 questions spread over the whole bank through `numer`, then quits.
// Boxes are answered by script and the user's files go to a temporary folder.
#include "app/mainwindow.h"
#include "app/userstore.h"
#include "platform/application.h"
#include "platform/clock.h"
#include "platform/errorhandler.h"
#include "platform/processfilmplayer.h"
#include "platform/random.h"
#include "platform/scripteddialogs.h"

#include <QAbstractButton>
#include <QScreen>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>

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

    MainWindow window(Services{QtClock::instance(), dialogs, store, player, random}, nullptr,
                      KELVANA_SPLASH_MS);
    if (QScreen* screen = window.screen())
        window.setGeometry(screen->availableGeometry());
    window.showMaximized();

    int status = 0;
    QTimer::singleShot(0, &app, [&] {
        auto* category = window.findChild<QAbstractButton*>(QStringLiteral("AdvSmoothButton26"));
        auto* numer = window.findChild<QSpinBox*>(QStringLiteral("numer"));
        if (!category || !numer) {
            std::fprintf(stderr, "category button or numer not found\n");
            status = 1;
            QCoreApplication::exit(1);
            return;
        }
        category->click();
        QCoreApplication::processEvents();
        const int last = numer->maximum();
        for (int i = 1; i <= 100; ++i) {
            numer->setValue(1 + (i * 149) % last);
            QCoreApplication::processEvents();
        }
        if (!dialogs.shown().isEmpty())
            std::fprintf(stderr, "%lld boxes shown\n", qlonglong(dialogs.shown().size()));
        QCoreApplication::exit(status);
    });
    return app.exec();
}
