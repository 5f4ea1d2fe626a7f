#pragma once

#include "base/Subscription.h"

#include <memory>

namespace kovra {

using Action = std::function<void()>;

/// A function that can be revoked, even from inside its own call. Copies share their fate.
template <typename... Args>
class Callback {
public:
    using Function = std::function<void(Args...)>;

    explicit Callback(Function function)
        : slot(std::make_shared<Slot>(std::make_shared<const Function>(std::move(function)))) {}

    void operator()(Args... args) const {
        if (const Slot held = *slot) (*held)(args...);
    }
    bool revoked() const { return *slot == nullptr; }
    void revoke() const { slot->reset(); }

    /// A handle whose end revokes this callback.
    Subscription subscription() const {
        return Subscription([callback = *this] { callback.revoke(); });
    }

private:
    using Slot = std::shared_ptr<const Function>;
    std::shared_ptr<Slot> slot;
};

/// A member that lets answers which may outlive its owner find out whether the owner is still there.
class Lifetime : Pinned {
public:
    /// Wraps `function` so that it does nothing once the owner is gone.
    template <typename Function>
    auto guard(Function function) const {
        return [owner = std::weak_ptr(alive), function = std::move(function)](const auto&... args) {
            if (!owner.expired()) function(args...);
        };
    }

private:
    std::shared_ptr<bool> alive = std::make_shared<bool>();
};

} // namespace kovra
