#pragma once

#include "display/Display.h"

namespace kovra {

/// Holds a view that opens over its page and leaves with a tween. A leaving view takes no more taps and
/// counts as closed; opening another meanwhile ends it at once.
template <typename ViewType>
class Nested : Pinned {
public:
    explicit Nested(Display& display) : display(display) {}

    template <typename... Args>
    ViewType& open(Args&&... args) {
        drop();
        view = std::make_unique<ViewType>(std::forward<Args>(args)...);
        return *view;
    }

    /// Tweens the view, or its part `moved`, and drops the view when the property has reached `end`.
    void close(Property property, qreal end, Motion motion, QQuickItem* moved = nullptr) {
        if (!isOpen()) return;
        view->root()->setEnabled(false);
        if (!moved) moved = view->root();
        display.tweens.to(moved, property, end, motion);
        leaving = display.frames.stepped.listen([this, moved, property, end] {
            if (valueOf(moved, property) == end) drop();
        });
    }

    void drop() {
        leaving.reset();
        view.reset();
    }

    bool isOpen() const { return view && !leaving; }
    ViewType* operator->() const { return view.get(); }

private:
    Display& display;
    std::unique_ptr<ViewType> view;
    Subscription leaving;
};

} // namespace kovra
