#pragma once

#include "device/Http.h"

#include <memory>

namespace kovra {

/// The cloud backend that keeps device tokens. Requests carry the API key in "X-Api-Key" and, in
/// "X-Signature", the hexadecimal HMAC-SHA256 of their body; the secret key itself never leaves the phone.
class BackendClient : Pinned {
public:
    class Answer {
    public:
        virtual ~Answer() = default;
        virtual void onSuccess(const QString& answer) = 0;
        virtual void onFailure(const QString& error) = 0;
    };

    BackendClient(Http& http, QString address, const QString& apiKey, const QString& secretKey)
        : http(http), address(std::move(address)), apiKey(apiKey.toLatin1()),
          secretKey(secretKey.toLatin1()) {}

    void storeDeviceToken(const QString& userName, const QString& token, const QString& deviceType,
                          std::shared_ptr<Answer> answer);

    QString loggedInUser;

private:
    Http& http;
    QString address;
    QByteArray apiKey;
    QByteArray secretKey;
    Subscription storing;
};

} // namespace kovra
