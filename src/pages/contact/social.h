#pragma once

#include "pages/View.h"

namespace kovra {

/// A full-screen panel that shows one web address. Its owner binds `_back`.
class social : public View {
public:
    explicit social(Services& app) : View(app, "social", app.display.topLevel()) {}

    /// The address; set before stageView().
    QString path;

    void stageView() {
        const QQuickItem* viewport = child("_viewport");
        webView = app.browser.show({viewport->position(), viewport->size()}, QUrl(path), {});
    }
    void removestageview() { webView.reset(); }

private:
    Subscription webView;
};

} // namespace kovra
