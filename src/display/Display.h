#pragma once

#include "display/Dialogs.h"
#include "display/Touch.h"
#include "display/Tweens.h"

namespace kovra {

/// The screen and all that moves or listens on it.
class Display : public Stage {
public:
    Display(Clock& clock, QSize windowSize, int frameRate)
        : Stage(windowSize), clock(clock), frames(clock, frameRate) {}

    Clock& clock;
    Frames frames;
    Tweens tweens{clock, frames};
    Touch touch{*this, clock};
    BackKey back{window()};
    Dialogs dialogs{*this, clock, touch, back};
};

} // namespace kovra
