// The toolbar's tool buttons. They form one radio group and choose the interaction mode.
#pragma once

#include "Data/Mode.h"
#include "Interface/buttons/Radio_Button.h"

class Tool_Button : public Radio_Button {
public:
    Tool_Button(QRect icon, Kind kind);

    /// Announced by the tools that have a palette.
    Signal<> palette_wanted;
};

/// A press puts its mode in force, and a double tap asks for its palette.
class Mode_Button : public Tool_Button {
public:
    Mode_Button(QRect icon, Mode mode, Kind kind = MIDDLE);

    Mode current_mode; ///< a palette changes it, together with the icon
};

/// Setting it down, by a press or from code, is the return to select mode.
struct Select_Button : Tool_Button {
    Select_Button();
};

struct Joystick_Button : Mode_Button {
    Joystick_Button();
};

/// Asks for the media palette when clicked.
struct Camera_Button : Tool_Button {
    Camera_Button();
};

/// Asks for the media palette when pressed.
struct Audio_Button : Tool_Button {
    Audio_Button();

    bool show = false; ///< it holds the toolbar's media slot in place of the camera button
};
