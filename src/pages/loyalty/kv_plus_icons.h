#pragma once

#include "display/Swiper.h"
#include "pages/View.h"

namespace kovra {

/// The pager of the twelve benefit icons, which are the named children of `_pages`.
class kv_plus_icons : public View {
public:
    kv_plus_icons(Services& app, QQuickItem* parent) : View(app, "kv_plus_icons", parent) {}

private:
    Swiper swiper{display, child("_pages"), root()};
};

} // namespace kovra
