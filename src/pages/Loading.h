#pragma once

#include "display/PictureLoader.h"
#include "pages/Services.h"
#include "pages/Spinner.h"

namespace kovra {

/// The wait for a view's content: a spinner while it lasts, and the artwork's quiet line, `notice`, if
/// nothing comes of it.
class Loading : Pinned {
public:
    /// Lays an answer out and tells whether it held anything. A failed request is an empty answer.
    using LayOut = std::function<bool(const QByteArray& answer)>;

    Loading(Services& app, QQuickItem* notice) : p(app.display.dialogs), app(app), notice(notice) {}

    void begin(const QString& message);
    /// Ends the wait once the answer is laid out, unless `layOut` went on to await pictures.
    void fetch(const Request& request, LayOut layOut);
    /// Gives a picture load its callback. The first awaited picture that arrives ends the wait well; the
    /// last one that fails ends it badly. The spinner goes after 30 s in any case.
    PictureLoader::Done awaitPicture();
    /// Ends the wait badly after this long. What arrives later is still shown.
    void giveUpAfter(Duration patience);

    void finish(bool hasContent);
    /// Abandons the request, and leaves neither spinner nor notice.
    void cancel();

    Spinner p;

private:
    Services& app;
    QQuickItem* notice;
    int picturesLeft = 0;
    bool picturesMatter = true; ///< until one has arrived, or the wait is cancelled
    Subscription fetching;
    Subscription limit;
};

} // namespace kovra
