#pragma once

#include "device/Clock.h"

#include <QDateTime>

namespace kovra {

struct Coordinate {
    double latitude = 0;
    double longitude = 0;
};

class PositionSource : Pinned {
public:
    using Update = std::function<void(Coordinate)>;

    virtual ~PositionSource() = default;
    /// Reports each fresh fix. Where the position is unknown or refused it reports nothing.
    virtual Subscription watch(Update update) = 0;
};

/// The device's own positioning.
class SystemPosition : public PositionSource {
public:
    Subscription watch(Update update) override;

private:
    QDateTime lastReported; ///< when that fix was taken
};

/// Stands in for the hardware, as on an emulator.
class FixedPosition : public PositionSource {
public:
    FixedPosition(Clock& clock, Coordinate place) : clock(clock), place(place) {}
    Subscription watch(Update update) override;

private:
    Clock& clock;
    Coordinate place;
};

} // namespace kovra
