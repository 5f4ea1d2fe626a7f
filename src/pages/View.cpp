#include "pages/View.h"

namespace kovra {

View::View(Services& app, const QString& symbol, QQuickItem* parent)
    : app(app), display(app.display), tweens(display.tweens), artwork(display.create(symbol, parent)) {}

void View::on(Touch::Event event, QQuickItem* item, Action action) {
    bindings.push_back(display.touch.on(event, item, std::move(action)));
}

void View::buildGradually(std::size_t count, std::function<void(int index)> build) {
    constexpr int screenful = 24;
    constexpr int perFrame = 3;
    const int end = static_cast<int>(count);
    for (int index = 0; index < std::min(screenful, end); ++index)
        build(index);
    if (end <= screenful) return;
    building =
        display.frames.stepped.listen([this, build = std::move(build), end, next = screenful]() mutable {
            for (const int stop = std::min(next + perFrame, end); next < stop; ++next)
                build(next);
            if (next == end) building.reset();
        });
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
