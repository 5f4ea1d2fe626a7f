#pragma once

#include "pages/Nested.h"
#include "pages/Page.h"
#include "pages/contact/contact_form.h"
#include "pages/contact/social.h"

namespace kovra {

/// The contact page: a call button, the four social pages, and an e-mail panel that slides down.
class contact : public Page {
public:
    contact(Services& app, QQuickItem* parent);

    void removeKey() override;
    /// Closes the e-mail panel after a pause.
    void toBack() { closePanel(600ms); }
    /// Closes the e-mail panel at once.
    void closeList() { closePanel(0ms); }

private:
    void openWebView(const QString& address);
    void CLoseAppWeb();

    void openPanel();
    void closePanel(Duration delay);
    void chooseCategory();
    void send();

    QQuickItem* const btn = child("btn");
    QQuickItem* const _social = child("_social");
    QQuickItem* const _email_frm = child("_email_frm");
    QQuickItem* const _selected = child("_selected");

    Nested<social> webview{display};
    std::optional<contact_form> contact_fm;
    QString selectedcate = "Category";
    Subscription chooser;
    FrameCheck disposeFields{display.frames, [this] {
                                 disposeFields.stop();
                                 if (contact_fm) contact_fm->txtdispose();
                             }};
};

} // namespace kovra
