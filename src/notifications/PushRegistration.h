#pragma once

#include "device/BackendClient.h"
#include "device/PushExtension.h"
#include "notifications/AppConstants.h"
#include "notifications/IPersistenceManager.h"

namespace kovra {

/// Registers an Android phone for push notifications, at every start until an id has been stored.
class PushRegistration : Pinned {
public:
    PushRegistration(const Settings& settings, Clock& clock, Http& http, IPersistenceManager& store)
        : settings(settings), constants(settings), clock(clock), http(http), store(store) {}

    /// Starts the registration; called once per run.
    void view_creationCompleteHandler();

    bool registered = false;

private:
    void intializeApi();
    void onRegistered(const QString& registrationId);
    static void onMessage(const QString& message);

    const Settings& settings;
    const AppConstants constants;
    Clock& clock;
    Http& http;
    IPersistenceManager& store;
    std::optional<PushExtension> extension;
    std::optional<BackendClient> backend;
    Subscription registrations;
    Subscription messages;
};

} // namespace kovra
