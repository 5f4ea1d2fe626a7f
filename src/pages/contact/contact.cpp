/*
 * Runs the contact page and its two overlays: a web panel for the social addresses, and an e-mail
 * panel that slides in while the buttons and social icons slide out. Opening the e-mail panel
 * builds a new form; closing it slides everything back and leaves the fields to a frame check. The
 * web panel enters a level of its own when it opens and returns to the top level when it closes.
 */
#include "pages/contact/contact.h"

#include "device/Dialler.h"

namespace kovra {

contact::contact(Services& app, QQuickItem* parent) : Page(app, "contact", parent) {
    const auto& company = app.settings.company;
    // Each handler keeps its own copy of the address, since this list is gone once the loop ends.
    for (const auto& [button, address] : {std::pair{"fb", company.facebook},
                                          {"tw", company.twitter},
                                          {"insta", company.instagram},
                                          {"ytube", company.youtube}})
        on(Touch::Tap, button, [this, page = address] { openWebView(page); });

    on(Touch::Tap, "_call", [&app] { dial(app.settings.company.phone); });
    on(Touch::Tap, "_email", [this] { openPanel(); });
    on(Touch::Tap, "_cate", [this] { chooseCategory(); });
    on(Touch::Tap, "_send", [this] { send(); });
    on(Touch::Tap, "_cancel", [this] { closeList(); });
    // The panel starts closed, so it takes no taps until openPanel().
    _email_frm->setEnabled(false);
}

void contact::removeKey() {
    Page::removeKey();
    chooser.reset();
    // CLoseAppWeb() works through the open panel, so it must not run without one.
    if (webview.isOpen()) CLoseAppWeb();
}

void contact::openWebView(const QString& address) {
    enterLevel([this] { CLoseAppWeb(); });
    root()->setEnabled(false); // the panel takes a moment to cover the buttons
    webview.open(app).on(Touch::Tap, "_back", [this] { CLoseAppWeb(); });
    tweens.fromTo(webview->root(), Y, display.H, 0, gentleMotion);
    webview->path = address;
    webview->stageView();
}

void contact::CLoseAppWeb() {
    webview->removestageview();
    webview.close(Y, display.H, gentleMotion);
    root()->setEnabled(!mychild);
    returnToTopLevel();
}

void contact::openPanel() {
    // Stops a check that an earlier close may have left armed; it would dispose the fields of the
    // new form.
    disposeFields.stop();
    contact_fm.emplace(app, _email_frm);
    setText(child("_st"), {});

    _email_frm->setEnabled(true);
    btn->setEnabled(false);
    _social->setEnabled(false);
    tweens.to(_email_frm, Y, contact_form::panelY, gentleMotion);
    tweens.to(btn, Y, -57, gentleMotion);
    tweens.to(_social, Y, 905.65, gentleMotion);
    tweens.to(_social, Opacity, 0, gentleMotion);
}

void contact::closePanel(Duration delay) {
    // The check stops itself when it runs, so one close disposes the fields once.
    disposeFields.arm();

    _email_frm->setEnabled(false);
    btn->setEnabled(true);
    _social->setEnabled(true);
    // The delay holds back only the slide: after toBack() the tweens wait 600 ms, while the
    // enabled states above have already switched.
    const Motion slide = gentleMotion.after(delay);
    tweens.to(_email_frm, Y, -224.9, slide);
    tweens.to(btn, Y, 168.6, slide);
    tweens.to(_social, Y, 437.65, slide);
    tweens.to(_social, Opacity, 1, slide);
}

void contact::chooseCategory() {
    const QStringList categories{"General enquiry", "Rental enquiry", "Service enquiry"};
    chooser = display.dialogs.ask(categoryQuestion(categories), [this, categories](const Answer& answer) {
        if (const auto index = chosenCategory(answer)) selectedcate = categories.at(*index);
        if (answer.button) setText(_selected, selectedcate);
    });
}

void contact::send() {
    if (!contact_fm->readyToSend()) return;
    const QString category = textOf(_selected);
    if (category.isEmpty()) return display.dialogs.toast("Please selected category");
    contact_fm->send(contactEnquiry(contact_fm->sender(), category, contact_fm->text("_msg")),
                     {.toast = "Thank you", .received = [this] { toBack(); }});
}

} // namespace kovra
