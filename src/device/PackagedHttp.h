#pragma once

#include "device/Http.h"

namespace kovra {

/// Answers relative addresses from the files packaged with the app, and passes full ones on.
class PackagedHttp : public Http {
public:
    PackagedHttp(Clock& clock, QString folder, Http& network)
        : clock(clock), folder(std::move(folder)), network(network) {}

    Subscription send(const Request& request, Done done) override;

private:
    Response read(const QString& path) const;

    Clock& clock;
    QString folder;
    Http& network;
};

} // namespace kovra
