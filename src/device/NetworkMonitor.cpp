#include "device/NetworkMonitor.h"

namespace kovra {

NetworkMonitor::NetworkMonitor(Clock& clock, Http& http, const QString& address, Action report)
    : http(http), probe(Request::get(address, Lane::Service)), report(std::move(report)),
      rhythm(clock.every(5s, [this] { ask(); })) {
    probe.followsRedirects = false;
    probe.largestAnswer = 4096; // the status line is all that matters
    ask();
}

void NetworkMonitor::ask() {
    if (asking) return;
    asking = http.send(probe, [this](const Response& response) {
        asking.reset();
        const bool answered = response.status != 0;
        if (std::exchange(result, answered) != answered) report();
    });
}

} // namespace kovra
