#pragma once

#include "display/Drag.h"

namespace kovra {

/// Moves a strip sideways by pages one screen wide. It leaves the strip where it is until it is dragged,
/// and after each release glides to the nearest page; a flick carries to the next one.
class Swiper : public Drag {
public:
    Swiper(Display& display, QQuickItem* strip, QQuickItem* area) : Drag(display, strip, X, area) {}

    /// Fired at each release with the page, counted from 0, to which the strip is heading.
    Signal<int> turned;

private:
    qreal lowest() const override { return -lastPage() * display.W; }
    void grabbed() override {}
    void released(qreal speed) override;
    int lastPage() const;
};

} // namespace kovra
