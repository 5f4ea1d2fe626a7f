#pragma once

#include "display/Items.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>

#include <map>

namespace kovra {

/// The window, its layers and the making of symbols. Everything on the stage is laid out on a canvas
/// that is 480 wide and as high as the window's shape gives, scaled uniformly from the top left.
class Stage : Pinned {
public:
    explicit Stage(QSize windowSize);

    const qreal W = 480;
    const qreal H;

    /// Makes the artwork in "<symbol>.qml", named after it, as the topmost child of `parent`.
    Symbol create(const QString& symbol, QQuickItem* parent, const QVariantMap& properties = {});
    /// Makes an empty container as the topmost child of `parent`.
    Symbol container(const QString& name, QQuickItem* parent);

    /// The colour with which dialogs and fields mark what is chosen.
    void setAccent(const QColor& colour);

    QQuickWindow& window() { return view; }

    // The layers, from the bottom up.
    QQuickItem* topLevel() const { return layer("topLevel"); }
    QQuickItem* touchLayer() const { return layer("touchLayer"); }
    QQuickItem* nativeLayer() const { return layer("nativeLayer"); }
    QQuickItem* dialogLayer() const { return layer("dialogLayer"); }
    QQuickItem* toastLayer() const { return layer("toastLayer"); }

private:
    QQuickItem* layer(const QString& name) const { return childOf(canvas.get(), name); }

    QQmlEngine engine;
    std::map<QString, QQmlComponent> components;
    QQuickWindow view;
    QObject made; // parent of every symbol, so that those still awaiting deletion go before the engine
    Symbol canvas;
};

} // namespace kovra
