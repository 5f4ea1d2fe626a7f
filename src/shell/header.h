#pragma once

#include "pages/View.h"

namespace kovra {

/// The bar that drops in while a page is open.
class header : public View {
public:
    header(Services& app, QQuickItem* parent) : View(app, "header", parent) {
        QQuickItem* logo = child("logo");
        logo->setPosition({display.W - logo->width(), (child("bg")->height() - logo->height()) / 2 - 6.5});
        root()->setY(-display.H);
    }
};

} // namespace kovra
