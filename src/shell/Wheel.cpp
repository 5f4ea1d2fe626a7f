/*
 * Moves, turns and hides the menu's wheel. A press on the disc arms spinStep, which turns the disc
 * by _accr on each frame; during a drag that speed follows the pointer, and after the release it
 * decays until the step stops itself. park() moves the wheel aside for a page, goHome() brings it
 * back, and in between hideWhileTouching() can take it out of view during touches.
 */
#include "shell/Wheel.h"

#include <QtMath>

namespace kovra {
namespace {

constexpr Motion travel{300ms, StrongInOut};
constexpr qreal _damp = 0.96;
constexpr Duration visidelay = 100ms;
/// A larger change of the pointer's angle in one frame is the jump between 180 and -180 degrees.
constexpr qreal largestTurn = 160;

} // namespace

Wheel::Wheel(Services& app) : View(app, "spin_btns", app.display.topLevel()) {
    on(Touch::Press, sp, [this] { dragger(); });
    on(Touch::Release, sp, [this] { stageUpHandler(); });
    spinsetings();
}

void Wheel::bindEntry(const QString& name, Action open) {
    QQuickItem* entry = child(name);
    const bool onDisc = sp->isAncestorOf(entry);
    // markOpen() hides entries on the disc alone, so these are the ones showEntries() has to
    // restore.
    if (onDisc) discEntries.push_back(entry);
    on(onDisc ? Touch::StillTap : Touch::Tap, entry, std::move(open));
}

void Wheel::markOpen(const QString& name) {
    showEntries();
    QQuickItem* entry = child(name);
    if (!sp->isAncestorOf(entry)) return;
    tweens.play(entry);
    tweens.to(entry, Visible, false, {.duration = 100ms, .delay = visidelay});
}

void Wheel::showEntries() {
    for (QQuickItem* entry : discEntries)
        tweens.set(entry, Visible, true);
}

void Wheel::spinsetings() {
    sp->setPosition({display.W + 400, display.H - 90});
    rt->setPosition({display.W + 400, display.H - 92});
    tweens.to(sp, X, display.W - 140, travel);
    tweens.to(rt, X, display.W - 134, travel);
}

void Wheel::park() {
    moveTo({display.W - 240, display.H + 80}, {display.W - 235, display.H + 85}, travel);
}

void Wheel::goHome() {
    setShown(true);
    moveTo({display.W - 140, display.H - 90}, {display.W - 134, display.H - 92}, travel.after(500ms));
    // Ends hideWhileTouching(); a touch on the content would otherwise still send the wheel away
    // at home.
    contentPress.reset();
    contentRelease.reset();
    mytimer.stop();
    showEntries();
}

void Wheel::moveTo(QPointF disc, QPointF piece, Motion motion) {
    tweens.to(sp, X, disc.x(), motion);
    tweens.to(sp, Y, disc.y(), motion);
    tweens.to(rt, X, piece.x(), motion);
    tweens.to(rt, Y, piece.y(), motion);
}

void Wheel::setShown(bool shown) {
    tweens.to(root(), Y, shown ? 0 : display.H, travel);
    tweens.to(root(), Opacity, shown ? 1 : 0, travel);
}

qreal Wheel::pointerAngle() const {
    const qreal _a = display.touch.pointer().y() - sp->y();
    const qreal _b = display.touch.pointer().x() - sp->x();
    return qRadiansToDegrees(std::atan2(_a, _b));
}

void Wheel::dragger() {
    _dragging = true;
    // Without a fresh starting angle, the first frame would measure its turn from where the last
    // drag ended.
    _oldRadius = pointerAngle();
    spinStep.arm();
}

void Wheel::stageUpHandler() {
    _dragging = false;
}

void Wheel::squareEnterFrameHandler() {
    if (_dragging) {
        const qreal _rad = pointerAngle();
        const qreal delta = _rad - std::exchange(_oldRadius, _rad);
        // From 179 to -179 degrees delta is -358, so it is ignored and the old speed stays.
        // Smaller turns are averaged in: from rest, a turn of 8 gives a speed of 4, and a second
        // one gives 6.
        if (std::abs(delta) <= largestTurn) _accr = (delta + _accr) / 2;
    }
    sp->setRotation(sp->rotation() + _accr);
    // A held disc must keep its step running even at speed 0.
    if (_dragging) return;

    // Speeds up to 0.01 count as rest; from 10 degrees per frame the disc coasts for about 170
    // frames.
    _accr = _accr * _accr > 0.0001 ? _accr * _damp : 0;
    if (_accr == 0) spinStep.stop();
}

void Wheel::hideWhileTouching(QQuickItem* content) {
    contentPress = display.touch.on(Touch::Press, content, [this] { hidespiner(); });
    contentRelease = display.touch.on(Touch::Release, content, [this] { showspiner(); });
}

void Wheel::hidespiner() {
    // Cancels a return still pending from the last release, so a new touch within 700 ms keeps the
    // wheel away.
    mytimer.stop();
    setShown(false);
}

void Wheel::startTimer() {
    setShown(true);
    mytimer.stop();
}

} // namespace kovra
