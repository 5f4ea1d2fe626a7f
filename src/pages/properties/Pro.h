#pragma once

#include "pages/Page.h"
#include "pages/properties/PropertyLevels.h"
#include "pages/properties/Towers.h"

namespace kovra {

/// The properties page: a menu, the compounds and buildings lists with their map, and the towers.
class Pro : public Page {
public:
    Pro(Services& app, QQuickItem* parent);

    void removeKey() override;

private:
    void follow(PropertyLevels::Level level);

    // Back on a list or the towers, and on the map.
    void _parent() { levels.bactToPro(); }
    void _parent_child() { levels.toMback(); }

    Towers towers{app, root()};
    PropertyLevels levels;
};

} // namespace kovra
