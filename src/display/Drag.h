#pragma once

#include "display/Display.h"

namespace kovra {

/// Lets a finger pull an item along one axis, against a rubber band beyond its range.
/// What happens once the finger lets go is up to the subclass.
class Drag : Pinned {
public:
    virtual ~Drag() = default;

protected:
    /// Touches that start within `area` move `content`.
    Drag(Display& display, QQuickItem* content, Property axis, QQuickItem* area);

    /// The content rests between this position and 0.
    virtual qreal lowest() const = 0;
    virtual void grabbed() = 0;
    /// `speed` is in pixels per frame.
    virtual void released(qreal speed) = 0;

    qreal position() const { return valueOf(content, axis); }
    void moveTo(qreal place) { display.tweens.set(content, axis, place); }

    Display& display;
    QQuickItem* const content;

private:
    qreal finger() const;
    void press();
    void follow();
    void sampleSpeed();
    void release();

    Property axis;
    QQuickItem* area;
    qreal fingerAtPress = 0;
    qreal positionAtPress = 0;
    qreal sampledFinger = 0;
    qreal fingerSpeed = 0;
    bool dragged = false;
    FrameCheck sampling{display.frames, [this] { sampleSpeed(); }};
    Subscription pressing;
    Subscription moving;
    Subscription releasing;
};

} // namespace kovra
