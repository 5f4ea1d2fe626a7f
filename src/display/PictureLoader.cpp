#include "display/PictureLoader.h"

#include <QQuickWindow>

namespace kovra {

PictureLoader::PictureLoader(Http& http, Worker& worker, QQuickItem* holder, Fit fit, QSizeF box)
    : http(http), worker(worker), fit(fit), box(box) {
    bitmap.setObjectName("picture");
    bitmap.setParentItem(holder);
}

void PictureLoader::load(const QString& address, Done done) {
    source = address;
    onDone = std::move(done);
    encoded.clear();
    decoding.reset();
    bitmap.show({}, {});
    download();
}

void PictureLoader::sleep(qsizetype bytesToKeep) {
    keepLimit = bytesToKeep;
    if (std::exchange(asleep, true)) return;
    bitmap.show({}, {});
    dropLargeDownload();
}

void PictureLoader::wake() {
    if (!std::exchange(asleep, false)) return;
    if (encoded.isEmpty())
        download();
    else
        decode();
}

void PictureLoader::download() {
    Request request = Request::get(source, Lane::Picture);
    request.jumpsQueue = urgent && !asleep;
    request.holdsPlace = true; // until report()
    downloading = http.send(request, [this](const Response& response) {
        if (!response.ok) return report(false);
        encoded = response.body;
        if (!asleep) return decode();
        dropLargeDownload();
        report(true);
    });
}

void PictureLoader::decode() {
    const qreal screenRatio = bitmap.window() ? bitmap.window()->effectiveDevicePixelRatio() : 1;
    const qreal density = bitmap.mapRectToScene({0, 0, 1, 1}).width() * screenRatio;
    decoding = worker.compute(
        [bytes = encoded, fit = fit, box = box, density] { return decodePicture(bytes, fit, box, density); },
        [this](const DecodedPicture& picture) {
            if (!asleep) bitmap.show(picture.pixels, picture.shownSize);
            report(!picture.pixels.isNull());
        });
    dropLargeDownload();
}

void PictureLoader::dropLargeDownload() {
    if (encoded.size() > keepLimit) encoded.clear();
}

void PictureLoader::report(bool loaded) {
    downloading.reset();
    if (const Done done = std::exchange(onDone, nullptr)) done(loaded);
}

} // namespace kovra
