#pragma once

#include "pages/Nested.h"
#include "pages/properties/PropertyGrid.h"
#include "pages/properties/g_map.h"

namespace kovra {

/// The way from a menu of property lists down to the directions map and back, which the properties page
/// and its packaged twin share.
class PropertyLevels : Pinned {
public:
    enum class Level { Menu, Compounds, Buildings, Other, Map };

    struct Facts {
        QString menuName;
        QString source; ///< what the lists' paths follow; empty for the packaged copies
        PropertyGrid::Layout grid;
        bool showsSpinner;
        bool closesMapWithoutPosition;
    };

    /// Binds the buttons `_comp` and `_buildings` of the page's menu.
    PropertyLevels(Services& app, View& page, Facts facts, std::function<void(Level)> entered);

    /// Slides a view of the page's own in, in place of a list.
    void showOther(QQuickItem* view);
    /// Returns to the menu.
    void bactToPro();
    /// Closes the map.
    void toMback();
    /// Takes away all that is on the display's top level, because the page is leaving.
    void leave();

private:
    void enter(Level next);
    void loadXml(Level list, const QString& path);
    bool showList(const QByteArray& answer);
    void slideMenuAway();
    void showMap(const QString& destination);
    void closeMap();

    Services& app;
    Display& display;
    View& page;
    const Facts facts;
    std::function<void(Level)> entered;
    QQuickItem* const menu;

    Level level = Level::Menu; ///< the one beneath the map, while that is open
    Loading loading{app, page.child("notice")};
    Nested<PropertyGrid> grid{display};
    QQuickItem* other = nullptr;
    std::optional<View> backButton;
    Nested<g_map> map{display};
    FrameCheck checkConnection{display.frames, [this] {
                                   if (!map->netWork) toMback();
                               }};
};

} // namespace kovra
