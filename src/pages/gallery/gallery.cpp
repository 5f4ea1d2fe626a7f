/*
 * Fills a three-column grid from the gallery feed and opens a full-screen preview at the tapped
 * cell. layOut() collects the full-size addresses first, then has the cells built bit by bit, each
 * with a preloader, a thumbnail and a caption. The index ties them together: it gives the place in
 * the grid, the thumbnail's name and the picture at which the preview starts.
 */
#include "pages/gallery/gallery.h"

namespace kovra {

gallery::gallery(Services& app, QQuickItem* parent) : FeedPage(app, "gallery", parent, "Loading images..") {
    scroller.hideFarRows(ThumbContainer);
    loading.fetch(Request::get(pictureBase + "xml/gallery.xml"),
                  [this](const QByteArray& answer) { return layOut(answer); });
}

void gallery::removeKey() {
    Page::removeKey();
    // The preview lies above all pages and not inside this one, so it has to be dropped
    // separately.
    preview.drop();
}

bool gallery::layOut(const QByteArray& answer) {
    const GalleryFeed feed = parseGallery(answer);
    for (const GalleryFeed::Entry& entry : feed.entries)
        fullPictures << pictureBase + entry.picture;
    // The feed is captured by value because cells may still be built after this function has
    // returned.
    buildGradually(feed.entries.size(),
                   [this, feed](int index) { addCell(index, feed.entries[index], feed.cell); });
    return !feed.entries.empty();
}

void gallery::addCell(int index, const GalleryFeed::Entry& entry, QSizeF size) {
    const QPointF corner = gridPlace(index, 3, size + QSizeF(8, 8));
    // Each new cell moves the end mark to its own bottom edge, so the mark keeps up with the rows
    // built so far.
    gridEnd->setY(ThumbContainer->y() + corner.y() + size.height());
    add("_preloader", ThumbContainer, corner + QPointF(size.width() / 1.9, size.height() - 70));

    // Until it has loaded, a thumbnail has no size, and so nothing to tap.
    QQuickItem* thumbnail = add("gallery_thumbnail", ThumbContainer, corner);
    thumbnail->setObjectName(QString::number(index));
    PictureLoader& loader = addPicture(childOf(thumbnail, "holder"), Fit::Natural, size);
    on(Touch::StillTap, thumbnail, [this, index] { openPreview(index); });
    loader.load(pictureBase + entry.thumbnail,
                [this, thumbnail, size, counted = loading.awaitPicture()](bool loaded) {
                    // Reported before the check, so that a picture that failed to load is counted
                    // too.
                    counted(loaded);
                    if (!loaded) return;
                    thumbnail->setSize(size);
                    tweens.fromTo(thumbnail, Opacity, 0, 1, {1900ms, StrongInOut});
                });

    QQuickItem* caption = add("gallery_description", ThumbContainer, corner + QPointF(0, size.height() - 33));
    caption->setWidth(size.width());
    // The caption covers the lowest 33 px of the thumbnail; disabled, it leaves taps there to the
    // thumbnail.
    caption->setEnabled(false);
    setText(childOf(caption, "txt"), entry.description);
    tweens.fromTo(caption, Opacity, 0, 1, {1900ms, BackInOut});
}

void gallery::openPreview(int index) {
    enterLevel([this] { CLoseShwmore(); });
    preview.open(app, fullPictures, index).on(Touch::Tap, "back_btn", [this] { toBack(); });
}

void gallery::toBack() {
    // The preview must still be open for this line and the next, so close() comes after them.
    preview->loading.cancel();
    tweens.to(preview->root(), Opacity, 0, usualMotion); // taps go through now, so their targets must show
    preview.close(Opacity, 0, usualMotion, preview->_loader);
    returnToTopLevel();
}

} // namespace kovra
