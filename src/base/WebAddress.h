#pragma once

#include <QUrl>

namespace kovra {

/// Whether this is a full http or https address.
inline bool isWebAddress(const QUrl& url) {
    return url.isValid() && !url.host().isEmpty() && (url.scheme() == "http" || url.scheme() == "https");
}

} // namespace kovra
