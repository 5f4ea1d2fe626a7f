#pragma once

#include "pages/View.h"

namespace kovra {

/// The cell of one announcement. Its picture is stretched over `_loader`.
class anoceloader : public View {
public:
    anoceloader(Services& app, QQuickItem* parent) : View(app, "anoceloader", parent) {}

    /// The address of the picture; set before loadImge().
    QString myimg;
    void loadImge(PictureLoader::Done done) { picture.load(myimg, std::move(done)); }

    PictureLoader& picture = addPicture(child("_loader"), Fit::Stretch, child("_loader")->size());
};

} // namespace kovra
