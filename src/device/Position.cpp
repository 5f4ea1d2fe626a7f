#include "device/Position.h"

#include <QGeoPositionInfoSource>

namespace kovra {

Subscription SystemPosition::watch(Update update) {
    QGeoPositionInfoSource* source = QGeoPositionInfoSource::createDefaultSource(nullptr);
    if (!source) return {};
    const Callback<Coordinate> report(std::move(update));
    QObject::connect(
        source, &QGeoPositionInfoSource::positionUpdated, source,
        [report](const QGeoPositionInfo& fix) {
            if (fix.isValid()) report({fix.coordinate().latitude(), fix.coordinate().longitude()});
        },
        Qt::QueuedConnection);
    source->startUpdates();
    return Subscription([source, report] {
        report.revoke();
        source->stopUpdates();
        source->deleteLater();
    });
}

Subscription FixedPosition::watch(Update update) {
    return clock.after(0ms, [update = std::move(update), fix = place] { update(fix); });
}

} // namespace kovra
