#pragma once

#include "shell/PageTable.h"
#include "shell/Wheel.h"
#include "shell/header.h"

namespace kovra {

/// The home menu: it holds the wheel and the header, and shows one page at a time.
class spiner : Pinned {
public:
    spiner(Services& app, QQuickItem* parent);

    /// Opens the announcements over whatever is shown.
    void anonce_noti();
    void backtoHome();

    // Polled by `intro`.
    int logoani = 1;            ///< 1 at home, 0 while a page is open
    bool keyBackActive = false; ///< a page has asked to go home
    bool ineedNet = false;      ///< a page that needs the network was opened

private:
    /// A page from its opening until it is off the screen, with the checks that are its own.
    struct OpenPage {
        const PageKind& kind;
        std::unique_ptr<Page> page;
        Subscription leaveWatcher = {};
        Subscription removal = {};
    };

    void showinner(const PageKind& kind);
    void open(const PageKind& kind, Motion slide);
    void gotanimation();
    void tomenuPosition();
    void sendAway(OpenPage& leaving);
    void watch(OpenPage& watched);
    void removepage(OpenPage& leaving);
    void registerCLoseApp();

    Services& app;
    Display& display;
    const Symbol content;

public:
    header myheader{app, content.get()};

private:
    Wheel spiners{app};
    std::list<OpenPage> pages;        ///< the selected one, and any that are still leaving
    OpenPage* selectedpage = nullptr; ///< none at home, once the last page has faded
    Duration setDelay = 500ms;        ///< before the next page slides in
    Subscription CLoseApp;
    FrameCheck toback{display.frames, [this] {
                          if (!selectedpage->page->mychild) return;
                          keyBackActive = true;
                          toback.stop();
                      }};
};

} // namespace kovra
