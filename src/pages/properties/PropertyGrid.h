#pragma once

#include "display/Scroller.h"
#include "pages/View.h"
#include "protocol/Feeds.h"

namespace kovra {

/// One list of properties: three columns of cells that slide in and scroll under a fixed mask.
class PropertyGrid : public View {
public:
    struct Layout {
        qreal maskY;
        QPointF place;
        Touch::Event cellTap;
    };
    using Chosen = std::function<void(const QString& position)>;

    PropertyGrid(Services& app, QQuickItem* parent, const Layout& layout,
                 const std::vector<PropertyEntry>& properties, const Chosen& chosen);

    /// Holds the cells; it is what slides.
    QQuickItem* const thumbcontainer = child("thumbcontainer");
    /// Its x at the screen's right edge.
    const qreal offScreen = display.W - child("mainContainer")->x();

private:
    Scroller scroller{display, child("mainContainer"), display.H - 500, root()};
};

} // namespace kovra
