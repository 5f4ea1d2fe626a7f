/*
 * Obtains a push id for this phone and passes it to the backend. The start-up handler creates the
 * extension and the backend client, then listens with the stored id or registers for a new one. A
 * new id arrives through the `registered` signal at `onRegistered`, which stores it and sends it
 * on.
 */
#include "notifications/PushRegistration.h"

#include <QDebug>

namespace kovra {
namespace {

constexpr auto idKey = "registration_id";

/// Nothing waits for the backend; its answer only goes to the debug output.
class BackendCallback : public BackendClient::Answer {
public:
    void onSuccess(const QString& answer) override { qDebug() << "response" << answer; }
    void onFailure(const QString& error) override { qDebug() << "response failed:" << error; }
};

} // namespace

void PushRegistration::view_creationCompleteHandler() {
    if (!PushExtension::isSupported(settings.device.manufacturer)) return;
    extension.emplace(clock, http, settings.push.gateway);
    // The listeners and the backend client must be in place before the extension starts below,
    // because `onRegistered` uses `backend` without a check.
    registrations = extension->registered.listen([this](const QString& id) { onRegistered(id); });
    messages = extension->message.listen(onMessage);
    intializeApi();

    const QVariant stored = store.getProperty(idKey);
    // A missing value comes back as an invalid variant. Anything but a string leads to a new
    // registration.
    registered = stored.typeId() == QMetaType::QString;
    if (registered)
        extension->listen(stored.toString());
    else
        extension->registerWith(constants.ProjectNo);
}

void PushRegistration::intializeApi() {
    backend.emplace(http, settings.push.backend, constants.ApiKey, constants.SecretKey);
    backend->loggedInUser = constants.UserId;
}

void PushRegistration::onRegistered(const QString& registrationId) {
    // Once this is stored, the next start only listens.
    store.setProperty(idKey, registrationId);
    backend->storeDeviceToken(backend->loggedInUser, registrationId, "ANDROID",
                              std::make_shared<BackendCallback>());
    registered = true;
}

void PushRegistration::onMessage(const QString& message) {
    qDebug() << "push message" << message;
}

} // namespace kovra
