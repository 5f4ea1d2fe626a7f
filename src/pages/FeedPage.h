#pragma once

#include "pages/Loading.h"
#include "pages/Page.h"

namespace kovra {

/// A page whose content comes from the server as it opens.
class FeedPage : public Page {
protected:
    FeedPage(Services& app, const QString& symbol, QQuickItem* parent, const QString& waitingMessage)
        : Page(app, symbol, parent) {
        loading.begin(waitingMessage);
    }

    Loading loading{app, child("notice")};

public:
    /// The page's spinner, which the menu disposes once the page has left.
    Spinner& p = loading.p;
};

} // namespace kovra
