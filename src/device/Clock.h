#pragma once

#include "base/Callback.h"

#include <chrono>
#include <map>
#include <optional>

namespace kovra {

using namespace std::chrono_literals;
using Duration = std::chrono::nanoseconds;

/// The one source of time. It stands still until it is advanced: by a ClockDriver in the app, by hand in
/// tests. Alarms that are due at the same moment ring in the order in which they were set.
class Clock : Pinned {
public:
    Duration now() const { return time; }

    Subscription after(Duration delay, Action action);
    Subscription every(Duration period, Action action);

    void advance(Duration span);
    std::optional<Duration> untilNextAlarm() const;

private:
    struct Alarm {
        Callback<> ring;
        std::optional<Duration> period;
    };

    Duration time{};
    std::multimap<Duration, Alarm> alarms;
};

/// Ticks once per period from start() until stop(). Starting a running timer leaves it at its rhythm.
class Timer : Pinned {
public:
    Timer(Clock& clock, Duration period, Action tick) : clock(clock), period(period), tick(std::move(tick)) {}

    void start() {
        if (!ticking) ticking = clock.every(period, tick);
    }
    void stop() { ticking.reset(); }

private:
    Clock& clock;
    Duration period;
    Action tick;
    Subscription ticking;
};

} // namespace kovra
