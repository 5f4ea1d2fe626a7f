#pragma once

#include "display/PictureLoader.h"
#include "pages/Services.h"

namespace kovra {

/// The slide or fade with which most things come and go.
constexpr Motion usualMotion{500ms, StrongInOut};
constexpr Motion gentleMotion{500ms, QuadInOut};

/// The place of item `index` in a grid that fills row by row.
inline QPointF gridPlace(int index, int columns, QSizeF pitch) {
    const int row = index / columns;
    return {pitch.width() * (index % columns), pitch.height() * row};
}

/// A symbol together with the code that drives it. It is on the display for exactly as long as it exists,
/// and its bindings and added parts go with it.
class View : Pinned {
public:
    View(Services& app, const QString& symbol, QQuickItem* parent);
    virtual ~View() = default;

    QQuickItem* root() const { return artwork.get(); }
    QQuickItem* child(const QString& name) const { return childOf(root(), name); }

    void on(Touch::Event event, QQuickItem* item, Action action);
    void on(Touch::Event event, const QString& name, Action action) {
        on(event, child(name), std::move(action));
    }

protected:
    /// Calls `build` for each index below `count`: for a screenful now, and for a few more on each frame,
    /// so that a long feed never holds up the screen.
    void buildGradually(std::size_t count, std::function<void(int index)> build);
    /// Creates a symbol that lasts as long as this view.
    QQuickItem* add(const QString& symbol, QQuickItem* parent, QPointF place = {});
    /// Creates a picture loader that lasts as long as this view.
    PictureLoader& addPicture(QQuickItem* holder, Fit fit, QSizeF box);

    Services& app;
    Display& display;
    Tweens& tweens;

private:
    Symbol artwork;
    std::vector<Symbol> parts;
    std::list<PictureLoader> pictures;
    std::vector<Subscription> bindings;
    Subscription building;
};

} // namespace kovra
