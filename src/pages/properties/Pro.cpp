/*
 * Ties the properties page to the shared level logic. PropertyLevels reports each level it enters,
 * and the page answers with the state of its heading and with the handler that leads back from
 * there.
 */
#include "pages/properties/Pro.h"

namespace kovra {

using Level = PropertyLevels::Level;

Pro::Pro(Services& app, QQuickItem* parent)
    : Page(app, "Pro", parent),
      levels(app, *this,
             {.menuName = "_kvpro",
              .source = app.settings.server.base,
              .grid = {.maskY = 175, .place = {50, 180}, .cellTap = Touch::StillTap},
              .showsSpinner = true,
              .closesMapWithoutPosition = true},
             [this](Level level) { follow(level); }) {
    towers.root()->setVisible(false);
    on(Touch::Tap, "_ourPro", [this] { levels.showOther(towers.root()); });
}

void Pro::removeKey() {
    Page::removeKey();
    levels.leave();
}

void Pro::follow(Level level) {
    // The map returns early, so the heading keeps the state of the list beneath it.
    if (level == Level::Map) return enterLevel([this] { _parent_child(); });

    setState(child("tx"), level == Level::Compounds ? 2 : level == Level::Buildings ? 3 : 1);
    if (level == Level::Menu)
        returnToTopLevel();
    else
        enterLevel([this] { _parent(); });
}

} // namespace kovra
