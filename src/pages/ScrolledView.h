#pragma once

#include "display/Scroller.h"
#include "pages/View.h"

namespace kovra {

/// Makes a view or a page out of one tall piece of artwork, `_page`, that scrolls over the whole screen.
template <typename Base = View>
class ScrolledView : public Base {
protected:
    ScrolledView(Services& app, const QString& symbol, QQuickItem* parent)
        : Base(app, symbol, parent),
          scroller(app.display, this->child("_page"), app.display.H, this->root()) {}

private:
    Scroller scroller;
};

} // namespace kovra
