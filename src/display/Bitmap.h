#pragma once

#include <QImage>
#include <QQuickItem>

namespace kovra {

/// Draws decoded pixels, smoothed, over its whole size.
class Bitmap : public QQuickItem {
public:
    Bitmap() { setFlag(ItemHasContents); }

    /// A null image shows nothing.
    void show(QImage pixels, QSizeF shownSize);

protected:
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData*) override;

private:
    QImage image;
};

} // namespace kovra
