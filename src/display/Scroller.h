#pragma once

#include "display/Drag.h"

namespace kovra {

/// Scrolls a container vertically, with inertia and bounce. At rest its y lies between the visible height
/// less its own height and 0; that height is measured afresh, so the content may grow.
class Scroller : public Drag {
public:
    Scroller(Display& display, QQuickItem* content, qreal visibleHeight, QQuickItem* area)
        : Drag(display, content, Y, area), visibleHeight(visibleHeight) {}

    /// Keeps those children of `holder`, a part of the content, hidden that are far from the screen.
    /// Qt draws all that is visible, on the screen or not, and a long list would cost it dearly.
    void hideFarRows(QQuickItem* holder);
    /// Jumps back to the top.
    void rewind();

private:
    qreal lowest() const override;
    void grabbed() override;
    void released(qreal fingerSpeed) override;
    void coast();
    void halt();
    void cull();

    qreal visibleHeight;
    qreal speed = 0;
    FrameCheck coasting{display.frames, [this] { coast(); }};

    QQuickItem* rows = nullptr;
    FrameCheck cullNewRows{display.frames, [this] { cull(); }};
    QObject listener;
};

} // namespace kovra
