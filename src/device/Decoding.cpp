/*
 * Decodes pictures and photos at the size they are needed, scaling while reading, and encodes
 * images as PNG. Pictures come back already turned upright; photos come back as stored, with their
 * orientation beside them.
 */
#include "device/Decoding.h"

#include <QBuffer>
#include <QImageReader>

namespace kovra {
namespace {

// The results are EXIF orientation numbers. An untransformed image gives no value rather than 1.
std::optional<int> exifOrientation(QImageIOHandler::Transformations transformation) {
    switch (transformation) {
    case QImageIOHandler::TransformationMirror: return 2;
    case QImageIOHandler::TransformationRotate180: return 3;
    case QImageIOHandler::TransformationFlip: return 4;
    case QImageIOHandler::TransformationFlipAndRotate90: return 5;
    case QImageIOHandler::TransformationRotate90: return 6;
    case QImageIOHandler::TransformationMirrorAndRotate90: return 7;
    case QImageIOHandler::TransformationRotate270: return 8;
    default: return std::nullopt;
    }
}

} // namespace

DecodedPicture decodePicture(const QByteArray& bytes, Fit fit, QSizeF box, qreal density) {
    QBuffer buffer;
    buffer.setData(bytes);
    QImageReader reader(&buffer);
    reader.setAutoTransform(true);
    // The reader measures and scales a picture as it is stored, before the turn.
    const bool sideways = reader.transformation().testFlag(QImageIOHandler::TransformationRotate90);
    const QSize natural = sideways ? reader.size().transposed() : reader.size();
    if (natural.isEmpty() || box.isEmpty()) return {};

    // A natural fit may shrink a picture but never enlarges it.
    if (fit == Fit::Natural) box = box.boundedTo(natural);
    const QSizeF shown = fit == Fit::Stretch ? box : QSizeF(natural).scaled(box, Qt::KeepAspectRatio);
    // A 4000 by 3000 picture in a 400 by 400 box is shown at 400 by 300 and, at density 2, decoded
    // at 800 by 600. Pixels are never added beyond the original, and at least one remains each
    // way.
    const QSize wanted = (shown * density).toSize().boundedTo(natural).expandedTo({1, 1});
    if (wanted != natural) reader.setScaledSize(sideways ? wanted.transposed() : wanted);
    return {reader.read(), shown};
}

DecodedPhoto decodePhoto(const QString& file, int side) {
    QImageReader reader(file);
    reader.setDecideFormatFromContent(true);
    reader.setAutoTransform(false);
    const QSize natural = reader.size();
    if (natural.isEmpty()) return {};

    // Scaling while decoding is also what lets the reader accept a 48-megapixel photo.
    reader.setScaledSize(natural.scaled(side, side, Qt::KeepAspectRatio).expandedTo({1, 1}));
    const auto orientation = exifOrientation(reader.transformation());
    return {reader.read(), orientation};
}

QByteArray encodePng(const QImage& image) {
    QBuffer buffer;
    // A failed save gives empty bytes.
    return image.save(&buffer, "PNG") ? buffer.data() : QByteArray();
}

} // namespace kovra
