#pragma once

#include "base/Signal.h"
#include "device/Clock.h"
#include "display/Stage.h"

#include <QPointer>

namespace kovra {

/// Routes the finger. A press goes to the topmost item hit and on up to its containers; the moves and the
/// release of that touch follow the same way. Items that declare `pressed` are told while they are held.
/// A double tap is one tap: its second half would only hit whatever the first has brought under the finger.
class Touch : Pinned {
public:
    enum Event {
        Press,
        Move,     ///< reported once the finger has done more than tremble
        Release,  ///< wherever the touch ends, and also when it is taken away
        Tap,      ///< pressed and released on the item
        StillTap, ///< a tap with no move in between: the rule for all that can be spun, scrolled or swiped
        Hover,    ///< the pointer came onto the item
    };

    Touch(Stage& stage, const Clock& clock);

    Subscription on(Event event, QQuickItem* item, Action action);

    /// Where the finger is or last was, on the canvas.
    QPointF pointer() const { return position; }
    /// The present touch has served another purpose, such as stopping a list, and is no still tap.
    void spoilTap();
    /// A dialog has closed on a tap. If that was half of a double tap, the rest must not reach what lay
    /// beneath.
    void ignoreSecondTap();

private:
    class Surface;
    struct Binding {
        Event event;
        QPointer<QQuickItem> item;
        Callback<> action;
    };
    using Path = std::vector<QPointer<QQuickItem>>;

    void press(QPointF point);
    void move(QPointF point);
    void release(std::optional<QPointF> point);
    void hover(QPointF point);

    Path pathAt(QPointF point) const;
    void deliver(Event event, const Path& path);
    void showPressed(bool pressed);

    const Clock& clock;
    QQuickItem* topLevel;
    std::vector<Binding> bindings;
    Path held;
    Path hovered;
    QPointF position;
    QPointF pressPosition;
    bool moving = false;
    bool still = false;
    bool secondTap = false;
    Duration deafUntil{};
    std::optional<Duration> lastTapTime; // at `position`
    std::unique_ptr<QQuickItem> surface;
};

} // namespace kovra
