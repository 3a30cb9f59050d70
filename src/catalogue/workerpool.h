// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace catalogue {

// Runs tasks on a fixed set of threads, with at most `limit` of them waiting or running. Built on
// the standard library's threads and locks, which ThreadSanitizer sees through (it cannot see
// inside Qt's thread pool). The destructor lets every task finish, then ends the threads.
class WorkerPool {
public:
    WorkerPool(int threads, int limit) : limit_(limit) {
        for (int i = 0; i < threads; ++i)
            threads_.emplace_back([this] { work(); });
    }
    ~WorkerPool() {
        {
            std::lock_guard lock(mutex_);
            closing_ = true;
        }
        wake_.notify_all();
        for (std::thread& thread : threads_)
            thread.join();
    }
    int threadCount() const { return int(threads_.size()); }

    // Waits up to `ms` for room for another task.
    bool waitForRoom(int ms) {
        std::unique_lock lock(mutex_);
        return changed_.wait_for(lock, std::chrono::milliseconds(ms),
                                 [this] { return pending_ < limit_; });
    }
    void start(std::function<void()> task) {
        {
            std::lock_guard lock(mutex_);
            tasks_.push_back(std::move(task));
            ++pending_;
        }
        wake_.notify_one();
    }
    // Waits up to `ms` for every task to finish.
    bool waitForDone(int ms) {
        std::unique_lock lock(mutex_);
        return changed_.wait_for(lock, std::chrono::milliseconds(ms),
                                 [this] { return pending_ == 0; });
    }

private:
    void work() {
        for (;;) {
            std::function<void()> task;
            {
                std::unique_lock lock(mutex_);
                wake_.wait(lock, [this] { return closing_ || !tasks_.empty(); });
                if (tasks_.empty())
                    return;
                task = std::move(tasks_.front());
                tasks_.pop_front();
            }
            try {
                task();
            } catch (...) {
                // A task reports its own failures; nothing may escape a worker.
            }
            {
                std::lock_guard lock(mutex_);
                --pending_;
            }
            changed_.notify_all();
        }
    }

    const int limit_;
    std::mutex mutex_;
    std::condition_variable wake_;    // a task is queued, or the pool closes
    std::condition_variable changed_; // a task has finished
    std::deque<std::function<void()>> tasks_;
    int pending_ = 0; // queued or running
    bool closing_ = false;
    std::vector<std::thread> threads_;
};

} // namespace catalogue
