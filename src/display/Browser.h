#pragma once

#include "display/Stage.h"

namespace kovra {

/// Shows web pages above all content.
class Browser : Pinned {
public:
    enum class Progress {
        Drawn, ///< there is something to see, though parts of the page are still on their way
        Loaded,
        Failed,
    };
    using Report = std::function<void(Progress)>;

    virtual ~Browser() = default;
    /// Shows a web view in a rectangle of the canvas until the subscription ends. `report` is told of
    /// the first page only, and never from inside this call.
    virtual Subscription show(QRectF rect, const QUrl& url, Report report) = 0;
};

/// The platform's web view, which is loaded on first use and shows http and https addresses only.
class WebViewBrowser : public Browser {
public:
    /// Must run before the application object is made.
    static void prepare();

    explicit WebViewBrowser(Stage& stage) : stage(stage) {}
    Subscription show(QRectF rect, const QUrl& url, Report report) override;

private:
    Stage& stage;
};

} // namespace kovra
