/*
 * Opens, replaces and removes pages while keeping the wheel, the header and the Back key in step.
 * open() sends the old page off, adds the new one to pages and makes it selectedpage; backtoHome()
 * fades the selected one. A leaving page stays in the list, checked on each frame by removepage(),
 * until it is out of sight. The public flags tell the polling classes where the menu stands.
 */
#include "shell/spiner.h"

namespace kovra {
namespace {

constexpr Motion leavingMotion{300ms, StrongInOut};

} // namespace

spiner::spiner(Services& app, QQuickItem* parent)
    : app(app), display(app.display), content(display.container("spiner", parent)) {
    for (const PageKind& kind : pageKinds())
        spiners.bindEntry(kind.entry, [this, &kind] { showinner(kind); });
    registerCLoseApp();
}

// At home, Back leaves the app.
void spiner::registerCLoseApp() {
    if (CLoseApp) return;
    CLoseApp = display.back.listen([this](BackPress& press) {
        press.stopped = true;
        CLoseApp.reset();
    });
}

void spiner::showinner(const PageKind& kind) {
    open(kind, usualMotion);
    spiners.hideWhileTouching(content.get());
}

void spiner::anonce_noti() {
    open(pageKind("kv_announcements"), {300ms, QuadInOut});
}

void spiner::open(const PageKind& kind, Motion slide) {
    ineedNet = kind.ineedNet.value_or(ineedNet);
    // Must run before selectedpage is replaced, since it sends off the page that pointer still
    // names.
    gotanimation();

    // A std::list keeps its elements in place, so pointers and references to this page survive
    // others coming and going.
    selectedpage = &pages.emplace_back(OpenPage{kind, kind.create(app, content.get())});
    QQuickItem* root = selectedpage->page->root();
    if (kind.beneathHeader) root->setZ(-1);
    // The delay is used up once: 500 ms for the first page, 300 ms after a return home, and 0 when
    // one page directly replaces another.
    display.tweens.fromTo(root, X, display.W, 0, slide.after(std::exchange(setDelay, 0ms)));
    if (kind.watcher.cleanUp)
        selectedpage->leaveWatcher =
            display.frames.stepped.listen([this, watched = selectedpage] { watch(*watched); });

    keyBackActive = false; // whoever asked to go home, it was not this page
    toback.arm();
    spiners.markOpen(kind.entry);
    tomenuPosition();
}

// Makes way for a new page.
void spiner::gotanimation() {
    CLoseApp.reset();
    if (OpenPage* oldpage = selectedpage) {
        display.tweens.to(oldpage->page->root(), X, -display.W, leavingMotion);
        sendAway(*oldpage);
    }
}

void spiner::tomenuPosition() {
    spiners.park();
    logoani = 0;
    display.tweens.to(myheader.root(), Y, 0, usualMotion);
}

void spiner::backtoHome() {
    registerCLoseApp();
    toback.stop();
    spiners.goHome();
    display.tweens.to(myheader.root(), Y, -display.H, leavingMotion);
    logoani = 1;
    setDelay = 300ms;
    if (!selectedpage) return;
    display.tweens.to(selectedpage->page->root(), Opacity, 0, leavingMotion);
    sendAway(*selectedpage);
}

void spiner::sendAway(OpenPage& leaving) {
    leaving.page->root()->setEnabled(false);
    leaving.page->removeKey();
    // A set removal also marks the page as leaving, which watch() relies on.
    leaving.removal = display.frames.stepped.listen([this, &leaving] { removepage(leaving); });
}

void spiner::watch(OpenPage& watched) {
    const LeaveWatcher& watcher = watched.kind.watcher;
    Page& page = *watched.page;
    // A page that is leaving already must not send its successor home.
    if (!watched.removal && watcher.completed && watcher.completed(page)) {
        watched.leaveWatcher.reset();
        backtoHome();
        keyBackActive = true;
    } else if (page.root()->opacity() == 0 || page.root()->x() <= watcher.leftAt) {
        // A page sliding in does not get here by its x, which runs from display.W down to 0, while
        // leftAt is negative.
        watched.leaveWatcher.reset();
        watcher.cleanUp(page);
        if (watcher.clearsIneedNet) ineedNet = false;
    }
}

// Drops a page once it has slid out or faded.
void spiner::removepage(OpenPage& leaving) {
    const QQuickItem* root = leaving.page->root();
    if (root->x() != -display.W && root->opacity() != 0) return;
    // Only a page left for home is still selected; one that was replaced must not clear the
    // pointer to its successor.
    if (selectedpage == &leaving) selectedpage = nullptr;
    pages.remove_if([&leaving](const OpenPage& page) { return &page == &leaving; });
}

} // namespace kovra
