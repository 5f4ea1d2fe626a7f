/*
 * Moves between the menu, a fetched list or another view, and the map. enter() records a level and
 * tells the page; a list's answer then builds the grid, whose taps open the map. The map is
 * reported but not recorded, so closing it can report the level beneath again.
 */
#include "pages/properties/PropertyLevels.h"

namespace kovra {

PropertyLevels::PropertyLevels(Services& app, View& page, Facts facts, std::function<void(Level)> entered)
    : app(app), display(app.display), page(page), facts(std::move(facts)), entered(std::move(entered)),
      menu(page.child(this->facts.menuName)) {
    page.on(Touch::Tap, "_comp", [this] { loadXml(Level::Compounds, "properties/Compounds.xml"); });
    page.on(Touch::Tap, "_buildings", [this] { loadXml(Level::Buildings, "properties/Buildings.xml"); });
}

void PropertyLevels::enter(Level next) {
    level = next;
    menu->setEnabled(level == Level::Menu);
    entered(level);
}

void PropertyLevels::loadXml(Level list, const QString& path) {
    enter(list);
    if (facts.showsSpinner) loading.begin(pleaseWait);
    loading.fetch(Request::get(facts.source + path),
                  [this](const QByteArray& answer) { return showList(answer); });
}

bool PropertyLevels::showList(const QByteArray& answer) {
    const std::vector<PropertyEntry> properties = parseProperties(answer);
    grid.open(app, page.root(), facts.grid, properties,
              [this](const QString& position) { showMap(position); });
    slideMenuAway();
    // An empty list still slides in and gets its back button; false tells the loader that there
    // was nothing to show.
    return !properties.empty();
}

void PropertyLevels::showOther(QQuickItem* view) {
    enter(Level::Other);
    grid.drop();
    other = view;
    other->setEnabled(true);
    display.tweens.set(other, Visible, true);
    display.tweens.fromTo(other, X, display.W, 0, usualMotion);
    slideMenuAway();
}

void PropertyLevels::slideMenuAway() {
    display.tweens.to(menu, X, -display.W, usualMotion);
    backButton.emplace(app, "_proback", display.topLevel());
    backButton->on(Touch::Tap, backButton->root(), [this] { bactToPro(); });
}

void PropertyLevels::bactToPro() {
    enter(Level::Menu);
    // Without this, an answer that comes after the return would open a list over the menu.
    loading.cancel();
    backButton.reset();
    display.tweens.to(menu, X, 0, usualMotion);
    if (grid.isOpen()) grid.close(X, grid->offScreen, usualMotion, grid->thumbcontainer);
    // The pointer is cleared first, so a second return does not move the view again. The view is
    // hidden, not destroyed, because this class does not own it.
    if (QQuickItem* leaving = std::exchange(other, nullptr)) {
        leaving->setEnabled(false);
        display.tweens.to(leaving, X, display.W, usualMotion);
        display.tweens.to(leaving, Visible, false, usualMotion);
    }
}

void PropertyLevels::showMap(const QString& destination) {
    // This calls entered() and not enter(), because `level` must keep the list that toMback()
    // reports.
    entered(Level::Map);
    map.open(app);
    display.tweens.fromTo(map->root(), Opacity, 0, 1, usualMotion);
    map->selectedLoc = destination;
    map->getlocation();
    map->on(Touch::Tap, "_back", [this] { toMback(); });
    // From here on `netWork` is polled; once g_map::timeOut() clears it, the check runs toMback().
    if (facts.closesMapWithoutPosition) checkConnection.arm();
}

void PropertyLevels::toMback() {
    entered(level);
    closeMap();
}

void PropertyLevels::closeMap() {
    // leave() comes here whether or not a map is open.
    if (!map.isOpen()) return;
    map->unloadMap();
    checkConnection.stop();
    map.close(Opacity, 0, usualMotion);
}

void PropertyLevels::leave() {
    loading.cancel();
    backButton.reset();
    closeMap();
}

} // namespace kovra
