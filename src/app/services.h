#pragma once

class Clock;
class Dialogs;
class UserStore;

// What the pages need from outside themselves: time, modal boxes and the user's files.
// The program passes real ones; tests pass a ManualClock, ScriptedDialogs and a store in a
// temporary folder.
struct Services {
    Clock& clock;
    Dialogs& dialogs;
    UserStore& store;
};
