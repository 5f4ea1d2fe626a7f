/*
 * Runs the complaint page: the form's fields, the optional photo and one Send that carries both. A
 * tap on Send checks the fields, gathers the requests and hands them to the form. Once they are
 * received the page clears itself, and the answer to the alert sets `postCompleted`.
 */
#include "pages/complaint/regi_comp.h"

namespace kovra {

regi_comp::regi_comp(Services& app, QQuickItem* parent) : Page(app, "regi_comp", parent) {
    on(Touch::Tap, "_pic1", [this] { photo.showPic(); });
    on(Touch::Tap, "_send", [this] { sendandCler(); });
}

FormLayout regi_comp::loadStageTxt() {
    return {.fields = {{"_nam", "Name", {86.65, 169.05, 302.6, 30}, TextField::Sentences},
                       {"_mail", "E-mail address", {86.65, 237.55, 302.6, 30}, TextField::Email},
                       {"_mob", "Mobile number", {86.65, 303.55, 302.6, 30}, TextField::Number},
                       {"_unit", "Unit", {86.65, 368.55, 302.6, 30}, TextField::Sentences},
                       {"_det", "What has happened?", {86.65, 427.55, 302.6, 85.8}, TextField::Sentences}},
            .incomplete = "You must fill in all of fields"};
}

void regi_comp::cleartxt() {
    form.dispose();
    photo.abandonCapture();
    setText(child("img_status"), {});
}

void regi_comp::sendandCler() {
    if (!form.readyToSend()) return;
    const auto requests = readMediaData();
    // An attached photo that cannot be read stops the whole Send, so that no complaint names a
    // picture the server was not sent.
    if (!requests) return form.showFailure();
    form.send(*requests,
              {.alert = Question{"Thank you", "Your complaint has been successfully submitted", {"Ok"}},
               .received = [this] { cleartxt(); },
               .answered = [this](const Answer&) { someAnswerFunction(); }});
}

std::optional<std::vector<Request>> regi_comp::readMediaData() const {
    std::vector<Request> requests;
    QString myimage;
    if (photo.attachement) {
        const auto upload = photo.upload();
        if (!upload) return std::nullopt;
        requests.push_back(*upload);
        myimage = photo.filename;
    }
    // With a photo, the complaint carries the same file name as the upload before it, which ties
    // the two together; without one the name is empty and this is the only request.
    requests.push_back(requestFor(app.settings.server.base,
                                  complaint(form.sender(), form.text("_unit"), form.text("_det"), myimage)));
    return requests;
}

void regi_comp::someAnswerFunction() {
    postCompleted = true;
}

} // namespace kovra
