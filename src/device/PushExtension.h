#pragma once

#include "base/Signal.h"
#include "device/Http.h"

namespace kovra {

/// The phone's link to the push gateway.
///
///   POST <gateway>register  sender=<project number>  answers with the registration id
///   POST <gateway>messages  id=<registration id>     answers with the next message, or with nothing
///                                                    if none came while the gateway held the request
class PushExtension : Pinned {
public:
    static bool isSupported(const QString& manufacturer);

    PushExtension(Clock& clock, Http& http, QString gateway)
        : clock(clock), http(http), gateway(std::move(gateway)) {}

    /// Asks for a registration id and then listens under it. A failure is silent.
    void registerWith(const QString& sender);
    /// Listens for the messages of a phone that is registered already.
    void listen(const QString& registrationId);

    Signal<const QString&> registered;
    Signal<const QString&> message;

private:
    static constexpr Duration shortestPause = 1s;
    static constexpr Duration longestPause = 64s;

    Clock& clock;
    Http& http;
    QString gateway;
    Duration pause = shortestPause;
    Subscription step;
};

} // namespace kovra
