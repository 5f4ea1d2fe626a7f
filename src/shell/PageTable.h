#pragma once

#include "pages/Page.h"

#include <span>

namespace kovra {

/// What the menu watches for on a page, and does once that page has faded out or begun to slide away.
struct LeaveWatcher {
    void (*cleanUp)(Page&) = nullptr;
    bool clearsIneedNet = false;
    /// Tells when the page's job is done, which sends the app home.
    bool (*completed)(Page&) = nullptr;
    /// A page that slides away has left once its x is at or below this.
    qreal leftAt = -10;
};

/// One entry of the wheel, and the page behind it.
struct PageKind {
    const char* entry;
    std::unique_ptr<Page> (*create)(Services&, QQuickItem* parent);
    std::optional<bool> ineedNet = {}; ///< what opening the page sets the menu's flag to, if anything
    LeaveWatcher watcher = {};
    bool beneathHeader = false;
};

std::span<const PageKind> pageKinds();
const PageKind& pageKind(const QString& entry);

} // namespace kovra
