// An arrow of the joystick. It moves the selection by one drawing unit, again and again while it is held.
#pragma once

#include "Platform/Clock.h"
#include "Platform/display/Sprite_Sheet.h"

class Nudge_Button : public Sprite {
public:
    enum Direction { UP = 0, DOWN = 1, LEFT = 2, RIGHT = 3 };

    explicit Nudge_Button(Direction direction);

    const QPoint step;
    Signal<> nudged;

private:
    void nudge();

    Timer repeat_{100ms};
};
