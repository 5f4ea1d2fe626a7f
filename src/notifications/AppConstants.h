#pragma once

#include "settings/Settings.h"

namespace kovra {

/// What the cloud backend and the push gateway know this app by.
struct AppConstants {
    explicit AppConstants(const Settings& settings)
        : ApiKey(settings.push.apiKey), SecretKey(settings.push.secretKey),
          ProjectNo(settings.push.projectNo), UserId(settings.push.userId) {}

    const QString ApiKey;
    const QString SecretKey;
    const QString ProjectNo;
    const QString UserId;
};

} // namespace kovra
