#pragma once

#include "pages/Loading.h"
#include "pages/PictureStrip.h"
#include "pages/View.h"

namespace kovra {

/// The gallery's pictures at full size, above all pages. Its owner binds `back_btn`.
class gallery_preview : public View {
public:
    gallery_preview(Services& app, const QStringList& addresses, int first);
    ~gallery_preview() override { qDebug() << "GalleryPP closed"; }

    QQuickItem* const _loader = child("_loader"); ///< the strip
    Loading loading{app, child("notice")};

private:
    PictureStrip strip{display, _loader, root()};
};

} // namespace kovra
