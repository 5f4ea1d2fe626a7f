#pragma once

#include <QQuickItem>

namespace kovra {

/// The topmost item under a point of the scene, or null. Only items that draw something are hit, even if
/// they draw it transparent. Hidden, disabled and clipped-away branches let the touch through, and so do
/// the corners of a fully rounded rectangle.
QQuickItem* itemAt(QQuickItem* root, QPointF scenePoint);

} // namespace kovra
