#pragma once

#include "pages/FeedPage.h"
#include "pages/PictureStrip.h"
#include "pages/announcements/anoceloader.h"

namespace kovra {

/// The announcements, one picture each, to swipe through.
class announcement : public FeedPage {
public:
    announcement(Services& app, QQuickItem* parent);

private:
    bool layOut(const QByteArray& answer);

    QQuickItem* const _pages = child("_pages");
    std::list<anoceloader> cells;
    PictureStrip strip{display, _pages, root()};
};

} // namespace kovra
