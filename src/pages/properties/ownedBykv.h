#pragma once

#include "pages/Page.h"
#include "pages/properties/PropertyLevels.h"

namespace kovra {

/// The properties "owned by Kovra": the two lists as packaged with the app. No page shows it at present.
class ownedBykv : public View {
public:
    ownedBykv(Services& app, QQuickItem* parent) : View(app, "ownedBykv", parent) {}

    /// True once Back has been pressed, at whatever level.
    bool mychild = false;

private:
    Subscription CLoseApp = onBack(display, [this] { mychild = true; });
    PropertyLevels levels{app,
                          *this,
                          {.menuName = "owned",
                           .source = "",
                           .grid = {.maskY = 45, .place = {18, 70}, .cellTap = Touch::Tap},
                           .showsSpinner = false,
                           .closesMapWithoutPosition = false},
                          [](PropertyLevels::Level) {}};
};

} // namespace kovra
