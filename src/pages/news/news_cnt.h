#pragma once

#include "pages/View.h"

namespace kovra {

/// One row of the news list.
class news_cnt : public View {
public:
    news_cnt(Services& app, QQuickItem* parent) : View(app, "news_cnt", parent) {}

    /// The address of the row's picture; set before loadImge().
    QString myimg;
    void loadImge() { thumbnail.load(myimg); }

private:
    PictureLoader& thumbnail = addPicture(child("_thmb"), Fit::Aspect, {200, 200});
};

} // namespace kovra
