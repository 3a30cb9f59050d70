// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The phases of the exam page's question flow. Each flow timer belongs to one phase; its handler
// is a transition out of that phase, and a tick in any other phase is stale: the timer stops and
// nothing else happens. The transitions are tabled in the folder's README.
namespace exam {

enum class Phase {
    Idle,      // nothing drawn yet, or the page reset: no flow timer runs
    Loading,   // a number was put into numertest; Timer9 shows its question
    Reading,   // the reading time of a basic question; Timer13 shows its picture or film
    Watching,  // the picture or film shown; Timer1 waits while a film plays
    Answering, // the answer time of an examination slot; Timer3 counts it down
    Advancing, // the slot is being left; Timer2 scores it and moves on or ends the examination
    Ended,     // the examination ended; no question on screen
    Review,    // a question shown outside an examination, its display steps done
};

inline const char* phaseName(Phase phase) {
    switch (phase) {
    case Phase::Idle:
        return "Idle";
    case Phase::Loading:
        return "Loading";
    case Phase::Reading:
        return "Reading";
    case Phase::Watching:
        return "Watching";
    case Phase::Answering:
        return "Answering";
    case Phase::Advancing:
        return "Advancing";
    case Phase::Ended:
        return "Ended";
    case Phase::Review:
        return "Review";
    }
    return "?";
}

} // namespace exam
