#include "display/Bitmap.h"

#include <QQuickWindow>
#include <QSGImageNode>

namespace kovra {

void Bitmap::show(QImage pixels, QSizeF shownSize) {
    image = std::move(pixels);
    setSize(image.isNull() ? QSizeF(0, 0) : shownSize);
    update();
}

QSGNode* Bitmap::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
    delete old; // this is only called when the picture has changed
    if (image.isNull()) return nullptr;
    QSGImageNode* node = window()->createImageNode();
    node->setTexture(window()->createTextureFromImage(image));
    node->setOwnsTexture(true);
    node->setFiltering(QSGTexture::Linear);
    node->setSourceRect(image.rect());
    node->setRect(boundingRect());
    return node;
}

} // namespace kovra
