#pragma once

#include "notifications/kv_notifiy.h"
#include "shell/ConnectivityCheck.h"

namespace kovra {

/// The app itself. It plays the splash, then brings in the home menu, and from there on coordinates the
/// menu, the logo and the announcement watcher by polling their flags.
class intro : Pinned {
public:
    explicit intro(Services& app);

    /// None until the splash has ended.
    const spiner* menu() const { return mymenu ? &*mymenu : nullptr; }

private:
    void startmymenu();
    void endSplashWhenPlayed();
    void setMenu();
    void chcekNotification();
    void fadeLogoIfPageOpen();
    void goHomeIfAsked();
    void resumeBackIfLogoShown();
    void goHome();

    Services& app;
    Display& display;
    const Symbol root = display.container("intro", display.topLevel());
    const Symbol stagebg = display.create("bg", root.get());
    const Symbol splash = display.create("mysplash", root.get());
    QQuickItem* const _logoani = childOf(splash.get(), "_logoani");
    QQuickItem* const _loader = childOf(splash.get(), "_loader");

    kv_notifiy mynotification{app.settings, display.clock, app.http};
    std::optional<spiner> mymenu;
    std::optional<ConnectivityCheck> connectivity;

    Timer notificationPoll{display.clock, 600ms, [this] { chcekNotification(); }};
    FrameCheck checkFrame{display.frames, [this] { endSplashWhenPlayed(); }};
    FrameCheck chcekLogo{display.frames, [this] { fadeLogoIfPageOpen(); }};
    FrameCheck chcekKeyActive{display.frames, [this] { goHomeIfAsked(); }};
    FrameCheck LookupAlpha{display.frames, [this] { resumeBackIfLogoShown(); }};
};

} // namespace kovra
