#include "pages/classifieds/post_calssi.h"

#include "protocol/Records.h"

namespace kovra {

post_calssi::post_calssi(Services& app)
    : View(app, "post_calssi", app.display.topLevel()),
      form(app, root(),
           {.fields = {{"_name", "Name", {71, 221, 335.1, 28}, TextField::Sentences},
                       {"_email", "E-mail address", {71, 297.05, 335.1, 28}, TextField::Email},
                       {"_phone", "Phone number", {71, 371.35, 124.05, 28}, TextField::Number},
                       {"_title", "Title of your ad", {71, 445.9, 335.1, 28}, TextField::Sentences},
                       {"_details", "Details", {71, 514.9, 335.1, 77.2}, TextField::Sentences}}}) {
    on(Touch::Tap, "_post", [this] { send(); });
    on(Touch::Tap, "_cate", [this] { chooseCategory(); });
}

void post_calssi::getId() {
    setText(child("_selected"), adCategories().at(_cateiD - 1));
}

void post_calssi::disposText() {
    form.dispose();
    chooser.reset();
}

void post_calssi::chooseCategory() {
    chooser = display.dialogs.ask(categoryQuestion(adCategories()), [this](const Answer& answer) {
        if (const auto index = chosenCategory(answer)) _cateiD = *index + 1;
        getId();
    });
}

void post_calssi::send() {
    if (!form.readyToSend()) return;
    form.send(
        classifiedAd(form.sender(), form.text("_title"), form.text("_details"), _cateiD),
        {.toast = "Your advertaisment has been posted",
         .alert =
             Question{"Please note", "Admin has right to delete or suspend in case of any violence", {"Ok"}},
         .received = [this] { form.clear(); },
         .answered = [this](const Answer&) { post_closed = true; }});
}

} // namespace kovra
