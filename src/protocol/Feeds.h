#pragma once

#include <QSize>
#include <QStringList>

#include <optional>
#include <vector>

// The XML feeds. An answer that is no XML has no entries, and what an entry lacks is empty.
namespace kovra {

struct PropertyEntry {
    QString name;
    QString position; ///< latitude and longitude, joined by a comma
};
std::vector<PropertyEntry> parseProperties(const QByteArray& xml);

/// The path and query of the directions page. Nothing is escaped: the server expects both "+" as they are.
QString directionsPath(double latitude, double longitude, const QString& destination);

struct NewsEntry {
    QString image, heading, description, created;
};
std::vector<NewsEntry> parseNews(const QByteArray& xml);

struct GalleryFeed {
    struct Entry {
        QString thumbnail, description, picture;
    };
    QSize cell;
    std::vector<Entry> entries;
};
GalleryFeed parseGallery(const QByteArray& xml);

constexpr auto announcementsPath = "getAnnounce.php";
struct AnnouncementFeed {
    int count = 0; ///< of all that the `announcement` elements hold, pictures or not
    QStringList pictures;
};
/// None if the answer is no XML, which the watcher must tell from a count of 0.
std::optional<AnnouncementFeed> parseAnnouncements(const QByteArray& xml);

struct FaqMenu {
    struct Item {
        QString Numbs, Ititle, IcontentType, IcontentData; // number, question, kind of answer, answer
    };
    std::vector<Item> MENU_ARRAY;
    int OPENED_MENU = 0; ///< counted from 1
    bool MOVE_ON_MOUSE_OVER = false;
};
FaqMenu parseFaq(const QByteArray& xml);

} // namespace kovra
