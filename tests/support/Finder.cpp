/*
 * Searches the tree of Qt Quick items by name or text. One walk collects the fitting items in
 * painting order; the other functions narrow that list to what can be seen, and then to what a
 * finger would really hit.
 */
#include "support/Finder.h"

#include "display/HitTest.h"
#include "display/Items.h"

namespace kovra::testing {
namespace {

/// The part of the window in which the item can be seen, unless something covers it.
QRectF visibleRect(const QQuickItem* item) {
    if (!item->isVisible()) return {};
    // Cuts off what lies outside the window; the loop then cuts by each clipping ancestor.
    QRectF rect = item->mapRectToScene(extentOf(item)) & QRectF(QPointF(), item->window()->size());
    for (const QQuickItem* above = item; above; above = above->parentItem()) {
        // One faded ancestor is enough to hide the item, so something halfway through a fade does
        // not count as shown.
        if (above->opacity() < 0.999) return {};
        if (above->clip()) rect &= above->mapRectToScene(above->boundingRect());
    }
    return rect;
}

} // namespace

QList<QQuickItem*> findAll(QQuickItem* root, const QString& description) {
    QList<QQuickItem*> found;
    // A leading quote switches from names to texts, and the whole text must match, quotes
    // included.
    if (description == (description.startsWith('"') ? quoted(textOf(root)) : root->objectName()))
        found << root;
    for (QQuickItem* child : root->childItems())
        found += findAll(child, description);
    return found;
}

QQuickItem* findShown(QQuickWindow& window, const QString& description) {
    const QList<QQuickItem*> items = findAll(window.contentItem(), description);
    // Searched from the back, because later items in the list are drawn over earlier ones.
    const auto shown =
        std::find_if(items.rbegin(), items.rend(), [](auto* item) { return !visibleRect(item).isEmpty(); });
    return shown == items.rend() ? nullptr : *shown;
}

std::optional<QPoint> findTapPoint(QQuickWindow& window, const QString& description) {
    if (description.startsWith('"')) {
        const QQuickItem* text = findShown(window, description);
        return text ? std::optional(visibleRect(text).center().toPoint()) : std::nullopt;
    }
    for (const QQuickItem* item : findAll(window.contentItem(), description)) {
        const QRectF rect = visibleRect(item);
        if (rect.isEmpty()) continue;
        // If something covers the middle, a point a fifth of the way down may still be free: for a
        // rect from 200 to 300, y is 250 and then 220.
        for (const qreal down : {0.5, 0.2}) {
            const QPoint point = QPointF(rect.center().x(), rect.top() + rect.height() * down).toPoint();
            const QQuickItem* hit = itemAt(window.contentItem(), point);
            // A hit on a descendant counts too, such as a label inside a button.
            if (hit == item || item->isAncestorOf(hit)) return point;
        }
    }
    return std::nullopt;
}

} // namespace kovra::testing
