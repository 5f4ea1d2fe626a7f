#pragma once

#include "base/Callback.h"

#include <algorithm>
#include <vector>

namespace kovra {

/// Calls its listeners in the order in which they subscribed. One that is added during a firing first
/// hears the next; one that is ended during a firing is not called any more.
template <typename... Args>
class Signal {
public:
    Subscription listen(std::function<void(Args...)> listener) {
        std::erase_if(listeners, std::mem_fn(&Callback<Args...>::revoked));
        return listeners.emplace_back(std::move(listener)).subscription();
    }

    void fire(Args... args) const {
        const auto present = listeners; // a listener may add others, or destroy this signal
        for (const auto& listener : present)
            listener(args...);
    }

    int listenerCount() const {
        return static_cast<int>(std::count_if(listeners.begin(), listeners.end(),
                                              [](const auto& listener) { return !listener.revoked(); }));
    }

private:
    std::vector<Callback<Args...>> listeners;
};

} // namespace kovra
