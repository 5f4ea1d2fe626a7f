#pragma once

#include "device/Decoding.h"
#include "device/Http.h"
#include "device/Spool.h"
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

    /// The user waits for this picture, so it goes ahead of those in lists.
    void hurry() { *urgent = true; }
    /// Keeps the download in a spool, so that wake() need not fetch it again.
    void keepIn(Spool& shared);

    /// Gives up the pixels while the picture is far from the screen. Its download still runs and reports,
    /// unless the spool overflows first.
    void sleep();
    void wake();

    QQuickItem* item() { return &bitmap; }

private:
    void download();
    void decode(const QByteArray& bytes);
    void report(bool loaded);

    Http& http;
    Worker& worker;
    Fit fit;
    QSizeF box;
    Bitmap bitmap;
    QString source;
    Done onDone;
    Spool* spool = nullptr;
    std::optional<Spool::Ticket> kept;
    bool asleep = false;
    const std::shared_ptr<bool> urgent = std::make_shared<bool>(false);
    Subscription overflowing;
    Subscription downloading;
    Subscription decoding;
};

} // namespace kovra
