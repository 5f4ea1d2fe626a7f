#pragma once

#include "pages/Loading.h"
#include "pages/Nested.h"
#include "pages/classifieds/classi_shwMore.h"
#include "pages/classifieds/post_calssi.h"

namespace kovra {

/// The ads of one category, with an ad's detail and the posting form. Its page binds `_back`.
class calssified_list : public View {
public:
    calssified_list(Services& app, QQuickItem* parent);

    /// The category, 1 to 4; set before loadList().
    int MyproId = 1;
    /// True while the detail or the form is open, and answers the Back key itself.
    bool addNewwidow() const { return detail.isOpen() || form.isOpen(); }

    void loadList();
    /// Ends the load and closes the detail and the form, because the list is leaving.
    void leave();

private:
    bool layOut(const QByteArray& answer);
    void addCard(int index, const Ad& ad);
    void openDetail(const Ad& ad);
    void openForm();
    void closePopUp();

    // Back on the detail, and on the form.
    void newspop() { closePopUp(); }
    void adpop() { closePopUp(); }

    QQuickItem* const _proloader = child("_proloader");
    Scroller scroller{display, _proloader, child("msk")->height() - 200, child("cardArea")};
    Loading loading{app, child("notice")};
    Nested<classi_shwMore> detail{display};
    Nested<post_calssi> form{display};
    Subscription popUpBack;
    FrameCheck checkPosted{display.frames, [this] {
                               if (form->post_closed) closePopUp();
                           }};
};

} // namespace kovra
