/*
 * Runs queued tasks in order on one pool thread at a time: run() appends a task and starts drain()
 * if none is active, and drain() ends once the queue is empty.
 */
#include "platform/ahead.h"

#include "platform/look.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QThreadPool>

#include <deque>
#include <future>
#include <mutex>

namespace ahead {

namespace {

std::mutex mutex;
std::deque<std::function<void()>> queue;
bool running = false;

void drain() {
    for (;;) {
        std::function<void()> task;
        {
            std::lock_guard lock(mutex);
            // The empty check and the flag change share one lock, so a task added meanwhile is
            // either seen here or starts a new drain().
            if (queue.empty()) {
                running = false;
                return;
            }
            task = std::move(queue.front());
            queue.pop_front();
        }
        // Runs without the lock, so a task may itself call run().
        task();
    }
}

} // namespace

void run(std::function<void()> task) {
    std::lock_guard lock(mutex);
    queue.push_back(std::move(task));
    if (!running) {
        running = true;
        QThreadPool::globalInstance()->start(drain);
    }
}

void finish() {
    std::promise<void> done;
    run([&done] { done.set_value(); });
    done.get_future().wait();
}

void prepareFonts() {
    run([] {
        QFontDatabase::families();
        for (const QFont& font : {look::serif(13, true), look::sans(11, true)})
            QFontMetricsF(font).height();
    });
}

} // namespace ahead
