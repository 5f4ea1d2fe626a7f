/*
 * Sets up the QML engine, the window and the canvas with its layers, and makes symbols from QML
 * files. The context properties are set before the canvas is created, so its QML can read them.
 */
#include "display/Stage.h"

#include <QQmlContext>

#include <cmath>
#include <stdexcept>

namespace kovra {

// A window of 1080 by 1920 gives 853.3, rounded up to 854.
Stage::Stage(QSize windowSize) : H(std::ceil(W * windowSize.height() / windowSize.width())) {
    engine.addImportPath("qrc:/imports");
    engine.rootContext()->setContextProperty("stageSize", QSizeF(W, H));
    setAccent(Qt::darkGray);

    view.setColor(Qt::black);
    view.resize(windowSize);
    view.setMinimumSize(windowSize);
    view.setMaximumSize(windowSize);
    canvas = create("StageCanvas", view.contentItem());
}

Symbol Stage::create(const QString& symbol, QQuickItem* parent, const QVariantMap& properties) {
    // Each file is loaded once, and later symbols of that name reuse its component.
    QQmlComponent& component =
        components.try_emplace(symbol, &engine, QUrl("qrc:/symbols/" + symbol + ".qml")).first->second;
    auto* item = qobject_cast<QQuickItem*>(component.createWithInitialProperties(properties));
    if (!item) throw std::logic_error(component.errorString().toStdString());
    // A name given by the artwork or in `properties` wins.
    if (item->objectName().isEmpty()) item->setObjectName(symbol);
    // This parent governs its lifetime, the next its place on screen.
    item->setParent(&made);
    item->setParentItem(parent);
    return Symbol(item);
}

Symbol Stage::container(const QString& name, QQuickItem* parent) {
    Symbol item(new QQuickItem);
    item->setObjectName(name);
    item->setParent(&made);
    item->setParentItem(parent);
    return item;
}

void Stage::setAccent(const QColor& colour) {
    engine.rootContext()->setContextProperty("accentColor", colour);
}

} // namespace kovra
