/*
 * Waits for the phone's position, then shows the server's directions page in a web view placed
 * over the viewport item. One deadline member serves both waits in turn: 20 seconds for a
 * position, then 30 for the page.
 */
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
    // The first fix is enough; a later one would load the page again.
    positionUpdates.reset();
    const QQuickItem* viewport = child("_viewport");
    const QUrl address(app.onServer(directionsPath(fix.latitude, fix.longitude, selectedLoc)));
    webView = app.browser.show({viewport->position(), viewport->size()}, address,
                               [this](Browser::Progress progress) {
                                   hasPage = progress != Browser::Progress::Failed;
                                   // Drawn keeps the wait going but already sets hasPage, so a
                                   // page still loading when the 30 seconds end stays on view.
                                   if (progress != Browser::Progress::Drawn) endWait();
                               });
    deadline = display.clock.after(30s, [this] { endWait(); });
}

void g_map::endWait() {
    deadline.reset();
    if (!hasPage) webView.reset(); // it would cover the notice
    loading.finish(hasPage);
}

void g_map::timeOut() {
    unloadMap();
    netWork = false;
    display.dialogs.toast("Your location could not be determined, Please check your network connection");
}

} // namespace kovra
