#include "pages/PictureStrip.h"

namespace kovra {
namespace {

constexpr int reach = 2;

} // namespace

void PictureStrip::keepNear(int page) {
    for (int index = 0; PictureLoader * picture : pictures) {
        if (std::abs(index++ - page) <= reach)
            picture->wake();
        else
            picture->sleep();
    }
}

} // namespace kovra
