#include "device/Position.h"

#include <QGeoPositionInfoSource>

namespace kovra {
namespace {

/// In seconds. It leaves room for a phone whose clock runs ahead of the satellites'.
constexpr qint64 oldestFix = 60;

} // namespace

Subscription SystemPosition::watch(Update update) {
    QGeoPositionInfoSource* source = QGeoPositionInfoSource::createDefaultSource(nullptr);
    if (!source) return {};
    const Callback<Coordinate> report(std::move(update));

    // Before any new fix, Qt replays the one that it saved and GeoClue the one that it last gave us.
    const QList<QDateTime> replays{source->lastKnownPosition().timestamp(), lastReported};
    const auto judge = [this, report, replays](const QGeoPositionInfo& fix) {
        const QDateTime taken = fix.timestamp();
        const bool fresh =
            !replays.contains(taken) && taken.secsTo(QDateTime::currentDateTimeUtc()) <= oldestFix;
        if (report.revoked() || !fix.isValid() || !fresh) return;
        lastReported = taken;
        report({fix.coordinate().latitude(), fix.coordinate().longitude()});
    };
    QObject::connect(source, &QGeoPositionInfoSource::positionUpdated, source, judge, Qt::QueuedConnection);
    // Without a preference, no GPS receiver is started.
    source->setPreferredPositioningMethods(QGeoPositionInfoSource::AllPositioningMethods);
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
