#include "device/Decoding.h"

#include <QBuffer>
#include <QImageReader>

namespace kovra {
namespace {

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
    const QSize natural = reader.size();
    if (natural.isEmpty() || box.isEmpty()) return {};

    QSize source = natural;
    QSizeF shown = box;
    if (fit == Fit::Aspect) shown = QSizeF(natural).scaled(box, Qt::KeepAspectRatio);
    if (fit == Fit::Natural) shown = source = natural.boundedTo(box.toSize());

    const QSize wanted = (shown * density).toSize().boundedTo(source).expandedTo({1, 1});
    if (source != natural) reader.setClipRect(QRect(QPoint(), source));
    if (wanted != source) reader.setScaledSize(wanted);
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
    return image.save(&buffer, "PNG") ? buffer.data() : QByteArray();
}

} // namespace kovra
