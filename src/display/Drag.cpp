#include "display/Drag.h"

namespace kovra {
namespace {

/// How much of a pull beyond the range the content follows.
constexpr qreal give = 0.4;
/// The weight of the newest frame in the finger's speed.
constexpr qreal freshness = 0.4;

} // namespace

Drag::Drag(Display& display, QQuickItem* content, Property axis, QQuickItem* area)
    : display(display), content(content), axis(axis), area(area),
      pressing(display.touch.on(Touch::Press, area, [this] { press(); })) {}

qreal Drag::finger() const {
    return axis == X ? display.touch.pointer().x() : display.touch.pointer().y();
}

void Drag::press() {
    grabbed();
    moveTo(position()); // takes the content from a running tween
    const qreal inRange = std::clamp(position(), lowest(), 0.0);
    positionAtPress = inRange + (position() - inRange) / give;
    fingerAtPress = sampledFinger = finger();
    fingerSpeed = 0;
    dragged = false;
    sampling.arm();
    moving = display.touch.on(Touch::Move, area, [this] { follow(); });
    releasing = display.touch.on(Touch::Release, area, [this] { release(); });
}

void Drag::follow() {
    dragged = true;
    const qreal pulled = positionAtPress + finger() - fingerAtPress;
    const qreal inRange = std::clamp(pulled, lowest(), 0.0);
    moveTo(inRange + (pulled - inRange) * give);
}

void Drag::sampleSpeed() {
    const qreal step = finger() - std::exchange(sampledFinger, finger());
    fingerSpeed += (step - fingerSpeed) * freshness;
}

void Drag::release() {
    if (finger() != sampledFinger) sampleSpeed();
    sampling.stop();
    moving.reset();
    releasing.reset();
    released(dragged ? fingerSpeed : 0);
}

} // namespace kovra
