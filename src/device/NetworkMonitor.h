#pragma once

#include "device/Http.h"

namespace kovra {

/// Asks a web address every five seconds and reports its first result and each change.
/// Any HTTP answer, an error too, means that the network is available.
class NetworkMonitor : Pinned {
public:
    NetworkMonitor(Clock& clock, Http& http, const QString& address, Action report);

    /// Whether the last probe got no answer.
    bool unavailable() const { return result == false; }

private:
    void ask();

    Http& http;
    Request probe;
    Callback<> report;
    std::optional<bool> result;
    Subscription asking;
    Subscription rhythm;
};

} // namespace kovra
