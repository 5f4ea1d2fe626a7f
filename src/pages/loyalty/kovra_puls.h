#pragma once

#include "pages/Page.h"
#include "pages/loyalty/enquiry_kovraPlus.h"
#include "pages/loyalty/kv_plus_icons.h"

namespace kovra {

/// The loyalty programme, Kovra Plus: twelve icons, the benefit behind each, and an enquiry form.
class kovra_puls : public Page {
public:
    kovra_puls(Services& app, QQuickItem* parent);

    /// The clean-up once the page has left: disposes the fields of an open form.
    void allBack();

private:
    void showpage(int benefit);
    void gotoFrame();
    void gotoBack();
    void caLl();

    void tocontactpage();
    void sendEnquiry();
    void sendComplete() { goback(); }
    void enquirybackKey() { goback(); }
    /// Closes the form.
    void goback();

    kv_plus_icons _kpluse{app, root()};
    View innerpage{app, "Kplus_inner_page", root()};
    int pageX = 1; ///< the benefit last opened
    std::optional<enquiry_kovraPlus> enquiry;
    std::optional<View> mybackbtn;
};

} // namespace kovra
