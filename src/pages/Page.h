#pragma once

#include "pages/View.h"

namespace kovra {

/// Makes `action` what the Back key does, in place of leaving the app, while the subscription is kept.
Subscription onBack(Display& display, Action action);

/// What the menu relies on of every page. A page is made for one opening, and sets itself up as it is made.
class Page : public View {
public:
    /// True once the page has asked to go home, or has been sent away.
    bool mychild = false;

    /// Called by the menu on a page that is to leave. It ends the page's Back handling; a page with nested
    /// levels also closes what they put above the other pages.
    virtual void removeKey();

protected:
    Page(Services& app, const QString& symbol, QQuickItem* parent);

    /// Back at the page's top level: asks the menu to go home.
    void CLoseApp();

    /// A page has one Back handler at a time, and none once it is leaving.
    void enterLevel(Action backHandler);
    void returnToTopLevel();

private:
    Subscription backLevel;
};

} // namespace kovra
