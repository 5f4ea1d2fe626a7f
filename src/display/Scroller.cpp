/*
 * Moves a list on after the finger lets go and hides rows far from the screen. released() arms
 * coast(), which runs on each frame until the list is slow and within its range; a new press or
 * rewind() halts it. Once hideFarRows() has been called, each change of the content's y culls the
 * rows, as does the first frame after rows are added or removed.
 */
#include "display/Scroller.h"

#include <cmath>

namespace kovra {
namespace {

// All per frame.
constexpr qreal decay = 0.955;
constexpr qreal decayBeyondEnd = 0.55;
constexpr qreal springBack = 0.18;
constexpr qreal topSpeed = 90;
constexpr qreal restingSpeed = 0.15;
/// A press on a list that runs faster than this stops the list, and taps nothing.
constexpr qreal runningSpeed = 3;

} // namespace

void Scroller::hideFarRows(QQuickItem* holder) {
    rows = holder;
    QObject::connect(content, &QQuickItem::yChanged, &listener, [this] { cull(); });
    // A new row is not yet in its place.
    QObject::connect(rows, &QQuickItem::childrenChanged, &listener, [this] { cullNewRows.arm(); });
}

void Scroller::cull() {
    constexpr qreal margin = 200;
    cullNewRows.stop();
    // The top of the screen in the rows' own coordinates, to compare with each row's y.
    const qreal screenTop = rows->mapFromScene({0, 0}).y();
    for (QQuickItem* row : rows->childItems())
        row->setVisible(row->y() + row->height() > screenTop - margin &&
                        row->y() < screenTop + display.H + margin);
}

void Scroller::halt() {
    coasting.stop();
    speed = 0;
}

void Scroller::rewind() {
    halt();
    moveTo(0);
}

qreal Scroller::lowest() const {
    // With 600 visible, content 1000 high may go down to -400; content shorter than 600 stays at
    // 0.
    return std::min(0.0, visibleHeight - extentOf(content).height());
}

void Scroller::grabbed() {
    if (std::abs(speed) > runningSpeed) display.touch.spoilTap();
    halt();
}

void Scroller::released(qreal fingerSpeed) {
    speed = std::clamp(fingerSpeed, -topSpeed, topSpeed);
    coasting.arm();
}

void Scroller::coast() {
    const qreal next = position() + speed;
    const qreal inRange = std::clamp(next, lowest(), 0.0);
    // Zero within the range. At 50 past the top the list moves to 50 - 50 * 0.18 = 41, and its
    // speed falls faster than inside.
    const qreal beyond = next - inRange;
    speed *= beyond == 0 ? decay : decayBeyondEnd;
    if (std::abs(speed) > restingSpeed || std::abs(beyond) > 0.5) return moveTo(next - beyond * springBack);

    halt();
    moveTo(inRange);
}

} // namespace kovra
