/*
 * Waits frame by frame for the menu's ineedNet flag, then starts a monitor and meets a lost
 * network with an alert whose button clears the flag and leads home.
 */
#include "shell/ConnectivityCheck.h"

namespace kovra {

ConnectivityCheck::ConnectivityCheck(Services& app, spiner& menu, Action goHome)
    : app(app), menu(menu), goHome(std::move(goHome)) {
    checkconnection.arm();
}

void ConnectivityCheck::startMonitorIfNeeded() {
    if (!menu.ineedNet) return;
    checkconnection.stop();
    mynetMoniter.emplace(app.display.clock, app.http, app.settings.server.probe, [this] { judge(); });
}

void ConnectivityCheck::judge() {
    if (!mynetMoniter->unavailable() || alert) return;
    alert = app.display.dialogs.ask({"Error", "Network not available", {"ok"}},
                                    [this](const Answer& answer) { alertAnswered(answer); });
}

void ConnectivityCheck::alertAnswered(const Answer& answer) {
    alert.reset();
    // Closed without its button, the alert comes back if the network is still unavailable.
    if (!answer.button) return judge();
    checkconnection.arm();
    menu.ineedNet = false;
    goHome();
}

} // namespace kovra
