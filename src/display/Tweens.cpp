/*
 * Animates item properties by working out their values from the clock at each frame. `to` records
 * the start, end and timing in `running`; `step`, called on every `Frames::stepped`, writes the
 * value due by now and drops the tweens that are done. `to` and `set` cancel first, so an item's
 * property has at most one tween.
 */
#include "display/Tweens.h"

#include "display/Items.h"

namespace kovra {
namespace {

void write(QQuickItem* item, Property property, qreal value) {
    switch (property) {
    case X: return item->setX(value);
    case Y: return item->setY(value);
    case Opacity: return item->setOpacity(value);
    case Visible: return item->setVisible(value != 0);
    case Playhead: return assign(item, "playhead", value);
    }
}

} // namespace

qreal valueOf(const QQuickItem* item, Property property) {
    switch (property) {
    case X: return item->x();
    case Y: return item->y();
    case Opacity: return item->opacity();
    case Visible: return item->isVisible() ? 1 : 0;
    case Playhead: return item->property("playhead").toReal();
    }
    Q_UNREACHABLE();
}

Tweens::Tweens(const Clock& clock, Frames& frames)
    : clock(clock), stepping(frames.stepped.listen([this] { step(); })) {}

void Tweens::to(QQuickItem* item, Property property, qreal end, Motion motion) {
    cancel(item, property);
    // The start value is read now, not when the delay is over.
    running.push_back({item, property, valueOf(item, property), end, clock.now() + motion.delay,
                       motion.duration, QEasingCurve(motion.easing)});
}

void Tweens::fromTo(QQuickItem* item, Property property, qreal start, qreal end, Motion motion) {
    // Written first, because `to` takes its start from the item. The start value therefore shows
    // during a delay too.
    write(item, property, start);
    to(item, property, end, motion);
}

void Tweens::set(QQuickItem* item, Property property, qreal value) {
    cancel(item, property);
    write(item, property, value);
}

void Tweens::play(QQuickItem* item) {
    const std::chrono::milliseconds playTime(item->property("playTime").toInt());
    // An item without `playTime` gives 0 ms, and the next step puts it at the end.
    fromTo(item, Playhead, 0, 1, {playTime, QEasingCurve::Linear});
}

bool Tweens::isMoving(const QQuickItem* item, Property property) const {
    return std::any_of(running.begin(), running.end(),
                       [&](const Tween& tween) { return tween.item == item && tween.property == property; });
}

void Tweens::cancel(const QQuickItem* item, Property property) {
    std::erase_if(running,
                  [&](const Tween& tween) { return tween.item == item && tween.property == property; });
}

void Tweens::step() {
    for (Tween& tween : running) {
        const Duration elapsed = clock.now() - tween.begins;
        // A negative time means that the delay is still running.
        if (!tween.item || elapsed < 0ms) continue;
        if (elapsed >= tween.duration) {
            write(tween.item, tween.property, tween.end);
            // Marks the tween as done. Erasing it here would upset the loop over `running`.
            tween.item.clear();
        } else if (tween.property != Visible) {
            // The factor 1.0 keeps the division from being a whole-number one. Halfway through a
            // QuadOut tween from 0 to 200 the share is 0.75 and the value 150. The Back curves
            // leave the range 0 to 1, so a value may overshoot its end.
            const qreal share = tween.curve.valueForProgress(1.0 * elapsed / tween.duration);
            write(tween.item, tween.property, tween.start + (tween.end - tween.start) * share);
        }
    }
    std::erase_if(running, [](const Tween& tween) { return tween.item.isNull(); });
}

} // namespace kovra
