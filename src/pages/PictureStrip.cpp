#include "pages/PictureStrip.h"

namespace kovra {
namespace {

constexpr int reach = 2;
/// Shared by the downloads that wait undecoded. One that exceeds its share is fetched again when it is near.
constexpr qsizetype downloadBudget = qsizetype{16} << 20;

} // namespace

void PictureStrip::keepNear(int page) {
    for (int index = 0; PictureLoader * picture : pictures) {
        if (std::abs(index++ - page) <= reach)
            picture->wake();
        else
            picture->sleep(downloadBudget / std::ssize(pictures));
    }
}

} // namespace kovra
