#pragma once

#include "device/Clock.h"

#include <QString>

namespace kovra {

class Camera : Pinned {
public:
    /// Exactly one of these is called, and never from inside capture().
    struct Outcomes {
        std::function<void(const QString& file)> taken;
        Action cancelled;
        std::function<void(const QString& reason)> failed;
    };

    virtual ~Camera() = default;
    virtual bool isSupported() const = 0;
    /// Ending the subscription closes the camera; the photo's file lasts only as long as it does.
    virtual Subscription capture(Outcomes outcomes) = 0;
};

/// Stands in for the hardware, as on an emulator: every capture gives the same file at once.
class FileCamera : public Camera {
public:
    FileCamera(Clock& clock, QString file) : clock(clock), file(std::move(file)) {}

    bool isSupported() const override { return true; }
    Subscription capture(Outcomes outcomes) override {
        return clock.after(0ms, [this, taken = std::move(outcomes.taken)] { taken(file); });
    }

private:
    Clock& clock;
    QString file;
};

} // namespace kovra
