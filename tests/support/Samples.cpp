/*
 * Builds the settings, pictures and server answers that tests feed to the app. The feeds and
 * answers number their entries from 0, so a test can tell which one it sees on the screen.
 * soundAnswer ties them together by choosing one from the path of a request.
 */
#include "support/Samples.h"

#include <QBuffer>
#include <QPainter>

namespace kovra::testing {
namespace {

/// `count` copies of `entry`, with each "#" replaced by the copy's index.
QByteArray repeated(int count, const QByteArray& entry, const QByteArray& separator = {}) {
    // Two copies of "Q#" with the separator "(||)" give "Q0(||)Q1". A count of 0 gives an empty
    // string.
    QByteArrayList entries;
    for (int i = 0; i < count; ++i)
        entries << QByteArray(entry).replace('#', QByteArray::number(i));
    return entries.join(separator);
}

} // namespace

Settings sampleSettings(const QString& folder) {
    Settings settings;
    settings.server = {"http://example.org/", "http://second.example.org/", "http://example.net/probe"};
    settings.company = {"+12025550142", "http://example.com/fb", "http://example.com/tw",
                        "http://example.com/insta", "http://example.com/ytube"};
    settings.push = {"http://push.example.org/",
                     "http://backend.example.org/",
                     QString(64, 'a'),
                     QString(64, 'b'),
                     "555000555000",
                     "KovraUser"};
    // Both folders lie under the one the caller passes, so tests with folders of their own don't
    // see each other's files.
    settings.app.documentsDir = folder + "/documents";
    settings.app.privateDir = folder + "/private";
    return settings;
}

QByteArray samplePicture(QSize size, int orientation) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::blue);
    // For 160 by 120, the red part is 80 by 60. The temporary painter ends with this statement,
    // before the image is saved.
    QPainter(&image).fillRect(QRect(QPoint(), size / 2), Qt::red);
    QBuffer buffer;
    image.save(&buffer, "JPEG");
    QByteArray jpeg = buffer.data();
    // The segment goes in behind the two-byte marker that opens a JPEG. The orientation fills a
    // single hex digit, so 6 becomes 0006; a two-digit value would shift all that follows.
    if (orientation != 0)
        jpeg.insert(2,
                    QByteArray::fromHex("ffe10022 457869660000 4d4d002a00000008 0001 0112 0003 00000001 000" +
                                        QByteArray::number(orientation) + "0000 00000000"));
    return jpeg;
}

QByteArray announcementsFeed(int count) {
    return "<r><announcement>" + repeated(count, "<images>poster#.jpg</images>") + "</announcement></r>";
}

QByteArray newsFeed(int count) {
    return "<r>" +
           repeated(count, "<news><image>news#.jpg</image><heading>Heading #</heading><description>Story "
                           "#</description><created>Day #</created></news>") +
           "</r>";
}

// The cell size appears only in the attributes; it does not change the pictures that are served
// for the thumbs.
QByteArray galleryFeed(int count, QSize cell) {
    return QString("<r THUMBS_Width='%1' THUMBS_Hieght='%2'>").arg(cell.width()).arg(cell.height()).toUtf8() +
           repeated(count, "<IMAGE Thumb='thumb#.jpg' Description='Caption #'>full#.jpg</IMAGE>") + "</r>";
}

// House 3 lies at 25.3,51.5. Beyond ten houses the points repeat, because 25.10 is the same number
// as 25.1.
QByteArray propertiesFeed(int count) {
    return "<r>" + repeated(count, "<KOVRA F_name='House #'> 25.#,51.5 </KOVRA>") + "</r>";
}

// Eight fields to an ad, parted by "|". The separator between ads contains that sign too, so the
// ads have to be split before their fields.
QByteArray adsAnswer(int count) {
    return repeated(count, "x|x|Title #|Text #|Day #|x|555010#|seller#@example.org", "(||)");
}

QByteArray surveyAnswer(int count) {
    return "survay=" + repeated(count, "Q#|A#|B#|C#|D#", "(||)");
}

QByteArray soundAnswer(const Request& request, int entries, int announcements) {
    // Drawn and encoded once, then shared by all requests for a picture.
    static const QByteArray picture = samplePicture({160, 120});
    const QString path = request.url.path();
    // Must stay ahead of the folder checks, or a picture under /properties/ would be answered with
    // the feed.
    if (path.endsWith(".jpg")) return picture;
    if (path.startsWith("/properties/")) return propertiesFeed(entries);
    if (path == "/getNews.php") return newsFeed(entries);
    if (path == "/gallery/xml/gallery.xml") return galleryFeed(entries);
    if (path == "/getAnnounce.php") return announcementsFeed(announcements);
    if (path == "/getProducts.php") return adsAnswer(entries);
    // Two questions, whatever number of entries is asked for.
    if (path == "/getSurvay.php") return surveyAnswer(2);
    if (path == "/getClassifiedCategory.php") return "category=" + repeated(4, "x|x|#", "(||)");
    if (path.startsWith("/notification/")) return "<n><annonce id='3'/></n>";
    return "ok";
}

} // namespace kovra::testing
