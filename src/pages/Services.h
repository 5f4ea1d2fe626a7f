#pragma once

#include "device/Camera.h"
#include "device/Outbox.h"
#include "device/Position.h"
#include "device/Worker.h"
#include "display/Browser.h"
#include "display/Display.h"
#include "settings/Settings.h"

#include <QDateTime>

namespace kovra {

/// All that the app uses of the world around it. The program fills it with real things, tests with doubles.
struct Services {
    const Settings& settings;
    Display& display;
    Http& http;
    Outbox& outbox;
    Worker& worker;
    Camera& camera;
    PositionSource& position;
    Browser& browser;
    std::function<QDateTime()> localTime;

    QString onServer(const QString& path) const { return settings.server.base + path; }
};

} // namespace kovra
