/*
 * Takes a picture from its address to the screen: download() fetches the bytes, decode() has a
 * worker turn them into pixels, and report() ends the download and tells the caller. Sleeping
 * drops the pixels, and waking gets them back from the spool or, failing that, from the network.
 */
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
    kept.reset();
    // Otherwise the previous picture could still arrive and cover the new one.
    decoding.reset();
    bitmap.show({}, {});
    download();
}

void PictureLoader::keepIn(Spool& shared) {
    spool = &shared;
    overflowing = shared.overflowed.listen([this] {
        if (asleep) downloading.reset(); // it would only be thrown away
    });
}

void PictureLoader::sleep() {
    asleep = true;
    *urgent = false;
    if (!bitmap.size().isEmpty()) bitmap.show({}, {});
}

void PictureLoader::wake() {
    hurry();
    if (!std::exchange(asleep, false)) return;
    // If a download is still running, nothing is to be done: its handler sees that the picture is
    // awake and decodes.
    if (kept)
        decode(spool->get(*kept));
    else if (!downloading)
        download();
}

void PictureLoader::download() {
    Request request = Request::get(source, Lane::Picture);
    request.jumpsQueue = urgent;
    request.holdsPlace = true; // until report()
    downloading = http.send(request, [this](const Response& response) {
        if (!response.ok) return report(false);
        if (spool) kept = spool->put(response.body);
        asleep ? report(true) : decode(response.body);
    });
}

void PictureLoader::decode(const QByteArray& bytes) {
    const qreal screenRatio = bitmap.window() ? bitmap.window()->effectiveDevicePixelRatio() : 1;
    // Screen pixels per unit of the bitmap: a canvas scaled by 2 on a screen of ratio 1.5 gives 3.
    const qreal density = bitmap.mapRectToScene({0, 0, 1, 1}).width() * screenRatio;
    decoding = worker.compute(
        [bytes, fit = fit, box = box, density] { return decodePicture(bytes, fit, box, density); },
        [this](const DecodedPicture& picture) {
            // It may have gone to sleep while the worker was busy.
            if (!asleep) bitmap.show(picture.pixels, picture.shownSize);
            report(!picture.pixels.isNull());
        });
}

void PictureLoader::report(bool loaded) {
    downloading.reset();
    // The callback is taken out first, so it runs once per load() and may itself start another.
    if (const Done done = std::exchange(onDone, nullptr)) done(loaded);
}

} // namespace kovra
