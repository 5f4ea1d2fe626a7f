#include "pages/announcements/announcement.h"

#include "protocol/Feeds.h"

namespace kovra {

announcement::announcement(Services& app, QQuickItem* parent)
    : FeedPage(app, "announcement", parent, "Fetching announcement...") {
    loading.fetch(Request::get(app.onServer(announcementsPath)),
                  [this](const QByteArray& answer) { return layOut(answer); });
}

bool announcement::layOut(const QByteArray& answer) {
    const AnnouncementFeed feed = parseAnnouncements(answer).value_or(AnnouncementFeed{});
    for (int index = 0; const QString& path : feed.pictures) {
        anoceloader& cell = cells.emplace_back(app, _pages);
        cell.root()->setX(cell.root()->width() * index++);
        cell.myimg = app.onServer(path);
        cell.loadImge(loading.awaitPicture());
        strip.append(cell.picture);
    }
    strip.keepNear(0);
    return !cells.empty();
}

} // namespace kovra
