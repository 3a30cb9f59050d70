// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/timer.h"

#include "platform/errorhandler.h"

// Turns the callbacks of a clock channel into handler calls: start, stop and interval changes arm
// or disarm the channel, active_ remembers which, and tick() hands the handler to
// ErrorHandler::run().
Timer::Timer(Clock& clock, const QString& name, int intervalMs, QObject* parent, bool singleShot)
    : QObject(parent), channel_(clock.createChannel([this] { tick(); })), interval_(intervalMs),
      singleShot_(singleShot) {
    setObjectName(name);
}

Timer::~Timer() = default;

void Timer::setEnabled(bool enabled) {
    if (enabled == active_)
        return;
    active_ = enabled;
    if (enabled)
        channel_->arm(interval_);
    else
        channel_->disarm();
}

void Timer::setInterval(int ms) {
    if (ms == interval_)
        return;
    interval_ = ms;
    if (active_)
        channel_->arm(interval_);
}

void Timer::tick() {
    if (!active_)
        return;
    // Stopping before the handler runs lets the handler call start() and get a new period.
    if (singleShot_)
        stop();
    if (!handler_)
        return;
    const auto handler = handler_; // the handler may replace itself
    ErrorHandler::run(handler);
}
