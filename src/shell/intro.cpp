/*
 * Runs the app from the splash to the home menu and between pages through checks made on each
 * frame. Once the splash's playhead reaches 1, the menu is created; from then on chcekLogo waits
 * for a page to open, chcekKeyActive for a request to go home, and LookupAlpha for the logo to be
 * fully back. Each of these stops itself when its condition is met and arms the one that must
 * follow.
 */
#include "shell/intro.h"

namespace kovra {
namespace {

constexpr Motion logoMotion{700ms};

} // namespace

intro::intro(Services& app) : app(app), display(app.display) {
    display.setAccent(stagebg->property("accent").value<QColor>());
    startmymenu();
}

void intro::startmymenu() {
    stagebg->setSize({display.W, display.H});
    _logoani->setPosition({(display.W - _logoani->width()) / 2, (display.H - _logoani->height()) / 2});
    _loader->setPosition({(display.W - _loader->width()) / 2, display.H - _loader->height() - 75});
    display.tweens.play(splash.get());
    checkFrame.arm();
}

void intro::endSplashWhenPlayed() {
    mynotification.start();
    if (valueOf(splash.get(), Playhead) != 1) return;
    checkFrame.stop();
    display.tweens.to(_logoani, Y, display.H / 3.7, logoMotion);
    display.tweens.to(_loader, Y, display.H, {700ms, StrongInOut});
    // The menu must exist before the poll and the checks below start, as their handlers
    // dereference mymenu.
    setMenu();
    notificationPoll.start();
    chcekLogo.arm();
    chcekKeyActive.arm();
}

void intro::setMenu() {
    mymenu.emplace(app, root.get());
    connectivity.emplace(app, *mymenu, [this] { goHome(); });
    mymenu->myheader.on(Touch::Tap, mymenu->myheader.root(), [this] { goHome(); });
}

void intro::chcekNotification() {
    // Reading and clearing the flag in one step keeps the next poll from opening the announcements
    // again.
    if (std::exchange(mynotification.getNotify, false)) mymenu->anonce_noti();
}

void intro::fadeLogoIfPageOpen() {
    if (mymenu->logoani != 0) return;
    chcekLogo.stop();
    display.tweens.to(_logoani, Opacity, 0, logoMotion);
    // If the logo was still on its way back it will now never arrive, and Back must not wait for it.
    LookupAlpha.stop();
    chcekKeyActive.arm();
}

void intro::goHomeIfAsked() {
    if (!mymenu->keyBackActive) return;
    goHome();
    chcekKeyActive.stop();
    LookupAlpha.arm();
}

void intro::resumeBackIfLogoShown() {
    if (_logoani->opacity() != 1) return;
    chcekKeyActive.arm();
    LookupAlpha.stop();
    // If the request stayed set, goHomeIfAsked() would go home again.
    mymenu->keyBackActive = false;
}

void intro::goHome() {
    mymenu->backtoHome();
    display.tweens.to(_logoani, Opacity, 1, logoMotion.after(700ms));
    chcekLogo.arm();
}

} // namespace kovra
