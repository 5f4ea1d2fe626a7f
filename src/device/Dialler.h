#pragma once

#include "device/Clock.h"

#include <QString>

namespace kovra {

/// Hands numbers to the system's handler for "tel:" addresses.
class Dialler : Pinned {
public:
    explicit Dialler(const Clock& clock) : clock(clock) {}

    /// The dialler takes a moment to come up; asking again meanwhile, as a double tap does, is ignored.
    void call(const QString& number);

private:
    const Clock& clock;
    Duration busyUntil{};
};

} // namespace kovra
