#pragma once

#include "pages/Reader.h"
#include "protocol/Feeds.h"

namespace kovra {

/// The view of one article, used for each in turn.
class new_fullview : public Reader {
public:
    new_fullview(Services& app, QQuickItem* parent) : Reader(app, "new_fullview", parent) { picture.hurry(); }

    void show(const NewsEntry& entry) {
        setTexts(entry.heading, entry.description, entry.created);
        picture.load(app.onServer(entry.image));
    }

private:
    // The body scrolls, so only the width matters; the height merely bounds the memory.
    PictureLoader& picture = addPicture(child("_img"), Fit::Natural, {display.W, 10 * display.H});
};

} // namespace kovra
