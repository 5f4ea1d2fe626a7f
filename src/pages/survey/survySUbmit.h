/*
 * Holds the fields for the sender's details and a comment, which the survey page checks, sends and
 * disposes.
 */
#pragma once

#include "pages/Form.h"
#include "pages/View.h"

namespace kovra {

/// The survey's closing form. Its page binds `_submit`.
class survySUbmit : public View {
public:
    survySUbmit(Services& app, QQuickItem* parent) : View(app, "survySUbmit", parent) {}

    void fled_dispose() { form.dispose(); }

    // The form needs root(), which the base class has ready before this member is built. The
    // survey page reads the comment by the name `_comments`, so a new name has to be set in both
    // places.
    Form form{app,
              root(),
              {.fields = {{"_nam", "Name", {75, 231, 324.55, 30}, TextField::Plain},
                          {"_phone", "Phone number", {75, 297.7, 324.55, 30}, TextField::Number},
                          {"_mail", "E-mail address", {75, 369.8, 324.55, 30}, TextField::Email},
                          {.name = "_comments",
                           .label = "Comments (optional)",
                           .rect = {75, 438.8, 324.55, 75.3},
                           .keyboard = TextField::Plain,
                           .optional = true}},
               .showsSpinner = false}};
};

} // namespace kovra
