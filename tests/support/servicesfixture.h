// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/clock.h"
#include "platform/errorhandler.h"
#include "platform/random.h"
#include "state/services.h"
#include "state/userstore.h"
#include "support/fakefilmplayer.h"
#include "support/scripteddialogs.h"

#include <QTemporaryDir>

// What the pages take from outside, for a test: an empty user data folder in a temporary
// folder, virtual time, scripted boxes (which also take the error handler's boxes for the life
// of the fixture), a film player that plays nothing and a seeded random generator.
class ServicesFixture {
public:
    explicit ServicesFixture(quint64 seed = 1) : random(seed) {
        ErrorHandler::install(&dialogs, QStringLiteral("Kelvana 2012"));
    }
    ~ServicesFixture() { ErrorHandler::install(nullptr, QStringLiteral("Kelvana 2012")); }
    ServicesFixture(const ServicesFixture&) = delete;
    ServicesFixture& operator=(const ServicesFixture&) = delete;

    Services services() { return Services{clock, dialogs, userStore, player, random}; }

    QTemporaryDir userFolder;
    ManualClock clock;
    ScriptedDialogs dialogs;
    UserStore userStore{userFolder.path()};
    FakeFilmPlayer player;
    Random random;
};
