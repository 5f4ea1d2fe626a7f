#pragma once

#include <QObject>

#include <optional>

namespace kovra {

/// Asks the desktop's screen saver to hold off each time the app is activated, until it is left again.
/// Silent where there is no such service.
class KeepAwake : public QObject {
public:
    KeepAwake();

private:
    void follow();

    bool asking = false;
    std::optional<uint> cookie;
};

} // namespace kovra
