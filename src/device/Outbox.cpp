#include "device/Outbox.h"

namespace kovra {

void Outbox::send(const std::vector<Request>& requests, Done done) {
    if (requests.empty()) return done({});
    const auto batch = batches.emplace(batches.end());
    batch->done = std::move(done);
    for (const Request& request : requests) {
        batch->transfers.push_back(http.send(request, [this, batch, request](const Response& response) {
            if (response.ok) batch->arrived.push_back(request);
            if (++batch->ended < batch->transfers.size()) return;
            const Batch finished = std::move(*batch);
            batches.erase(batch);
            finished.done(finished.arrived);
            if (empty()) emptied.fire();
        }));
    }
}

} // namespace kovra
