#pragma once

#include "pages/ScrolledView.h"

namespace kovra {

/// A portrait of Kovra Village. No page shows it at present.
class village : public ScrolledView<> {
public:
    village(Services& app, QQuickItem* parent) : ScrolledView(app, "village", parent) {}
};

} // namespace kovra
