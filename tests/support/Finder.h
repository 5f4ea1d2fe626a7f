#pragma once

#include <QQuickWindow>

#include <optional>

class QQuickItem;

// Finds things on the screen as a user would. A description is an item's name, or a text in double quotes.
namespace kovra::testing {

/// Every item that fits the description, on screen or not, bottom first.
QList<QQuickItem*> findAll(QQuickItem* root, const QString& description);

/// The topmost fitting item that is on the screen at full strength, or null.
QQuickItem* findShown(QQuickWindow& window, const QString& description);

/// Where in the window to tap: the middle of a text, or a point at which a finger hits the named item.
std::optional<QPoint> findTapPoint(QQuickWindow& window, const QString& description);

inline QString quoted(const QString& text) {
    return '"' + text + '"';
}

} // namespace kovra::testing
