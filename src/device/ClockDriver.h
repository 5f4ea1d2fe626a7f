#pragma once

#include "device/Clock.h"

#include <QElapsedTimer>
#include <QTimer>

namespace kovra {

/// Advances a clock in real time from Qt's event loop.
class ClockDriver : Pinned {
public:
    explicit ClockDriver(Clock& clock);

private:
    void catchUp();

    Clock& clock;
    QElapsedTimer stopwatch;
    Duration passedOn{};
    QTimer wakeUp;
};

} // namespace kovra
