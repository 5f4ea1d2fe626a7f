/*
 * Turns the server's XML answers into plain structs, and builds the path of the directions page.
 * Each parser reads the answer into a document tree, starts from the root element and copies out
 * attributes or trimmed text, so a result does not depend on the tree.
 */
#include "protocol/Feeds.h"

#include "protocol/Xml.h"

#include <QLocale>

namespace kovra {
namespace {

// Keeps sides from 1 to 2000 and replaces the rest with 150: "2000" stays, while "0" and "2001"
// both give 150.
int cellSide(const QString& text) {
    constexpr int usual = 150;
    constexpr int largest = 2000;
    const int side = wholeNumber(text);
    return side > 0 && side <= largest ? side : usual;
}

QString shortest(double degrees) {
    // Gives the fewest digits that still read back as the same double, without an exponent: 25.25
    // becomes "25.25", not "25.250000".
    return QString::number(degrees, 'f', QLocale::FloatingPointShortest);
}

} // namespace

std::vector<PropertyEntry> parseProperties(const QByteArray& xml) {
    const QDomDocument document = parseXml(xml);
    std::vector<PropertyEntry> properties;
    for (const QDomElement& entry : childElements(document.documentElement(), "KOVRA"))
        properties.push_back({entry.attribute("F_name"), trimmedText(entry)});
    return properties;
}

QString directionsPath(double latitude, double longitude, const QString& destination) {
    // For 25.25, 55.5 and "25.1,55.2" the result is
    // "mymap.php?location_start=25.25,55.5+&location_end=+25.1,55.2".
    return "mymap.php?location_start=" + shortest(latitude) + ',' + shortest(longitude) + "+&location_end=+" +
           destination;
}

std::vector<NewsEntry> parseNews(const QByteArray& xml) {
    const QDomDocument document = parseXml(xml);
    std::vector<NewsEntry> entries;
    for (const QDomElement& entry : childElements(document.documentElement(), "news")) {
        const auto part = [&entry](const char* name) { return trimmedText(entry.firstChildElement(name)); };
        entries.push_back({part("image"), part("heading"), part("description"), part("created")});
    }
    return entries;
}

GalleryFeed parseGallery(const QByteArray& xml) {
    const QDomDocument document = parseXml(xml);
    const QDomElement root = document.documentElement();
    GalleryFeed feed;
    // The attributes are looked up exactly as spelled here, so the odd spelling has to stay as
    // long as the feed uses it.
    feed.cell = {cellSide(root.attribute("THUMBS_Width")), cellSide(root.attribute("THUMBS_Hieght"))};
    for (const QDomElement& entry : childElements(root, "IMAGE"))
        feed.entries.push_back(
            {entry.attribute("Thumb"), entry.attribute("Description"), trimmedText(entry)});
    return feed;
}

std::optional<AnnouncementFeed> parseAnnouncements(const QByteArray& xml) {
    const QDomDocument document = parseXml(xml);
    // A document that merely has no announcements passes this test and gives a count of 0.
    if (document.documentElement().isNull()) return std::nullopt;

    AnnouncementFeed feed;
    for (const QDomElement& list : childElements(document.documentElement(), "announcement")) {
        for (QDomNode entry = list.firstChild(); !entry.isNull(); entry = entry.nextSibling()) {
            // Comments and the blank text between elements do not count. Two `images` elements and
            // one line of text give a count of 3, but 2 pictures.
            if (entry.isElement() || (entry.isText() && !entry.nodeValue().trimmed().isEmpty())) ++feed.count;
            if (entry.toElement().tagName() == "images") feed.pictures << trimmedText(entry.toElement());
        }
    }
    return feed;
}

FaqMenu parseFaq(const QByteArray& xml) {
    const QDomDocument document = parseXml(xml);
    const QDomElement root = document.documentElement();
    FaqMenu menu;
    // elementsByTagName() searches at any depth, so items inside other elements are found too, in
    // document order.
    const QDomNodeList items = root.elementsByTagName("item");
    for (int i = 0; i < items.size(); ++i) {
        const QDomElement item = items.at(i).toElement();
        menu.MENU_ARRAY.push_back({item.attribute("Numbs"), item.attribute("Ititle"),
                                   item.attribute("IcontentType"), item.attribute("IcontentData")});
    }
    menu.OPENED_MENU = wholeNumber(root.attribute("menuOpen"));
    menu.MOVE_ON_MOUSE_OVER = root.attribute("moveOnMouseOver") == "true";
    return menu;
}

} // namespace kovra
