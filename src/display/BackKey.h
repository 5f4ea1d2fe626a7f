#pragma once

#include "base/Signal.h"

#include <QObject>

class QWindow;

namespace kovra {

struct BackPress {
    bool defaultPrevented = false;
    bool stopped = false; ///< later handlers do not hear it
};

/// The device's Back key. Escape, Alt+Left and the mouse's back button count as it too.
class BackKey : public QObject {
public:
    explicit BackKey(QWindow& window);

    /// Handlers run in the order of their registration; one registered during a press hears the next.
    Subscription listen(std::function<void(BackPress&)> handler);
    /// Takes every press for itself, as a dialog does. Of several, the newest has it.
    Subscription capture(Action action);

    int handlerCount() const { return pressed.listenerCount(); }

    /// The key's default action: a press that nobody prevented asks to leave the app.
    Signal<> leaving;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void press();

    Signal<BackPress&> pressed;
    std::vector<Callback<>> captors;
};

} // namespace kovra
