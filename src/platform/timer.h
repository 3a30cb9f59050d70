// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/clock.h"

#include <QObject>
#include <functional>
#include <memory>

// A window timer with the semantics the program is written against:
// - it fires once per period until stopped;
// - start() on a running timer does not restart its period;
// - start() on a stopped timer, or setInterval() to a different value while running, begins a
//   full new period;
// - a one-shot timer stops itself in its own tick, before its handler runs.
// Every tick runs its handler inside the general error handler.
// (QTimer restarts on start() and on every setInterval(), so it is wrapped, not used bare.)
class Timer : public QObject {
    Q_OBJECT
public:
    Timer(Clock& clock, const QString& name, int intervalMs, QObject* parent = nullptr,
          bool singleShot = false);
    ~Timer() override;

    void setHandler(std::function<void()> handler) { handler_ = std::move(handler); }

    void start() { setEnabled(true); }
    void stop() { setEnabled(false); }
    void setEnabled(bool enabled);
    bool isActive() const { return active_; }

    void setInterval(int ms);
    int interval() const { return interval_; }

    void setSingleShot(bool singleShot) { singleShot_ = singleShot; }

private:
    void tick();

    std::unique_ptr<Clock::Channel> channel_;
    std::function<void()> handler_;
    int interval_;
    bool active_ = false;
    bool singleShot_;
};
