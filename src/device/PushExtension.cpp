#include "device/PushExtension.h"

namespace kovra {

bool PushExtension::isSupported(const QString& manufacturer) {
    return manufacturer.contains("android", Qt::CaseInsensitive);
}

void PushExtension::registerWith(const QString& sender) {
    const auto request = Request::post(gateway + "register", {{"sender", sender}}, Lane::Service);
    step = http.send(request, [this](const Response& response) {
        const QString id = QString::fromUtf8(response.body).trimmed();
        if (!response.ok || id.isEmpty()) return;
        registered.fire(id);
        listen(id);
    });
}

void PushExtension::listen(const QString& registrationId) {
    const auto request = Request::post(gateway + "messages", {{"id", registrationId}}, Lane::Service);
    step = http.send(request, [this, registrationId](const Response& response) {
        pause = response.ok ? shortestPause : std::min(pause * 2, longestPause);
        step = clock.after(pause, [this, registrationId] { listen(registrationId); });
        if (response.ok && !response.body.isEmpty()) message.fire(QString::fromUtf8(response.body));
    });
}

} // namespace kovra
