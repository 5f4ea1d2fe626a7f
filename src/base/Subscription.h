#pragma once

#include <functional>
#include <memory>
#include <utility>

namespace kovra {

/// Something that goes on for as long as this handle is kept: a listener, a timer, a load, a dialog.
class [[nodiscard]] Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::function<void()> end) : end(std::move(end)) {}
    Subscription(Subscription&& other) noexcept : end(std::exchange(other.end, nullptr)) {}
    Subscription& operator=(Subscription&& other) noexcept {
        const Subscription replaced(std::exchange(end, std::exchange(other.end, nullptr)));
        return *this;
    }
    ~Subscription() { reset(); }

    /// A handle that simply owns an object.
    template <typename Object>
    static Subscription keeping(std::unique_ptr<Object> object) {
        return Subscription([kept = std::shared_ptr(std::move(object))] {});
    }

    void reset() {
        if (const auto ending = std::exchange(end, nullptr)) ending();
    }
    explicit operator bool() const { return end != nullptr; }

private:
    std::function<void()> end;
};

/// Base of objects that hand `this` to their callbacks and so must stay where they are.
class Pinned {
public:
    Pinned() = default;
    Pinned(const Pinned&) = delete;
    Pinned& operator=(const Pinned&) = delete;

protected:
    ~Pinned() = default;
};

} // namespace kovra
