/*
 * Rings alarms from a map sorted by due time as the time is advanced. A revoked alarm stays in the
 * map until it is due, and then does nothing.
 */
#include "device/Clock.h"

namespace kovra {

Subscription Clock::after(Duration delay, Action action) {
    const Callback<> ring(std::move(action));
    alarms.emplace(time + delay, Alarm{ring, std::nullopt});
    return ring.subscription();
}

Subscription Clock::every(Duration period, Action action) {
    const Callback<> ring(std::move(action));
    alarms.emplace(time + period, Alarm{ring, period});
    return ring.subscription();
}

void Clock::advance(Duration span) {
    const Duration end = time + span;
    while (!alarms.empty() && alarms.begin()->first <= end) {
        const auto due = alarms.extract(alarms.begin());
        const Alarm& alarm = due.mapped();
        time = due.key();
        // Counting from the due time avoids drift: a 20 ms period advanced by 50 ms rings at 20
        // and 40.
        if (alarm.period && !alarm.ring.revoked()) alarms.emplace(time + *alarm.period, alarm);
        alarm.ring();
    }
    time = end;
}

std::optional<Duration> Clock::untilNextAlarm() const {
    if (alarms.empty()) return std::nullopt;
    return alarms.begin()->first - time;
}

} // namespace kovra
