// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/fakefilmplayer.h"

#include "platform/errors.h"

// Calls are logged before they take effect, so the log keeps even an open() that throws; the state
// is plain flags that no real film drives.
void FakeFilmPlayer::setFileName(const QString& path) {
    calls_ << QStringLiteral("setFileName:") + path;
    fileName_ = path;
}

void FakeFilmPlayer::setDisplay(QWidget* panel) {
    calls_ << QStringLiteral("setDisplay:") + (panel ? panel->objectName() : QStringLiteral("-"));
    panel_ = panel;
}

void FakeFilmPlayer::open() {
    calls_ << QStringLiteral("open");
    open_ = false;
    playing_ = false;
    if (failure_) {
        // Taken out and reset before the throw, so one failNextOpen() spoils one open() and the
        // next succeeds.
        const QString message = *failure_;
        failure_.reset();
        throw KelvanaError(message);
    }
    open_ = true;
}

void FakeFilmPlayer::play() {
    calls_ << QStringLiteral("play");
    playing_ = true;
}

void FakeFilmPlayer::step() {
    calls_ << QStringLiteral("step");
}

void FakeFilmPlayer::previous() {
    calls_ << QStringLiteral("previous");
}

void FakeFilmPlayer::close() {
    calls_ << QStringLiteral("close");
    open_ = false;
    playing_ = false;
}

void FakeFilmPlayer::giveUp(const QString& message) {
    calls_ << QStringLiteral("givenUp");
    // Cleared before the signal, so a directly connected slot already finds the player closed.
    open_ = false;
    playing_ = false;
    emit failed(panel_, message);
}
