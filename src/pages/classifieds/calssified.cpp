#include "pages/classifieds/calssified.h"

namespace kovra {
namespace {

/// In the order of the category ids, and of the records that carry their totals.
constexpr std::array buttons{"a_btn", "b_btn", "c_btn", "d_btn"};
constexpr QSizeF labelPitch{192, 178};

} // namespace

calssified::calssified(Services& app, QQuickItem* parent) : Page(app, "calssified", parent) {
    requestTotals();
    for (int id = 1; const char* button : buttons)
        on(Touch::Tap, button, [this, category = id++] { openCategory(category); });
}

void calssified::removeKey() {
    removeclassiF();
    Page::removeKey();
}

void calssified::removeclassiF() {
    if (calssi_list.isOpen()) calssi_list->leave();
}

void calssified::requestTotals() {
    totalsRequest = app.http.send(Request::post(app.onServer("getClassifiedCategory.php")),
                                  [this](const Response& response) {
                                      if (const auto totals = parseAdTotals(response.body))
                                          showTotals(*totals);
                                  });
}

void calssified::showTotals(const std::vector<std::optional<qulonglong>>& totals) {
    labels.clear();
    for (int place = 0; place < std::min(std::ssize(totals), std::ssize(buttons)); ++place) {
        if (!totals[place]) continue;
        QQuickItem* label = labels.emplace_back(display.create("class_total", totalConatiner)).get();
        label->setPosition(gridPlace(place, 2, labelPitch));
        setText(childOf(label, "_total"), QString("(%1)").arg(*totals[place]));
        tweens.fromTo(label, Opacity, 0, 1, {200ms, QuadInOut});

        // Placed by the whole grid of four, so that a missing label does not move the others off their
        // buttons.
        const QSizeF grid = labelPitch + label->size();
        totalConatiner->setPosition({(display.W - grid.width()) / 2, display.H / 2 - grid.height()});
    }
}

void calssified::openCategory(int id) {
    enterLevel([this] { CLoseShwmore(); });
    totalsRequest.reset();
    _page->setEnabled(false);
    tweens.to(_page, X, -480, usualMotion);

    calssi_list.open(app, root()).on(Touch::Tap, "_back", [this] { toBack(); });
    tweens.fromTo(calssi_list->root(), X, display.W, 0, usualMotion);
    calssi_list->MyproId = id;
    calssi_list->loadList();
}

// A pop-up's own handler was registered later than this one, so it hears the same press next.
void calssified::CLoseShwmore() {
    if (!anypopup()) toBack();
}

void calssified::toBack() {
    returnToTopLevel();
    requestTotals();
    _page->setEnabled(true);
    tweens.to(_page, X, 0, usualMotion);
    calssi_list->leave();
    calssi_list.close(X, display.W, usualMotion);
}

} // namespace kovra
