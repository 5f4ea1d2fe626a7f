#pragma once

#include "base/Signal.h"
#include "device/Clock.h"

namespace kovra {

/// Fixed steps of the clock at the configured rate, whatever the screen's own rate is.
class Frames : Pinned {
public:
    Frames(Clock& clock, int rate) : ticking(clock.every(Duration(1s) / rate, [this] { stepped.fire(); })) {}

    Signal<> stepped;

private:
    Subscription ticking;
};

/// Runs on every frame while it is armed. Checks run in the order in which they were armed, and arming
/// one that is armed has no effect.
class FrameCheck : Pinned {
public:
    FrameCheck(Frames& frames, Action check) : frames(frames), check(std::move(check)) {}

    void arm() {
        if (!listening) listening = frames.stepped.listen(check);
    }
    void stop() { listening.reset(); }

private:
    Frames& frames;
    Action check;
    Subscription listening;
};

} // namespace kovra
