#pragma once

#include "device/Camera.h"
#include "display/Display.h"

namespace kovra {

/// The device's camera, behind a full-screen viewfinder with a shutter and a cancel button.
class ViewfinderCamera : public Camera {
public:
    explicit ViewfinderCamera(Display& display) : display(display) {}

    bool isSupported() const override;
    Subscription capture(Outcomes outcomes) override;

private:
    Display& display;
};

} // namespace kovra
