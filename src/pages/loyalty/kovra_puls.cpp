/*
 * Moves between three levels: the icons, one inner page set to the chosen benefit, and an enquiry
 * form above it. Each step inwards registers its way back with enterLevel() and disables the level
 * it leaves, which the step back enables again. The form and its back button are created when the
 * form opens and destroyed when it closes, while the other two views live as long as the page.
 */
#include "pages/loyalty/kovra_puls.h"

#include "device/Dialler.h"

namespace kovra {
namespace {

/// In the order of the inner page's states.
constexpr std::array icons{"_hk", "_fc", "_cw", "_hm", "_hc", "_tr",
                           "_td", "_sa", "_is", "_em", "_ab", "_ehm"};

} // namespace

kovra_puls::kovra_puls(Services& app, QQuickItem* parent) : Page(app, "kovra_puls", parent) {
    _kpluse.root()->setObjectName("_kpluse");
    // States count from 1: the first icon opens state 1, the twelfth state 12. Changing the order
    // of `icons` alone would open the wrong benefits.
    for (int state = 1; const char* icon : icons)
        _kpluse.on(Touch::StillTap, icon, [this, benefit = state++] { showpage(benefit); });

    innerpage.root()->setVisible(false);
    innerpage.on(Touch::Tap, "gotocon", [this] { tocontactpage(); });
    innerpage.on(Touch::Tap, "_call", [this] { caLl(); });
    for (const char* button : {"_back", "_back2"})
        innerpage.on(Touch::Tap, button, [this] { gotoBack(); });
}

void kovra_puls::allBack() {
    if (enquiry) enquiry->txtdispose();
}

void kovra_puls::showpage(int benefit) {
    enterLevel([this] { gotoBack(); });
    // Switched before the slide starts, so the icons take no second tap while they move out.
    _kpluse.root()->setEnabled(false);
    innerpage.root()->setEnabled(true);
    innerpage.root()->setVisible(true);
    pageX = benefit;
    gotoFrame();
}

void kovra_puls::gotoFrame() {
    setState(innerpage.root(), pageX);
    // The last return left the inner page at -W, so its start is set to W to bring it in from the
    // right again.
    tweens.fromTo(innerpage.root(), X, display.W, 0, gentleMotion);
    tweens.to(_kpluse.root(), X, -display.W, gentleMotion);
}

void kovra_puls::gotoBack() {
    returnToTopLevel();
    _kpluse.root()->setEnabled(true);
    innerpage.root()->setEnabled(false);
    tweens.to(innerpage.root(), X, -display.W, gentleMotion);
    tweens.fromTo(_kpluse.root(), X, display.W, 0, gentleMotion);
}

void kovra_puls::caLl() {
    dial(app.settings.company.phone);
}

void kovra_puls::tocontactpage() {
    enterLevel([this] { enquirybackKey(); });
    // The inner page stays visible behind the form but must not react; goback() enables it again.
    innerpage.root()->setEnabled(false);

    enquiry.emplace(app, root());
    tweens.fromTo(enquiry->root(), Opacity, 0, 1, {400ms, QuadInOut});
    enquiry->on(Touch::Tap, "_cancel", [this] { goback(); });
    enquiry->on(Touch::Tap, "_send", [this] { sendEnquiry(); });

    mybackbtn.emplace(app, "_proback", root());
    mybackbtn->on(Touch::Tap, mybackbtn->root(), [this] { goback(); });
}

void kovra_puls::sendEnquiry() {
    Form& form = enquiry->form;
    if (!form.readyToSend()) return;
    form.send({requestFor(app.settings.server.secondary, loyaltyEnquiry(form.sender(), form.text("_msg")))},
              {.toast = "Thank you", .received = [this] { sendComplete(); }});
}

void kovra_puls::goback() {
    enquiry.reset();
    mybackbtn.reset();
    innerpage.root()->setEnabled(true);
    // Registers the inner page's way back again, so that the next step back leads to the icons and
    // not to a form that is gone.
    enterLevel([this] { gotoBack(); });
}

} // namespace kovra
