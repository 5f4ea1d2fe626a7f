/*
 * Turns the mouse and hover events of an item laid over the touch layer into the app's own touch
 * events. A press stores the item hit and its ancestors in `held`; moves and the release then go
 * to that same path, wherever the pointer has got to. Delivery matches a path against `bindings`,
 * inner items before their containers. Both lists hold items by QPointer, so an item destroyed
 * during a touch simply drops out.
 */
#include "display/Touch.h"

#include "display/HitTest.h"

namespace kovra {
namespace {

/// No finger lands and lifts perfectly still.
constexpr qreal tremble = 6;
constexpr qreal doubleTapReach = 24;
constexpr Duration doubleTapTime = 300ms;

template <typename Path>
bool includes(const Path& path, const QQuickItem* item) {
    return std::find(path.begin(), path.end(), item) != path.end();
}

} // namespace

/// Takes the pointer events that no field or dialog took. Qt hands it touches as mouse events.
class Touch::Surface : public QQuickItem {
public:
    Surface(Touch& touch, QQuickItem* layer) : touch(touch) {
        setParentItem(layer);
        setSize(layer->size());
        setAcceptedMouseButtons(Qt::LeftButton);
        setAcceptHoverEvents(true);
    }

protected:
    void mousePressEvent(QMouseEvent* event) override { touch.press(event->position()); }
    // QQuickItem's own handler would ignore the event. Double taps are judged in `press`, by time
    // and distance.
    void mouseDoubleClickEvent(QMouseEvent*) override {}
    void mouseMoveEvent(QMouseEvent* event) override { touch.move(event->position()); }
    void mouseReleaseEvent(QMouseEvent* event) override { touch.release(event->position()); }
    void mouseUngrabEvent() override { touch.release(std::nullopt); }
    void hoverMoveEvent(QHoverEvent* event) override {
        // Qt repeats the last position on every frame that it draws.
        if (std::exchange(lastHover, event->position()) != event->position()) touch.hover(lastHover);
    }

private:
    Touch& touch;
    QPointF lastHover;
};

Touch::Touch(Stage& stage, const Clock& clock)
    : clock(clock), topLevel(stage.topLevel()),
      surface(std::make_unique<Surface>(*this, stage.touchLayer())) {}

Subscription Touch::on(Event event, QQuickItem* item, Action action) {
    std::erase_if(bindings, [](const Binding& binding) { return binding.action.revoked(); });
    bindings.push_back({event, item, Callback<>(std::move(action))});
    return bindings.back().action.subscription();
}

void Touch::spoilTap() {
    still = false;
    showPressed(false);
}

void Touch::ignoreSecondTap() {
    deafUntil = clock.now() + doubleTapTime;
}

void Touch::press(QPointF point) {
    // Closes a touch that is still open, so that its items get their Release before `held` is
    // replaced.
    release(std::nullopt);
    if (clock.now() < deafUntil) return;
    // Has to come before `lastTapTime` and `position` are overwritten, as it compares with the
    // previous tap. A press 250 ms after that tap and 10 units away is a second tap: it gets Press
    // and Release, but no Tap.
    secondTap = lastTapTime && clock.now() - *lastTapTime < doubleTapTime &&
                QLineF(position, point).length() <= doubleTapReach;
    lastTapTime.reset();
    position = pressPosition = point;
    moving = false;
    still = true;
    held = pathAt(point);
    showPressed(true);
    deliver(Press, held);
}

void Touch::move(QPointF point) {
    position = point;
    // A move of 5 units only updates `position`. One of 7 is reported, and so is each later move
    // of this touch, even back near the start.
    if (!moving && QLineF(pressPosition, point).length() <= tremble) return;
    if (!std::exchange(moving, true)) spoilTap();
    deliver(Move, held);
    hover(point);
}

void Touch::release(std::optional<QPointF> point) {
    // The finger may lift somewhere no move has reported, so the way there is first put through
    // the tremble test.
    if (point && *point != position) move(*point);
    showPressed(false);
    // Emptied before the actions run, so that a release called from one of them finds nothing left
    // to deliver.
    Path path = std::exchange(held, {});
    deliver(Release, path);
    if (!point || secondTap) return;
    if (!moving) lastTapTime = clock.now();

    const Path under = pathAt(*point);
    // A press on a button that ends beside it, but still on its panel, is a tap on the panel
    // alone.
    std::erase_if(path, [&](const auto& item) { return !includes(under, item); });
    deliver(Tap, path);
    // Read after Tap has been delivered, so a Tap action can still call `spoilTap`.
    if (still) deliver(StillTap, path);
}

void Touch::hover(QPointF point) {
    const auto wantsHover = [](const Binding& binding) { return binding.event == Hover; };
    if (std::none_of(bindings.begin(), bindings.end(), wantsHover)) return;
    Path entered = pathAt(point);
    const Path before = std::exchange(hovered, entered);
    // Only items that the pointer was not on before are told.
    std::erase_if(entered, [&](const auto& item) { return includes(before, item); });
    deliver(Hover, entered);
}

Touch::Path Touch::pathAt(QPointF point) const {
    Path path;
    for (QQuickItem* item = itemAt(topLevel, topLevel->mapToScene(point)); item; item = item->parentItem())
        path.emplace_back(item);
    return path;
}

void Touch::deliver(Event event, const Path& path) {
    std::vector<Callback<>> due; // gathered first, because an action may bind others or end this touch
    for (const auto& item : path)
        for (const Binding& binding : bindings)
            if (item && binding.event == event && binding.item == item) due.push_back(binding.action);
    for (const Callback<>& action : due)
        action();
}

void Touch::showPressed(bool pressed) {
    for (const auto& item : held)
        if (item && item->metaObject()->indexOfProperty("pressed") >= 0)
            item->setProperty("pressed", pressed);
}

} // namespace kovra
