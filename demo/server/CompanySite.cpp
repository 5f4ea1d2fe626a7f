/*
 * Registers the HTTP routes that hand out sample content and take in form submissions. The read
 * routes build their answers from files when a request comes in, so edits to those files show
 * without a restart. Form routes pass their fields to the inbox, and the ad lists read them back
 * from there, so an ad that was posted turns up in the next listing. Handlers keep a pointer to
 * this object and run on the server's threads, so it must live for as long as the server listens.
 * The paths never change after construction, and the inbox does its own locking.
 */
#include "CompanySite.h"

#include <QDateTime>
#include <QLocale>
#include <QUrl>

namespace demo {
namespace {

using httplib::Request;
using httplib::Response;

constexpr auto html = "text/html; charset=utf-8";
constexpr auto plain = "text/plain; charset=utf-8";

// The separators are encoded along with the text, so the value holds no bare "&" or "=" that could
// end it early: the name "survay" with the records "a" and "b" gives "survay=a%28%7C%7C%29b".
std::string asVariable(const char* name, const QStringList& records) {
    return std::string(name) + '=' + QUrl::toPercentEncoding(records.join("(||)")).toStdString();
}

void acknowledge(Response& response, bool stored) {
    response.status = stored ? 200 : 500;
    response.set_content(stored ? "result=ok" : "result=failed", plain);
}

} // namespace

// The members get a trailing slash because names are simply appended to them later. In the body,
// "site" and "data" mean the QDir parameters, which hide the string members of the same names.
CompanySite::CompanySite(httplib::Server& server, const QDir& site, const QDir& data, Inbox& inbox)
    : site(site.absolutePath() + '/'), data(data.absolutePath() + '/'), inbox(inbox) {
    // The folder has to exist before it is mounted, because httplib refuses to mount a missing
    // one. Mounts are tried in the order in which they were set, so an added announcement hides a
    // sample one of the same name, and a name not found there falls through to the site folder.
    data.mkpath("announcements");
    server.set_mount_point("/announcements", data.filePath("announcements").toStdString());
    server.set_mount_point("/", site.path().toStdString());
    serveFeeds(server);
    servePages(server);
    serveForms(server);
}

void CompanySite::serveFeeds(httplib::Server& server) {
    server.Get("/getNews.php", [this](const Request&, Response& response) {
        response.set_content(file("news.xml"), "text/xml");
    });
    server.Get("/getAnnounce.php", [this](const Request&, Response& response) {
        response.set_content(announcements(), "text/xml");
    });
    server.Post("/getSurvay.php", [this](const Request&, Response& response) {
        response.set_content(asVariable("survay", lines("survey.txt")), plain);
    });
    server.Post("/getProducts.php", [this](const Request& request, Response& response) {
        // A missing or non-numeric id becomes 0. The answer is the bare joined records, neither
        // named nor percent-encoded, unlike the variables of the two other lists.
        const int category = QString::fromStdString(request.get_param_value("id")).toInt();
        response.set_content(ads(category).join("(||)").toStdString(), plain);
    });
    server.Post("/getClassifiedCategory.php", [this](const Request&, Response& response) {
        QStringList totals;
        // Ids count up from 1 in the order of the names, so reordering the names would attach them
        // to other ad files. With three ads in the first category, its record is "1|Vehicles|3".
        for (int id = 1; const char* name : {"Vehicles", "Items", "Services", "Others"}) {
            totals << QString("%1|%2|%3").arg(id).arg(name).arg(ads(id).size());
            ++id;
        }
        response.set_content(asVariable("category", totals), plain);
    });
}

void CompanySite::servePages(httplib::Server& server) {
    server.Get("/probe", [](const Request&, Response& response) { response.set_content("here", plain); });
    server.Get("/social/[A-Za-z]+", [this](const Request&, Response& response) {
        response.set_content(file("social.html"), html);
    });
    server.Get("/mymap.php", [this](const Request& request, Response& response) {
        // The whole request target is stored, query included. The page is sent even when storing
        // fails, and only the status tells the difference.
        if (!inbox.store("/mymap.php", {{"address", QString::fromStdString(request.target)}}))
            response.status = 500;
        response.set_content(file("directions.html"), html);
    });
}

void CompanySite::serveForms(httplib::Server& server) {
    // Read by hand, because the library would refuse a form of more than 8 kB.
    server.Post("/collect/(postadd|collectContact|collectGrievance|collectSurvay).php|/secondary/kovra/"
                "collect/collectContact.php",
                [this](const Request& request, Response& response, const httplib::ContentReader& read) {
                    // The reader call below takes a plain body; httplib wants a different one for
                    // multipart forms.
                    if (request.is_multipart_form_data()) return acknowledge(response, false);
                    std::string body;
                    const bool whole = read([&body](const char* bytes, size_t size) {
                        body.append(bytes, size);
                        return true;
                    });
                    // Faults come after the body has been read but before anything is stored, so a
                    // submission that meets one leaves no entry in the inbox.
                    if (playFault(response)) return;

                    httplib::Params variables;
                    httplib::detail::parse_query_text(body, variables);
                    // A JSON object holds one value per name, so a repeated variable ends up with
                    // a single value.
                    QJsonObject fields;
                    for (const auto& [name, value] : variables)
                        fields[QString::fromStdString(name)] = QString::fromStdString(value);
                    acknowledge(response, whole && inbox.store(QString::fromStdString(request.path), fields));
                });

    server.Post("/grievance/uploader.php", [this](const Request& request, Response& response) {
        if (playFault(response)) return;
        const auto part = request.get_file_value("myfile");
        // A request without the part yields an empty one above, so its presence is checked before
        // anything is stored.
        acknowledge(response,
                    request.has_file("myfile") &&
                        inbox.storeUpload("/grievance/uploader.php", QString::fromStdString(part.filename),
                                          QByteArray::fromStdString(part.content)));
    });
}

std::string CompanySite::file(const QString& name) const {
    return contentOf(site + name).toStdString();
}

// Blank lines and the final line break yield no records, and a missing file gives an empty list.
QStringList CompanySite::lines(const QString& name) const {
    return QString::fromUtf8(contentOf(site + name)).split('\n', Qt::SkipEmptyParts);
}

// Sample records come from the category's file, and submissions go in front of them. These arrive
// oldest first, so prepending leaves the newest at the top. Numbers go on from the list's size:
// after two sample records, the first submission becomes 3 and the next 4, and the list starts 4,
// 3.
QStringList CompanySite::ads(int category) const {
    QStringList records = lines(QString("ads/%1.txt").arg(category));
    for (const QJsonObject& ad : inbox.sentTo("/collect/postadd.php")) {
        // The category is compared as text, so a submitted "02" does not count as category 2.
        if (ad["ad_cateId"] != QString::number(category)) continue;
        // Record text cannot carry its own separator, so a look-alike stands in for it.
        const auto field = [&ad](const char* name) { return ad[name].toString().replace(u'|', u'¦'); };
        // The time is the one that the inbox recorded on arrival. The C locale keeps month names
        // in English whatever the machine's language.
        const QString day =
            QLocale::c().toString(QDateTime::fromString(field("time"), Qt::ISODate), "d MMMM yyyy");
        records.prepend(QStringList{QString::number(records.size() + 1), field("ad_cateId"),
                                    field("ad_title"), field("ad_details"), day, field("user_name"),
                                    field("user_phone"), field("user_email")}
                            .join('|'));
    }
    return records;
}

// Those added while the server runs come first, the newest in front.
std::string CompanySite::announcements() const {
    const QStringList pictures{"*.jpg", "*.jpeg", "*.png"};
    QByteArray feed = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<kovra><announcement>\n";
    // Both folders are listed under the same relative address, which works because the two mounts
    // cover both. Percent-encoding also keeps characters such as "&" in a file name from breaking
    // the XML.
    for (const QString& name : QDir(data + "announcements").entryList(pictures, QDir::Files, QDir::Time) +
                                   QDir(site + "announcements").entryList(pictures, QDir::Files, QDir::Name))
        feed += "<images>announcements/" + QUrl::toPercentEncoding(name) + "</images>\n";
    return (feed + "</announcement></kovra>\n").toStdString();
}

// The fault file is read anew on each call, so faults can be switched while the server runs.
// "hang-up" promises 100 bytes and then delivers none, which breaks the connection off; other text
// gives status 503, and a blank or missing file means no fault. After true, the caller must leave
// the response as it is.
bool CompanySite::playFault(Response& response) const {
    const QByteArray fault = contentOf(data + "fault").trimmed();
    if (fault == "hang-up")
        response.set_content_provider(100, plain, [](size_t, size_t, httplib::DataSink&) { return false; });
    else if (!fault.isEmpty())
        response.status = 503;
    return !fault.isEmpty();
}

} // namespace demo
