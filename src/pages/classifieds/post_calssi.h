#pragma once

#include "pages/Form.h"
#include "pages/View.h"

namespace kovra {

/// The form that posts a classified ad, above all pages. Its owner binds `_back` and `_cancel`.
class post_calssi : public View {
public:
    explicit post_calssi(Services& app);

    /// The category, 1 to 4; set before getId().
    int _cateiD = 1;
    /// True once the ad has arrived and the user has answered the alert.
    bool post_closed = false;

    /// Shows the name of the category.
    void getId();
    /// Takes the fields, and any dialog of this form, off the screen.
    void disposText();

private:
    void chooseCategory();
    void send();

    Form form;
    Subscription chooser;
};

} // namespace kovra
