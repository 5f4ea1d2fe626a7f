#pragma once

#include "Inbox.h"

#include <httplib.h>

namespace demo {

/// Stands for the company's server, the secondary server, the probe address and the social pages.
class CompanySite {
public:
    /// `site` holds the sample content, and `data` what is added while the server runs.
    CompanySite(httplib::Server& server, const QDir& site, const QDir& data, Inbox& inbox);

private:
    void serveFeeds(httplib::Server& server);
    void servePages(httplib::Server& server);
    void serveForms(httplib::Server& server);

    std::string file(const QString& name) const;
    QStringList lines(const QString& name) const;
    QStringList ads(int category) const;
    std::string announcements() const;
    /// Answers with the fault that the file "fault" in the data folder asks for, if there is one.
    bool playFault(httplib::Response& response) const;

    const QString site;
    const QString data;
    Inbox& inbox;
};

} // namespace demo
