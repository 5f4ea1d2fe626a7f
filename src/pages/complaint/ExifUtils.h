#pragma once

#include <QImage>

#include <optional>

namespace kovra {

/// Turns photos upright by their EXIF orientation. The mirrored orientations are left as they are.
class ExifUtils {
public:
    static constexpr int LANDSCAPE = 1;
    static constexpr int LANDSCAPE_REVERSE = 3;
    static constexpr int PORTRAIT = 6;
    static constexpr int PORTRAIT_REVERSE = 8;

    /// The turn in degrees, clockwise.
    static int getEyeOrientedAngle(std::optional<int> orientation);
    static QImage getEyeOrientedBitmap(const QImage& picture, std::optional<int> orientation);
};

} // namespace kovra
