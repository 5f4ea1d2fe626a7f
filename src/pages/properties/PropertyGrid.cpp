/*
 * Fills one list of properties cell by cell while its container slides in from the right edge. A
 * tap hands the property's position text to the callback that the owner gave.
 */
#include "pages/properties/PropertyGrid.h"

namespace kovra {

PropertyGrid::PropertyGrid(Services& app, QQuickItem* parent, const Layout& layout,
                           const std::vector<PropertyEntry>& properties, const Chosen& chosen)
    : View(app, "PropertyGrid", parent) {
    child("masker")->setY(layout.maskY);
    scroller.hideFarRows(thumbcontainer);
    thumbcontainer->setY(layout.place.y());
    tweens.fromTo(thumbcontainer, X, offScreen, layout.place.x(), usualMotion);

    // The entries and the callback are captured by value, because the caller's vector need not
    // outlive the constructor.
    buildGradually(properties.size(), [this, properties, chosen, cellTap = layout.cellTap](int index) {
        const PropertyEntry& property = properties[index];
        QQuickItem* cell = add("buble_loader", thumbcontainer, gridPlace(index, 3, {138, 138}));
        cell->setObjectName(QString::number(index));
        setText(childOf(cell, "txt"), property.name);
        on(cellTap, cell, [chosen, position = property.position] { chosen(position); });
    });
}

} // namespace kovra
