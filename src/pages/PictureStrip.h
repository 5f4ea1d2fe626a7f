#pragma once

#include "display/PictureLoader.h"
#include "display/Swiper.h"

namespace kovra {

/// Full-screen pictures to swipe through. Only those near the one on screen are held decoded, and the
/// downloads wait in a spool, so the memory that it takes does not depend on their number.
class PictureStrip : Pinned {
public:
    PictureStrip(Display& display, QQuickItem* strip, QQuickItem* area)
        : swiper(display, strip, area), turning(swiper.turned.listen([this](int page) { keepNear(page); })) {}

    /// Takes charge of the picture of the next page. It must outlive the strip.
    void append(PictureLoader& picture) {
        picture.hurry();
        picture.keepIn(spool);
        pictures.push_back(&picture);
    }
    void keepNear(int page);

private:
    Spool spool{qint64{256} << 20};
    std::vector<PictureLoader*> pictures;
    Swiper swiper;
    Subscription turning;
};

} // namespace kovra
