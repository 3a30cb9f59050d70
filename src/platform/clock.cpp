// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/clock.h"

#include <QTimer>
#include <algorithm>

namespace {

class QtChannel : public Clock::Channel {
public:
    explicit QtChannel(std::function<void()> onTick) {
        // Qt's default coarse timer may be off by about 5% of the period.
        timer_.setTimerType(Qt::PreciseTimer);
        QObject::connect(&timer_, &QTimer::timeout, [tick = std::move(onTick)] { tick(); });
    }
    void arm(int periodMs) override { timer_.start(periodMs); }
    void disarm() override { timer_.stop(); }

private:
    QTimer timer_;
};

} // namespace

std::unique_ptr<Clock::Channel> QtClock::createChannel(std::function<void()> onTick) {
    return std::make_unique<QtChannel>(std::move(onTick));
}

QDateTime QtClock::dateTime() const {
    return QDateTime::currentDateTimeUtc();
}

QDateTime ManualClock::dateTime() const {
    return QDateTime::fromMSecsSinceEpoch(calendarOffset_ + now_, Qt::UTC);
}

void ManualClock::setDateTime(const QDateTime& at) {
    // Keeps calendarOffset_ + now_ equal to the calendar: setting 10000 at now_ 500 stores 9500,
    // and 100 ms later dateTime() gives 10100.
    calendarOffset_ = at.toMSecsSinceEpoch() - now_;
}

QtClock& QtClock::instance() {
    static QtClock clock;
    return clock;
}

class ManualClock::ManualChannel : public Clock::Channel {
public:
    ManualChannel(ManualClock* clock, std::function<void()> onTick)
        : clock_(clock), onTick_(std::move(onTick)) {
        clock_->channels_.push_back(this);
    }
    ~ManualChannel() override {
        // clock_ is null when the clock was destroyed first; there is then no list to leave.
        if (clock_) {
            auto& list = clock_->channels_;
            list.erase(std::remove(list.begin(), list.end(), this), list.end());
        }
    }
    void arm(int periodMs) override {
        // A period of 0 must not arm the channel: due_ would never move on and advance() would not
        // end.
        armed_ = periodMs > 0;
        period_ = periodMs;
        due_ = clock_ ? clock_->now_ + periodMs : 0;
        // Arming again takes a new number, which puts the channel behind others due at the same
        // time; repeated ticks keep the number.
        order_ = clock_ ? ++clock_->armings_ : 0;
    }
    void disarm() override { armed_ = false; }

    ManualClock* clock_;
    std::function<void()> onTick_;
    bool armed_ = false;
    int period_ = 0;
    qint64 due_ = 0;
    quint64 order_ = 0;
};

ManualClock::~ManualClock() {
    for (auto* channel : channels_)
        channel->clock_ = nullptr;
}

std::unique_ptr<Clock::Channel> ManualClock::createChannel(std::function<void()> onTick) {
    return std::make_unique<ManualChannel>(this, std::move(onTick));
}

void ManualClock::advance(qint64 ms) {
    const qint64 target = now_ + ms;
    for (;;) {
        ManualChannel* next = nullptr;
        // Searched afresh for each tick, since a handler may have changed the list. Periods 30 and
        // 50 armed at 0 fire at 30, 50, 60, 90 and 100 in advance(100).
        for (auto* channel : channels_) {
            if (!channel->armed_ || channel->due_ > target)
                continue;
            if (!next || channel->due_ < next->due_ ||
                (channel->due_ == next->due_ && channel->order_ < next->order_))
                next = channel;
        }
        if (!next)
            break;
        // Time and the next due time are set before the handler runs, so it reads the tick's own
        // time and an arm() inside it is not overwritten.
        now_ = next->due_;
        next->due_ += next->period_;
        next->onTick_();
    }
    now_ = target;
}
