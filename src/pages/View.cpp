#include "pages/View.h"

namespace kovra {

View::View(Services& app, const QString& symbol, QQuickItem* parent)
    : app(app), display(app.display), tweens(display.tweens), artwork(display.create(symbol, parent)) {}

void View::on(Touch::Event event, QQuickItem* item, Action action) {
    bindings.push_back(display.touch.on(event, item, std::move(action)));
}

QQuickItem* View::add(const QString& symbol, QQuickItem* parent, QPointF place) {
    QQuickItem* part = parts.emplace_back(display.create(symbol, parent)).get();
    part->setPosition(place);
    return part;
}

PictureLoader& View::addPicture(QQuickItem* holder, Fit fit, QSizeF box) {
    return pictures.emplace_back(app.http, app.worker, holder, fit, box);
}

} // namespace kovra
