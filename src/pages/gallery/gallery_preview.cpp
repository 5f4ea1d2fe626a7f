/*
 * Builds a strip of full-size pictures, one display width to a cell, moves it to the tapped one
 * and loads the pictures by their distance from it.
 */
#include "pages/gallery/gallery_preview.h"

#include <numeric>

namespace kovra {

gallery_preview::gallery_preview(Services& app, const QStringList& addresses, int first)
    : View(app, "gallery_preview", app.display.topLevel()) {
    loading.begin("Loading images..");
    tweens.fromTo(_loader, Opacity, 0, 1, {800ms, StrongInOut});
    // With `first` 2 and a display 480 wide, the strip goes to -960, which brings cell 2 onto the
    // screen.
    tweens.to(_loader, X, -first * display.W, {100ms, StrongInOut});
    qDebug() << "preview starts at" << -first * display.W;

    std::vector<PictureLoader*> loaders;
    for (int index = 0; index < addresses.size(); ++index) {
        QQuickItem* cell = add("gallery_bg", _loader, {index * display.W, 0});
        strip.append(*loaders.emplace_back(&addPicture(childOf(cell, "holder"), Fit::Natural, cell->size())));
    }
    strip.keepNear(first);

    // All are asked for now, the tapped one and its neighbours first.
    std::vector<int> order(loaders.size());
    std::iota(order.begin(), order.end(), 0);
    // The sort is stable, so of two equally near pictures the earlier one comes first: with
    // `first` 2 of five, the order is 2, 1, 3, 0, 4.
    std::stable_sort(order.begin(), order.end(),
                     [first](int a, int b) { return std::abs(a - first) < std::abs(b - first); });
    for (const int index : order)
        loaders[index]->load(addresses[index], loading.awaitPicture());
}

} // namespace kovra
