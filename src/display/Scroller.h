#pragma once

#include "display/Drag.h"

namespace kovra {

/// Scrolls a container vertically, with inertia and bounce. At rest its y lies between the visible height
/// less its own height and 0; that height is measured afresh, so the content may grow.
class Scroller : public Drag {
public:
    Scroller(Display& display, QQuickItem* content, qreal visibleHeight, QQuickItem* area)
        : Drag(display, content, Y, area), visibleHeight(visibleHeight) {}

    /// Jumps back to the top.
    void rewind();

private:
    qreal lowest() const override;
    void grabbed() override;
    void released(qreal fingerSpeed) override;
    void coast();

    qreal visibleHeight;
    qreal speed = 0;
    FrameCheck coasting{display.frames, [this] { coast(); }};
};

} // namespace kovra
