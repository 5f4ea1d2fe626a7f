/*
 * Sends a device token to the backend in a signed form and reports the outcome to the caller's
 * answer object.
 */
#include "device/BackendClient.h"

#include <QMessageAuthenticationCode>

namespace kovra {

void BackendClient::storeDeviceToken(const QString& userName, const QString& token, const QString& deviceType,
                                     std::shared_ptr<Answer> answer) {
    auto request =
        Request::post(address + "device-token",
                      {{"userName", userName}, {"deviceToken", token}, {"type", deviceType}}, Lane::Service);
    request.followsRedirects = false; // the API key is for this server alone
    request.headers["X-Api-Key"] = apiKey;
    // This must follow the last change to the body, since the server checks the signature against
    // the bytes it receives.
    request.headers["X-Signature"] =
        QMessageAuthenticationCode::hash(request.body, secretKey, QCryptographicHash::Sha256).toHex();
    // The assignment ends the subscription of an earlier call.
    storing = http.send(request, [answer = std::move(answer)](const Response& response) {
        if (response.ok)
            answer->onSuccess(QString::fromUtf8(response.body));
        else
            answer->onFailure(response.status == 0 ? "no answer" : QString("status %1").arg(response.status));
    });
}

} // namespace kovra
