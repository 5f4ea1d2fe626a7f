#include "display/Browser.h"

#include "base/WebAddress.h"

#include <QCoreApplication>

namespace kovra {
namespace {

class WebPage : Pinned {
public:
    WebPage(Stage& stage, QRectF rect, const QUrl& url, Browser::Finished finished)
        : view(stage.create("NativeWebView", stage.nativeLayer())), finished(std::move(finished)) {
        view->setPosition(rect.topLeft());
        // A web view sizes itself in the window's pixels, so it must not take the canvas's scale as well.
        const QSizeF onScreen = stage.nativeLayer()->mapRectToScene(rect).size();
        view->setTransformOrigin(QQuickItem::TopLeft);
        view->setScale(rect.width() / onScreen.width());
        view->setSize(onScreen);
        success = onSignal(view.get(), SIGNAL(succeeded()), [this] { finish(true); });
        failure = onSignal(view.get(), SIGNAL(failed()), [this] { finish(false); });
        navigation = onSignal(view.get(), SIGNAL(headingForChanged()), [this] {
            if (!isWebAddress(view->property("headingFor").toUrl()))
                QMetaObject::invokeMethod(view.get(), "stop");
        });
        if (isWebAddress(url))
            assign(view.get(), "url", url);
        else
            QMetaObject::invokeMethod(view.get(), "failed", Qt::QueuedConnection);
    }

private:
    void finish(bool loaded) {
        if (const auto report = std::exchange(finished, nullptr)) report(loaded);
    }

    Symbol view;
    Browser::Finished finished;
    Subscription success;
    Subscription failure;
    Subscription navigation;
};

} // namespace

// All that the web engine needs this early. QtWebView::initialize() would also load the engine itself,
// and make every launch pay for it.
void WebViewBrowser::prepare() {
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
}

Subscription WebViewBrowser::show(QRectF rect, const QUrl& url, Finished finished) {
    return Subscription::keeping(std::make_unique<WebPage>(stage, rect, url, std::move(finished)));
}

} // namespace kovra
