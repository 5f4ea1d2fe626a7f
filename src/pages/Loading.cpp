#include "pages/Loading.h"

namespace kovra {

void Loading::begin(const QString& message) {
    cancel();
    picturesMatter = true;
    p.show(message);
}

void Loading::fetch(const Request& request, LayOut layOut) {
    fetching = app.http.send(request, [this, layOut = std::move(layOut)](const Response& response) {
        if (!response.ok) qDebug() << "error";
        const bool hasContent = layOut(response.body);
        if (picturesLeft == 0) finish(hasContent);
    });
}

PictureLoader::Done Loading::awaitPicture() {
    if (++picturesLeft == 1 && picturesMatter) {
        notice->setVisible(false);
        // On a slow line pictures take minutes. The page is then shown without them, and fills as they come.
        limit = app.display.clock.after(30s, [this] { p.dispose(); });
    }
    return [this](bool loaded) {
        --picturesLeft;
        if (picturesMatter && (loaded || picturesLeft == 0)) finish(loaded);
        if (loaded) picturesMatter = false;
    };
}

void Loading::giveUpAfter(Duration patience) {
    limit = app.display.clock.after(patience, [this] { finish(false); });
}

void Loading::finish(bool hasContent) {
    limit.reset();
    p.dispose();
    notice->setVisible(!hasContent);
}

void Loading::cancel() {
    fetching.reset();
    picturesMatter = false;
    finish(true);
}

} // namespace kovra
