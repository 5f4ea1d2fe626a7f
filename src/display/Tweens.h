#pragma once

#include "display/Frames.h"

#include <QEasingCurve>
#include <QPointer>
#include <QQuickItem>

namespace kovra {

enum Property {
    X,
    Y,
    Opacity,
    Visible,  ///< keeps its old value until the tween ends
    Playhead, ///< how far a symbol's own animation has played, from 0 to 1
};

constexpr auto QuadOut = QEasingCurve::OutQuad;
constexpr auto QuadInOut = QEasingCurve::InOutQuad;
constexpr auto StrongInOut = QEasingCurve::InOutQuint;
constexpr auto BackOut = QEasingCurve::OutBack;
constexpr auto BackInOut = QEasingCurve::InOutBack;

struct Motion {
    Duration duration;
    QEasingCurve::Type easing = QuadOut;
    Duration delay{};

    constexpr Motion after(Duration wait) const { return {duration, easing, wait}; }
};

qreal valueOf(const QQuickItem* item, Property property);

/// Moves properties of items. A tween ends with its item, and its last step sets the end value exactly,
/// so callers may poll for that value.
class Tweens : Pinned {
public:
    Tweens(const Clock& clock, Frames& frames);

    /// Takes the property over from any earlier tween, also from one that still waits out its delay.
    void to(QQuickItem* item, Property property, qreal end, Motion motion);
    void fromTo(QQuickItem* item, Property property, qreal start, qreal end, Motion motion);
    /// Sets the property now, and cancels its tween.
    void set(QQuickItem* item, Property property, qreal value);
    /// Plays a symbol's own animation from its start, for the `playTime` that the artwork declares.
    void play(QQuickItem* item);

    bool isMoving(const QQuickItem* item, Property property) const;

private:
    struct Tween {
        QPointer<QQuickItem> item;
        Property property;
        qreal start;
        qreal end;
        Duration begins;
        Duration duration;
        QEasingCurve curve;
    };

    void cancel(const QQuickItem* item, Property property);
    void step();

    const Clock& clock;
    std::vector<Tween> running;
    Subscription stepping;
};

} // namespace kovra
