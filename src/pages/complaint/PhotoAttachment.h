#pragma once

#include "pages/Services.h"
#include "pages/Spinner.h"

namespace kovra {

/// The photo of a complaint: taken with the camera, turned upright, fitted into 400 by 400 and kept as a
/// PNG file in the documents directory. A capture that fails leaves the earlier photo attached.
class PhotoAttachment : Pinned {
public:
    PhotoAttachment(Services& app, QQuickItem* img_status)
        : app(app), img_status(img_status), spinner(app.display.dialogs) {}

    /// Opens the camera.
    void showPic();
    /// Closes the camera, and drops a photo that is still being processed.
    void abandonCapture();
    /// The upload of the attached file as it now is on the disk; none if it cannot be read.
    std::optional<Request> upload() const;

    /// True once a photo has been written, as `filename`.
    bool attachement = false;
    QString filename;

private:
    void imageSelected(const QString& file);
    void contentLoadedHandler(const QString& name, bool written);
    void canceled();
    void mediaError(const QString& reason);
    QString pathOf(const QString& name) const;

    Services& app;
    QQuickItem* img_status;
    Spinner spinner;
    Subscription capturing;
    Subscription processing;
};

} // namespace kovra
