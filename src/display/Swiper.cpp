/*
 * Picks the page to settle on when a drag ends, glides there and announces it.
 */
#include "display/Swiper.h"

#include <cmath>

namespace kovra {
namespace {

constexpr qreal flickSpeed = 6; // pixels per frame
constexpr Motion glide{350ms, QEasingCurve::OutCubic};

} // namespace

int Swiper::lastPage() const {
    // A strip reaching to 1000 on a screen of 480 has three pages, so the last is 2.
    return std::max(0, static_cast<int>(std::ceil(extentOf(content).right() / display.W)) - 1);
}

void Swiper::released(qreal speed) {
    const qreal between = -position() / display.W;
    // At 1.25 a slow release returns to 1, and a leftward flick goes to 2.
    qreal target = std::round(between);
    if (speed <= -flickSpeed) target = std::ceil(between);
    if (speed >= flickSpeed) target = std::floor(between);

    const int page = std::clamp(static_cast<int>(target), 0, lastPage());
    display.tweens.to(content, X, -page * display.W, glide);
    turned.fire(page);
}

} // namespace kovra
