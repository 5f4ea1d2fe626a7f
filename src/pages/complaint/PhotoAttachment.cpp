/*
 * Takes a photo from the camera to an upright PNG on the disk, and later into an upload request. A
 * capture ends in one of three callbacks; the successful one hands decoding, turning and writing
 * to the worker, whose result comes back to contentLoadedHandler(). `attachement` and `filename`
 * change only there, and only on success, so they go on naming the last photo that was written.
 */
#include "pages/complaint/PhotoAttachment.h"

#include "device/Decoding.h"
#include "device/Files.h"
#include "pages/complaint/ExifUtils.h"
#include "protocol/Submissions.h"

namespace kovra {
namespace {

constexpr int boxSide = 400;
constexpr auto failedText = "Attachment Failed";

// False if the photo cannot be decoded, encoded or written; the caller does not learn which.
bool writeUpright(const QString& captured, const QString& destination) {
    const DecodedPhoto photo = decodePhoto(captured, boxSide);
    if (photo.pixels.isNull()) return false;
    const QByteArray png = encodePng(ExifUtils::getEyeOrientedBitmap(photo.pixels, photo.orientation));
    return !png.isEmpty() && writeFile(destination, png);
}

} // namespace

void PhotoAttachment::showPic() {
    if (!app.camera.isSupported())
        return app.display.dialogs.toast("Camera capture is not supported on this device");
    capturing = app.camera.capture({.taken = [this](const QString& file) { imageSelected(file); },
                                    .cancelled = [this] { canceled(); },
                                    .failed = [this](const QString& reason) { mediaError(reason); }});
}

void PhotoAttachment::abandonCapture() {
    processing.reset();
    capturing.reset();
    // A dropped job no longer reaches contentLoadedHandler(), so the spinner has to go here.
    spinner.dispose();
}

void PhotoAttachment::imageSelected(const QString& file) {
    spinner.show(pleaseWait);
    setText(img_status, "Please wait..");
    const QString name = photoFileName(app.localTime());
    // The job gets copies of its paths and no `this`; members change in the second callback.
    processing =
        app.worker.compute([file, destination = pathOf(name)] { return writeUpright(file, destination); },
                           [this, name](bool written) { contentLoadedHandler(name, written); });
}

void PhotoAttachment::contentLoadedHandler(const QString& name, bool written) {
    if (written) {
        attachement = true;
        filename = name;
    }
    setText(img_status, written ? "Attached successfully" : failedText);
    spinner.dispose();
}

void PhotoAttachment::canceled() {
    setText(img_status, failedText);
}

void PhotoAttachment::mediaError(const QString& reason) {
    setText(img_status, "Error:" + reason);
}

// Call it once `attachement` is true: until then `filename` is empty and the path names just the
// directory.
std::optional<Request> PhotoAttachment::upload() const {
    const auto png = readFile(pathOf(filename));
    if (!png) return std::nullopt;
    return Request::upload(app.onServer("grievance/uploader.php"), "myfile", filename, "image/png", *png);
}

QString PhotoAttachment::pathOf(const QString& name) const {
    return app.settings.app.documentsDir + "/kovra/mycomplaints/" + name;
}

} // namespace kovra
