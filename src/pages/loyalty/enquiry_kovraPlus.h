/*
 * Puts four enquiry fields on a view of their own; the page checks, reads and sends them through
 * the public `form`.
 */
#pragma once

#include "pages/Form.h"
#include "pages/View.h"

namespace kovra {

/// The enquiry form of the loyalty programme. Its page binds `_send` and `_cancel`.
class enquiry_kovraPlus : public View {
public:
    enquiry_kovraPlus(Services& app, QQuickItem* parent) : View(app, "enquiry_kovraPlus", parent) {}

    void txtdispose() { form.dispose(); }

    // The base view is built before this member, so root() is already there for the fields.
    Form form{app,
              root(),
              {.fields = {{"_nam", "Name", {37.75, 173.65, 395.2, 28}, TextField::Sentences},
                          {"_mail", "E-mail address", {37.75, 249.65, 395.75, 28}, TextField::Email},
                          {"_phone", "Phone number", {37.75, 329.15, 395.75, 28}, TextField::Number},
                          {"_msg", "Message", {37.75, 411.05, 395.2, 83.55}, TextField::Sentences}},
               .failure = enquiryFailure}};
};

} // namespace kovra
