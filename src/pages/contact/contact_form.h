/*
 * Lays out the four fields of the e-mail panel and lets the page dispose them.
 */
#pragma once

#include "pages/Form.h"

namespace kovra {

/// The fields of the contact page's e-mail panel, laid out for the panel's open position.
class contact_form : public Form {
public:
    // The page slides the panel to this height and the fields are placed from it, so both follow
    // one change.
    static constexpr qreal panelY = 185;

    // The places hold for the open panel: `_names` lies 38 below its top, at 185 + 38 = 223. The
    // page builds the form before the panel slides in, so the resting place is given here and
    // cannot be read from the panel.
    contact_form(Services& app, QQuickItem* panel)
        : Form(app, panel,
               {.fields = {{"_names",
                            "Who is writing?",
                            {35.2, panelY + 38, 395.2, 28},
                            TextField::Sentences,
                            "Name:"},
                           {"_mail",
                            "Where can we reply?",
                            {35.2, panelY + 94, 395.75, 28},
                            TextField::Email,
                            "Email:"},
                           {"_phone",
                            "Where can we call?",
                            {35.2, panelY + 150, 179.85, 28},
                            TextField::DigitsOnly,
                            "Phone:"},
                           {"_msg",
                            "How can we help?",
                            {35.2, panelY + 204, 395.2, 83.55},
                            TextField::Sentences,
                            "Message:"}},
                .failure = enquiryFailure,
                .focusesFirst = false,
                .restingPlace = {0, panelY}}) {}

    void txtdispose() { dispose(); }
};

} // namespace kovra
