/*
 * Answers for push registration, message delivery and token storage. Messages wait in a queue in
 * memory: a send appends to it and wakes the waiting poll, which takes one message per request.
 * The mutex guards the queue and the poll counter, while accepted registrations and tokens go to
 * the inbox.
 */
#include "PushServices.h"

#include <QMessageAuthenticationCode>
#include <QUuid>

namespace demo {

using httplib::Request;
using httplib::Response;

PushServices::PushServices(httplib::Server& server, const QSettings& settings, Inbox& inbox)
    : projectNo(settings.value("push/project_no").toString().toStdString()),
      apiKey(settings.value("push/api_key").toString().toStdString()),
      secretKey(settings.value("push/secret_key").toByteArray()), inbox(inbox) {
    server.Post("/push/register",
                [this](const Request& request, Response& response) { registerPhone(request, response); });
    server.Post("/push/send", [this](const Request& request, Response&) { queueMessage(request); });
    server.Post("/push/messages", [this](const Request&, Response& response) {
        response.set_content(awaitMessage(), "text/plain");
    });
    server.Post("/backend/device-token",
                [this](const Request& request, Response& response) { storeDeviceToken(request, response); });
}

void PushServices::registerPhone(const Request& request, Response& response) {
    if (request.get_param_value("sender") != projectNo)
        response.status = 403;
    else if (!inbox.store("/push/register", {{"sender", QString::fromStdString(projectNo)}}))
        response.status = 500;
    else
        response.set_content(QUuid::createUuid().toString(QUuid::Id128).toStdString(), "text/plain");
}

void PushServices::storeDeviceToken(const Request& request, Response& response) {
    // The signature covers the raw bytes of the body, not the parsed fields, and is compared as
    // lowercase hexadecimal. Key and signature must both match before anything is stored.
    const QByteArray signature = QMessageAuthenticationCode::hash(QByteArray::fromStdString(request.body),
                                                                  secretKey, QCryptographicHash::Sha256);
    QJsonObject fields;
    for (const char* name : {"userName", "deviceToken", "type"})
        fields[name] = QString::fromStdString(request.get_param_value(name));

    if (request.get_header_value("X-Api-Key") != apiKey ||
        request.get_header_value("X-Signature") != signature.toHex().toStdString())
        response.status = 401;
    else if (!inbox.store("/backend/device-token", fields))
        response.status = 500;
    else
        response.set_content("stored", "text/plain");
}

void PushServices::queueMessage(const Request& request) {
    const std::lock_guard lock(mutex);
    messages.push_back(request.get_param_value("message"));
    changed.notify_all();
}

// The demo has one phone, so a new poll ends the one before, whose app may be gone.
std::string PushServices::awaitMessage() {
    std::unique_lock lock(mutex);
    // Each poll takes the next number. If poll 5 is waiting when poll 6 arrives, the counter
    // becomes 6, and poll 5 wakes, sees the difference and returns empty.
    const int poll = ++newestPoll;
    changed.notify_all();
    // Waiting releases the mutex, so sends and newer polls can get in. After 20 seconds without a
    // message the answer is empty, and the client has to ask again.
    changed.wait_for(lock, std::chrono::seconds(20), [&] { return poll != newestPoll || !messages.empty(); });
    // The number is checked first, so that an outdated poll leaves a queued message to the newest
    // one.
    if (poll != newestPoll || messages.empty()) return {};
    std::string message = std::move(messages.front());
    messages.pop_front();
    return message;
}

} // namespace demo
