#include "pages/classifieds/calssified_list.h"

#include "pages/Page.h"

namespace kovra {

calssified_list::calssified_list(Services& app, QQuickItem* parent) : View(app, "calssified_list", parent) {
    scroller.hideFarRows(_proloader);
    on(Touch::Tap, "_add", [this] { openForm(); });
}

void calssified_list::loadList() {
    loading.begin("Loading...");
    loading.giveUpAfter(6s);
    setText(child("selected_cate"), adCategories().at(MyproId - 1));
    loading.fetch(Request::post(app.onServer("getProducts.php?id=" + QString::number(MyproId))),
                  [this](const QByteArray& answer) { return layOut(answer); });
}

void calssified_list::leave() {
    loading.cancel();
    closePopUp();
}

bool calssified_list::layOut(const QByteArray& answer) {
    const std::vector<Ad> ads = parseAds(answer);
    buildGradually(ads.size(), [this, ads](int index) { addCard(index, ads[index]); });
    return !ads.empty();
}

void calssified_list::addCard(int index, const Ad& ad) {
    QQuickItem* card = add("classif_cnt", _proloader, {0, 200.0 * (index + 1)});
    tweens.fromTo(card, Opacity, 0, 1, usualMotion.after(500ms));
    setText(childOf(card, "_head"), ad.title);
    setText(childOf(card, "_cnts"), ad.description);
    setText(childOf(card, "_date"), ad.date);
    setText(childOf(card, "_ph"), ad.phone);
    setText(childOf(card, "_mai"), ad.email);
    on(Touch::StillTap, card, [this, ad] { openDetail(ad); });
}

void calssified_list::openDetail(const Ad& ad) {
    popUpBack = onBack(display, [this] { newspop(); });
    detail.open(app, root(), ad).on(Touch::Press, "_back", [this] { closePopUp(); });
    tweens.fromTo(detail->root(), Opacity, 0, 1, usualMotion);
}

void calssified_list::openForm() {
    popUpBack = onBack(display, [this] { adpop(); });
    form.open(app);
    tweens.fromTo(form->root(), Opacity, 0, 1, usualMotion.after(200ms));
    for (const char* button : {"_back", "_cancel"})
        form->on(Touch::Press, button, [this] { closePopUp(); });
    form->_cateiD = MyproId;
    form->getId();
    checkPosted.arm();
}

void calssified_list::closePopUp() {
    popUpBack.reset();
    checkPosted.stop();
    if (form.isOpen()) form->disposText();
    form.close(Opacity, 0, usualMotion);
    detail.close(Opacity, 0, usualMotion);
}

} // namespace kovra
