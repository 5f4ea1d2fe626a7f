#pragma once

#include "pages/ScrolledView.h"

namespace kovra {

/// The home maintenance benefit at length. No page shows it at present.
class Hm : public ScrolledView<> {
public:
    Hm(Services& app, QQuickItem* parent) : ScrolledView(app, "Hm", parent) {}
};

} // namespace kovra
