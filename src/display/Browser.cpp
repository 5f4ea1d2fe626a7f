#include "display/Browser.h"

#include "base/WebAddress.h"

#include <QCoreApplication>

namespace kovra {
namespace {

using Progress = Browser::Progress;

class WebPage : Pinned {
public:
    WebPage(Stage& stage, QRectF rect, const QUrl& url, Browser::Report report)
        : view(stage.create("NativeWebView", stage.nativeLayer())), report(std::move(report)) {
        // A web view sizes itself in the window's pixels, so it must not take the canvas's scale as well.
        // Between two pixels its text would be garbled.
        const QRectF onScreen = stage.nativeLayer()->mapRectToScene(rect);
        const QRect snapped = onScreen.toRect();
        view->setPosition(stage.nativeLayer()->mapFromScene(snapped.topLeft()));
        view->setTransformOrigin(QQuickItem::TopLeft);
        view->setScale(rect.width() / onScreen.width());
        view->setSize(snapped.size());
        drawing = onSignal(view.get(), SIGNAL(drawn()), [this] { tell(Progress::Drawn); });
        success = onSignal(view.get(), SIGNAL(succeeded()), [this] { tell(Progress::Loaded); });
        failure = onSignal(view.get(), SIGNAL(failed()), [this] { tell(Progress::Failed); });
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
    void tell(Progress progress) {
        const auto listener = progress == Progress::Drawn ? report : std::exchange(report, nullptr);
        if (listener) listener(progress);
    }

    Symbol view;
    Browser::Report report;
    Subscription drawing;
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

Subscription WebViewBrowser::show(QRectF rect, const QUrl& url, Report report) {
    return Subscription::keeping(std::make_unique<WebPage>(stage, rect, url, std::move(report)));
}

} // namespace kovra
