#include "device/Dialler.h"

#include <QDesktopServices>
#include <QUrl>

namespace kovra {

void Dialler::call(const QString& number) {
    if (clock.now() < busyUntil) return;
    busyUntil = clock.now() + 600ms;
    QDesktopServices::openUrl(QUrl("tel:" + number));
}

} // namespace kovra
