// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDateTime>
#include <QtGlobal>
#include <functional>
#include <memory>
#include <vector>

class QTimer;

// Source of periodic ticks for Timer. The program runs on QtClock; tests run on ManualClock,
// where time moves only when the test says so.
class Clock {
public:
    // One periodic tick source. arm() begins a full new period (also when already armed);
    // disarm() stops the ticks.
    class Channel {
    public:
        virtual ~Channel() = default;
        virtual void arm(int periodMs) = 0;
        virtual void disarm() = 0;
    };

    virtual ~Clock() = default;
    virtual std::unique_ptr<Channel> createChannel(std::function<void()> onTick) = 0;
    // The calendar time now, in UTC (what the question memory dates its reviews by).
    virtual QDateTime dateTime() const = 0;
};

// Real time through Qt's event loop.
class QtClock : public Clock {
public:
    std::unique_ptr<Channel> createChannel(std::function<void()> onTick) override;
    QDateTime dateTime() const override;
    static QtClock& instance();
};

// Virtual time for tests. advance(ms) fires every tick that falls due within the next ms
// milliseconds, in time order (ties in order of arming), each handler running to completion
// before the next tick is looked for, so handlers may arm or disarm channels as they go.
class ManualClock : public Clock {
public:
    ManualClock() = default;
    ~ManualClock() override;
    ManualClock(const ManualClock&) = delete;
    ManualClock& operator=(const ManualClock&) = delete;

    std::unique_ptr<Channel> createChannel(std::function<void()> onTick) override;

    void advance(qint64 ms);
    qint64 now() const { return now_; }
    // The calendar moves with advance(); setDateTime() moves it at once without firing any tick
    // (days pass in a test that way). It starts at 2026-01-05 08:00 UTC.
    QDateTime dateTime() const override;
    void setDateTime(const QDateTime& at);

private:
    class ManualChannel;
    friend class ManualChannel;

    std::vector<ManualChannel*> channels_;
    qint64 now_ = 0;
    qint64 calendarOffset_ = 1767600000000; // calendar ms since the epoch at now_ == 0
    quint64 armings_ = 0;
};
