// The plus and minus buttons of the numeric editors. A tap is one step; holding for a second asks for the keypad.
#pragma once

#include "Interface/buttons/Button.h"
#include "Platform/Clock.h"

class Stepper_Button : public Button {
public:
    static constexpr int WIDTH = 67, HEIGHT = 42;

    Signal<> tapped; ///< released, or left, within the second
    Signal<> held;

protected:
    Stepper_Button(QRect icon, int tile_x);

private:
    void end_tap();

    Timer hold_{1000ms, 1};
};

struct Plus_Button : Stepper_Button {
    Plus_Button() : Stepper_Button(Icon::PLUS, 1056) {}
};

struct Minus_Button : Stepper_Button {
    Minus_Button() : Stepper_Button(Icon::MINUS, 1152) {}
};
