#pragma once

#include "base/Callback.h"

#include <QQuickItem>

#include <memory>

namespace kovra {

struct ItemDisposer {
    void operator()(QQuickItem* item) const;
};

/// Owns a piece of the display tree, which leaves the screen with it.
using Symbol = std::unique_ptr<QQuickItem, ItemDisposer>;

/// The nearest item of this name below `root`. A missing name is a programming error, and throws.
QQuickItem* childOf(QQuickItem* root, const QString& name);

/// Sets a property that the artwork declares. A missing one is a programming error, and throws.
void assign(QQuickItem* item, const char* property, const QVariant& value);

QString textOf(const QQuickItem* item);
void setText(QQuickItem* item, const QString& text);

/// Switches a symbol with numbered states, counted from 1.
void setState(QQuickItem* item, int state);

/// What an item covers, in its own coordinates and whatever clips it: its size if it has one, or else
/// all that its children cover.
QRectF extentOf(const QQuickItem* item);

/// Listens to a signal without arguments that is only known by name, as in SIGNAL(clicked()).
Subscription onSignal(QObject* sender, const char* signal, Action action);

} // namespace kovra
