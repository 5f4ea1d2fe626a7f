#pragma once

#include "Inbox.h"

#include <QSettings>
#include <httplib.h>

#include <condition_variable>
#include <deque>

namespace demo {

/// Stands for the push gateway, under /push/, and for the cloud backend, under /backend/.
class PushServices {
public:
    PushServices(httplib::Server& server, const QSettings& settings, Inbox& inbox);

private:
    void registerPhone(const httplib::Request& request, httplib::Response& response);
    void storeDeviceToken(const httplib::Request& request, httplib::Response& response);
    void queueMessage(const httplib::Request& request);
    std::string awaitMessage();

    const std::string projectNo;
    const std::string apiKey;
    const QByteArray secretKey;
    Inbox& inbox;

    std::mutex mutex;
    std::condition_variable changed;
    std::deque<std::string> messages;
    int newestPoll = 0;
};

} // namespace demo
