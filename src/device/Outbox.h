#pragma once

#include "base/Signal.h"
#include "device/Http.h"

#include <list>

namespace kovra {

/// Carries requests that must run to their end even if whoever sent them is gone.
class Outbox : Pinned {
public:
    /// Told, once all of a batch have ended, which of them arrived.
    using Done = std::function<void(const std::vector<Request>& arrived)>;

    explicit Outbox(Http& http) : http(http) {}

    /// Starts all the requests at once, in this order. A batch of none has ended at once.
    void send(const std::vector<Request>& requests, Done done);
    bool empty() const { return batches.empty(); }

    Signal<> emptied;

private:
    struct Batch {
        std::vector<Subscription> transfers;
        std::vector<Request> arrived;
        std::size_t ended = 0;
        Done done;
    };

    Http& http;
    std::list<Batch> batches;
};

} // namespace kovra
