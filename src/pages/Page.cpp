#include "pages/Page.h"

namespace kovra {

Subscription onBack(Display& display, Action action) {
    return display.back.listen([action = std::move(action)](BackPress& press) {
        press.defaultPrevented = true;
        action();
    });
}

Page::Page(Services& app, const QString& symbol, QQuickItem* parent) : View(app, symbol, parent) {
    returnToTopLevel();
}

void Page::removeKey() {
    CLoseApp();
}

void Page::CLoseApp() {
    mychild = true;
    backLevel.reset();
}

void Page::enterLevel(Action backHandler) {
    if (!mychild) backLevel = onBack(display, std::move(backHandler));
}

void Page::returnToTopLevel() {
    enterLevel([this] { CLoseApp(); });
}

} // namespace kovra
