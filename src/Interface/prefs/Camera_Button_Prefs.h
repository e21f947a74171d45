// The media palette: a photo note or an audio note. The pick also chooses which of the two buttons holds the
// toolbar's media slot.
#pragma once

#include "Interface/buttons/Plates.h"
#include "Interface/buttons/Symbol_Button.h"

#include <deque>

class Camera_Button_Prefs {
public:
    static inline Camera_Button_Prefs* prefs = nullptr;

    Camera_Button_Prefs();

    void show();
    void setup_buttons();

    std::deque<Symbol_Button> tiles; ///< camera, audio
    Done_Button cancel_button{"CANCEL"};

private:
    void pick_camera();
    void pick_audio();
    void back_to_toolbar();

    Handle<Camera_Button_Prefs> handle_{prefs, this};
    Text_Field title_{15, 0x000000, Align::center};
    Connections connections_;
};
