#pragma once

#include <QDesktopServices>
#include <QUrl>

namespace kovra {

/// Hands a number to the system's handler for "tel:" addresses.
inline void dial(const QString& number) {
    QDesktopServices::openUrl(QUrl("tel:" + number));
}

} // namespace kovra
