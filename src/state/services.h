// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class Clock;
class Dialogs;
class FilmPlayer;
class Random;
class UserStore;

// What the pages need from outside themselves: time, modal boxes, the user's files, the one
// media player and the random generator. The program passes real ones; tests pass a
// ManualClock, ScriptedDialogs, a store in a temporary folder, a FakeFilmPlayer and a seed.
struct Services {
    Clock& clock;
    Dialogs& dialogs;
    UserStore& store;
    FilmPlayer& player;
    Random& random;
};
