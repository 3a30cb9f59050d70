#pragma once

#include <functional>

// Work started ahead of need while the program starts (the font database, the backgrounds)
// runs on one thread of the shared pool, one task after the other: the window's own thread
// keeps the other core, and the display server its share, while it builds the splash and the
// first page. On a thread of the shared pool, the toolkit does not split the task's large fills
// across the pool either.
namespace ahead {

// Queues `task` after the ones started before it.
void run(std::function<void()> task);

// Waits until every task queued before it has run.
void finish();

// Fills the font database and finds the program's two families and their fall-backs, which
// the first text drawn on the other pages would otherwise wait for (the database is shared by
// all threads).
void prepareFonts();

} // namespace ahead
