#pragma once

#include "pages/Page.h"
#include "pages/ScrolledView.h"

namespace kovra {

class about : public ScrolledView<Page> {
public:
    about(Services& app, QQuickItem* parent) : ScrolledView(app, "about", parent) {}
};

} // namespace kovra
