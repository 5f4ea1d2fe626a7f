#pragma once

#include "device/Decoding.h"
#include "device/Http.h"
#include "device/Worker.h"
#include "display/Bitmap.h"

namespace kovra {

/// Downloads a picture, decodes it off the main thread no larger than it is shown, and shows it at the
/// origin of a holder. A picture that fails shows nothing.
class PictureLoader : Pinned {
public:
    using Done = std::function<void(bool loaded)>;

    PictureLoader(Http& http, Worker& worker, QQuickItem* holder, Fit fit, QSizeF box);

    /// Replaces whatever was shown or on its way.
    void load(const QString& address, Done done = {});

    /// The user waits for this picture, so unless it sleeps it goes ahead of those in lists.
    void hurry() { urgent = true; }

    /// Gives up the pixels while the picture is far from the screen. Its download still runs and reports,
    /// and is kept for wake() unless it is larger than `bytesToKeep`.
    void sleep(qsizetype bytesToKeep);
    void wake();

    QQuickItem* item() { return &bitmap; }

private:
    void download();
    void decode();
    void dropLargeDownload();
    void report(bool loaded);

    Http& http;
    Worker& worker;
    Fit fit;
    QSizeF box;
    Bitmap bitmap;
    QString source;
    Done onDone;
    QByteArray encoded;
    qsizetype keepLimit = 0;
    bool asleep = false;
    bool urgent = false;
    Subscription downloading;
    Subscription decoding;
};

} // namespace kovra
