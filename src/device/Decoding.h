#pragma once

#include <QImage>

#include <optional>

namespace kovra {

/// How a picture is laid into its box.
enum class Fit {
    Natural, ///< at its own size, or shrunk until all of it is inside the box
    Aspect,  ///< shrunk or enlarged until one side fills the box
    Stretch, ///< each axis on its own, to fill the box
};

struct DecodedPicture {
    QImage pixels; ///< null if the bytes were no picture
    QSizeF shownSize;
};

/// Decodes a picture upright, and no more pixels of it than the screen will show. `density` is screen
/// pixels per unit of the box.
DecodedPicture decodePicture(const QByteArray& bytes, Fit fit, QSizeF box, qreal density);

struct DecodedPhoto {
    QImage pixels;                  ///< as stored, not turned; null if the file is no picture
    std::optional<int> orientation; ///< the EXIF tag, if it asks for anything
};

/// Decodes a photo of any size so that its longer side is `side`; the other loses its fraction.
DecodedPhoto decodePhoto(const QString& file, int side);

QByteArray encodePng(const QImage& image);

} // namespace kovra
