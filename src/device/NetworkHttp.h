#pragma once

#include "device/Http.h"

#include <map>
#include <memory>

namespace kovra {

/// HTTP and HTTPS over the real network. It must outlive the subscriptions that it hands out.
class NetworkHttp : public Http {
public:
    explicit NetworkHttp(Clock& clock);
    ~NetworkHttp() override;

    Subscription send(const Request& request, Done done) override;

private:
    class Queue;

    Clock& clock;
    std::map<Lane, std::unique_ptr<Queue>> queues;
};

} // namespace kovra
