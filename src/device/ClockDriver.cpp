#include "device/ClockDriver.h"

#include <algorithm>

namespace kovra {
namespace {

/// Time beyond this is dropped, so that waking from a suspension does not replay hours of frames.
constexpr Duration longestStep = 250ms;
/// An alarm that is set while the driver sleeps rings at most this late.
constexpr Duration longestSleep = 20ms;

} // namespace

ClockDriver::ClockDriver(Clock& clock) : clock(clock) {
    wakeUp.setSingleShot(true);
    wakeUp.setTimerType(Qt::PreciseTimer);
    wakeUp.callOnTimeout([this] { catchUp(); });
    wakeUp.start(0);
}

void ClockDriver::catchUp() {
    if (!stopwatch.isValid()) stopwatch.start();
    const Duration elapsed(stopwatch.nsecsElapsed());
    clock.advance(std::min(elapsed - std::exchange(passedOn, elapsed), longestStep));

    const Duration spent = Duration(stopwatch.nsecsElapsed()) - elapsed;
    const Duration sleep = clock.untilNextAlarm().value_or(longestSleep) - spent;
    wakeUp.start(std::chrono::ceil<std::chrono::milliseconds>(std::clamp(sleep, Duration{}, longestSleep)));
}

} // namespace kovra
