#include "pages/properties/g_map.h"

#include "protocol/Feeds.h"

namespace kovra {

void g_map::getlocation() {
    loading.begin(pleaseWait);
    positionUpdates = app.position.watch([this](Coordinate fix) { showDirections(fix); });
    deadline = display.clock.after(20s, [this] { timeOut(); });
}

void g_map::unloadMap() {
    positionUpdates.reset();
    deadline.reset();
    webView.reset();
    loading.cancel();
}

void g_map::showDirections(Coordinate fix) {
    positionUpdates.reset();
    const QQuickItem* viewport = child("_viewport");
    const QUrl address(app.onServer(directionsPath(fix.latitude, fix.longitude, selectedLoc)));
    webView = app.browser.show({viewport->position(), viewport->size()}, address,
                               [this](bool loaded) { endDirections(loaded); });
    deadline = display.clock.after(30s, [this] { endDirections(false); });
}

void g_map::endDirections(bool loaded) {
    deadline.reset();
    if (!loaded) webView.reset(); // it would cover the notice
    loading.finish(loaded);
}

void g_map::timeOut() {
    unloadMap();
    netWork = false;
    display.dialogs.toast("Your location could not be determined, Please check your network connection");
}

} // namespace kovra
