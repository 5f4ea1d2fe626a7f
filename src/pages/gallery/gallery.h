#pragma once

#include "display/Scroller.h"
#include "pages/FeedPage.h"
#include "pages/Nested.h"
#include "pages/gallery/gallery_preview.h"
#include "protocol/Feeds.h"

namespace kovra {

/// The photo gallery: a grid of thumbnails, and a full-screen preview that starts at the tapped one.
class gallery : public FeedPage {
public:
    gallery(Services& app, QQuickItem* parent);

    void removeKey() override;
    /// Closes the preview.
    void toBack();

private:
    bool layOut(const QByteArray& answer);
    void addCell(int index, const GalleryFeed::Entry& entry, QSizeF size);
    void openPreview(int index);
    void CLoseShwmore() { toBack(); }

    const QString pictureBase = app.onServer("gallery/");
    QQuickItem* const ThumbContainer = child("ThumbContainer");
    QQuickItem* const gridEnd = child("gridEnd");
    Scroller scroller{display, child("MainThubContainer"), display.H - 125, root()};
    QStringList fullPictures;
    Nested<gallery_preview> preview{display};
};

} // namespace kovra
