#pragma once

#include "pages/ScrolledView.h"

namespace kovra {

/// The towers level of the properties page.
class Towers : public ScrolledView<> {
public:
    Towers(Services& app, QQuickItem* parent) : ScrolledView(app, "Towers", parent) {}
};

} // namespace kovra
