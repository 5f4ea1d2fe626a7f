#pragma once

#include "device/NetworkMonitor.h"
#include "shell/spiner.h"

namespace kovra {

/// Watches the network from the moment a page needs it, and leads home through an alert when it is gone.
class ConnectivityCheck : Pinned {
public:
    ConnectivityCheck(Services& app, spiner& menu, Action goHome);

private:
    void startMonitorIfNeeded();
    void judge();
    void alertAnswered(const Answer& answer);

    Services& app;
    spiner& menu;
    Action goHome;
    std::optional<NetworkMonitor> mynetMoniter;
    Subscription alert;
    FrameCheck checkconnection{app.display.frames, [this] { startMonitorIfNeeded(); }};
};

} // namespace kovra
