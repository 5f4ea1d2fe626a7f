/*
 * Helpers for finding, reading, changing and disposing of items in the display tree. Names and
 * properties are looked up at run time, so assign(), which setText() and setState() go through,
 * throws when a property cannot be set, and childOf() when no item has the name. onSignal() turns
 * a signal known by its text into a callback that lasts as long as its subscription.
 */
#include "display/Items.h"

#include <QSignalMapper>

#include <stdexcept>

namespace kovra {
namespace {

[[noreturn]] void failMissing(const QQuickItem* item, const QString& name) {
    throw std::logic_error(QString("'%1' has no '%2'").arg(item->objectName(), name).toStdString());
}

} // namespace

void ItemDisposer::operator()(QQuickItem* item) const {
    item->setVisible(false);
    item->setParentItem(nullptr);
    item->deleteLater(); // Qt may be in the middle of handing it an event
}

QQuickItem* childOf(QQuickItem* root, const QString& name) {
    // Taking from the front and adding children at the back searches level by level, which finds
    // the nearest match. The root itself is not considered.
    QList<QQuickItem*> waiting = root->childItems();
    while (!waiting.isEmpty()) {
        QQuickItem* item = waiting.takeFirst();
        if (item->objectName() == name) return item;
        waiting += item->childItems();
    }
    failMissing(root, name);
}

void assign(QQuickItem* item, const char* property, const QVariant& value) {
    if (!item->setProperty(property, value)) failMissing(item, property);
}

QString textOf(const QQuickItem* item) {
    return item->property("text").toString();
}

void setText(QQuickItem* item, const QString& text) {
    assign(item, "text", text);
}

void setState(QQuickItem* item, int state) {
    assign(item, "stateNumber", state);
}

QRectF extentOf(const QQuickItem* item) {
    // A width or height of 0 already counts as having no size. Children at y 0 and 50, each 40
    // high, then give a height of 90.
    if (!item->size().isEmpty()) return {QPointF(), item->size()};
    QRectF extent;
    for (const QQuickItem* child : item->childItems())
        extent |= extentOf(child).translated(child->position());
    return extent;
}

Subscription onSignal(QObject* sender, const char* signal, Action action) {
    // A signal known by name connects only to a slot known by name; the mapper lends one.
    auto* relay = new QSignalMapper(sender);
    relay->setMapping(sender, 0);
    if (!QObject::connect(sender, signal, relay, SLOT(map()))) throw std::logic_error(signal);
    const Callback<> callback(std::move(action));
    // The relay belongs to the sender and stays after the subscription ends; only the callback
    // falls silent.
    QObject::connect(relay, &QSignalMapper::mappedInt, relay, [callback] { callback(); });
    return callback.subscription();
}

} // namespace kovra
