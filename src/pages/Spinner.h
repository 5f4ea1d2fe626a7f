#pragma once

#include "display/Dialogs.h"

namespace kovra {

constexpr auto pleaseWait = "Please wait...";

/// A loading spinner that closes with its owner. Disposing one that is not shown has no effect.
class Spinner {
public:
    explicit Spinner(Dialogs& dialogs) : dialogs(dialogs) {}

    void show(const QString& message) { dialog = dialogs.spinner(message); }
    void dispose() { dialog.reset(); }

private:
    Dialogs& dialogs;
    Symbol dialog;
};

} // namespace kovra
