#pragma once

#include <QQuickItem>

namespace kovra {

/// The topmost item under a point of the scene, or null. Only items that draw something are hit, even if
/// they draw it transparent. Hidden, disabled and clipped-away branches let the touch through, and so do
/// the corners of a fully rounded rectangle.
QQuickItem* itemAt(QQuickItem* root, QPointF scenePoint);

/// Whether `item` is `ancestor` or lies inside it.
inline bool isWithin(const QQuickItem* item, const QQuickItem* ancestor) {
    return item && ancestor && (item == ancestor || ancestor->isAncestorOf(item));
}

} // namespace kovra
