/*
 * Finds what a touch lands on by walking the item tree from front to back, with covers() deciding
 * whether a shape contains the point.
 */
#include "display/HitTest.h"

#include <QLineF>

#include <algorithm>

namespace kovra {
namespace {

bool covers(const QQuickItem* item, QPointF scenePoint) {
    const QPointF point = item->mapFromScene(scenePoint);
    if (!item->contains(point)) return false;
    const qreal radius = item->width() / 2;
    // A square of 40 with radius 20 is a circle: (2, 2) lies about 25 from its centre and misses.
    const bool round = item->height() == item->width() && item->property("radius").toReal() >= radius;
    return !round || QLineF({radius, radius}, point).length() <= radius;
}

} // namespace

QQuickItem* itemAt(QQuickItem* root, QPointF scenePoint) {
    if (!root->isVisible() || !root->isEnabled()) return nullptr;
    if (root->clip() && !covers(root, scenePoint)) return nullptr;

    QList<QQuickItem*> children = root->childItems();
    // The sort is stable, so of two children with equal z the later one stays in front.
    std::stable_sort(children.begin(), children.end(), [](auto* a, auto* b) { return a->z() < b->z(); });
    for (auto child = children.crbegin(); child != children.crend(); ++child)
        if (QQuickItem* hit = itemAt(*child, scenePoint)) return hit;

    return root->flags().testFlag(QQuickItem::ItemHasContents) && covers(root, scenePoint) ? root : nullptr;
}

} // namespace kovra
