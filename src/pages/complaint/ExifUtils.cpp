/*
 * Turns a decoded photo upright by mapping its EXIF orientation to an angle and rotating the
 * pixels by it.
 */
#include "pages/complaint/ExifUtils.h"

#include <QTransform>

namespace kovra {

int ExifUtils::getEyeOrientedAngle(std::optional<int> orientation) {
    // A missing orientation counts as LANDSCAPE, so it gives 0 degrees.
    switch (orientation.value_or(LANDSCAPE)) {
    case LANDSCAPE_REVERSE: return 180;
    case PORTRAIT: return 90;
    case PORTRAIT_REVERSE: return -90;
    default: return 0;
    }
}

QImage ExifUtils::getEyeOrientedBitmap(const QImage& picture, std::optional<int> orientation) {
    return picture.convertToFormat(QImage::Format_ARGB32)
        .transformed(QTransform().rotate(getEyeOrientedAngle(orientation)));
}

} // namespace kovra
