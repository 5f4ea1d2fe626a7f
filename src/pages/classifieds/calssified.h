#pragma once

#include "pages/Page.h"
#include "pages/classifieds/calssified_list.h"

namespace kovra {

/// The classified ads: four categories with their counts, and the list of the one that was tapped.
class calssified : public Page {
public:
    calssified(Services& app, QQuickItem* parent);

    void removeKey() override;
    /// Closes whatever the list has open, because the page is leaving.
    void removeclassiF();
    /// Returns from the list to the categories.
    void toBack();

private:
    void requestTotals();
    void showTotals(const std::vector<std::optional<qulonglong>>& totals);
    void openCategory(int id);
    void CLoseShwmore();
    bool anypopup() const { return calssi_list->addNewwidow(); }

    QQuickItem* const _page = child("_page");
    QQuickItem* const totalConatiner = child("totalConatiner");
    std::vector<Symbol> labels;
    Subscription totalsRequest;
    Nested<calssified_list> calssi_list{display};
};

} // namespace kovra
