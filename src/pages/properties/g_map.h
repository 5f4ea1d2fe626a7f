#pragma once

#include "pages/Loading.h"
#include "pages/View.h"

namespace kovra {

/// Shows the server's directions from the phone's position to a property, above all pages.
/// Its owner binds `_back`, and closes it once `netWork` is false.
class g_map : public View {
public:
    explicit g_map(Services& app) : View(app, "g_map", app.display.topLevel()) {}

    /// The destination; set before getlocation().
    QString selectedLoc;
    /// Turns false when no position has come in time.
    bool netWork = true;

    void getlocation();
    /// Ends the wait and the web view. The artwork stays for its owner to fade out.
    void unloadMap();

private:
    void showDirections(Coordinate fix);
    void endWait();
    void timeOut();

    Loading loading{app, child("notice")};
    bool hasPage = false; ///< the web view shows directions, whole or not
    Subscription positionUpdates;
    Subscription deadline;
    Subscription webView;
};

} // namespace kovra
