// The main toolbar. Its buttons keep their state while another panel has the panel area.
#pragma once

#include "Interface/buttons/Action_Buttons.h"
#include "Interface/buttons/Tool_Buttons.h"

class Standard_Setup {
public:
    static inline Standard_Setup* standard_setup = nullptr;

    /// Shows the toolbar with the select tool down.
    Standard_Setup();

    /// Fills the panel area with the toolbar and switches pinch zoom on. Presses no button and sets no mode.
    void show();
    void show_in_select_mode();

    Undo_Button undo_button;
    Redo_Button redo_button;
    Select_Button select_button;
    Mode_Button line_button{Icon::WALL, Mode::DRAW_WALL, Button::LEFT};
    Mode_Button freehand_button{Icon::FREEHAND, Mode::DRAW_FREEHAND};
    Mode_Button square_button{Icon::SQUARE_WALL, Mode::DRAW_SQUARE_WALL};
    Mode_Button dimension_line_button{Icon::DIMENSION_LINE, Mode::DRAW_DIMENSION_LINE};
    Mode_Button window_button{Icon::WINDOW, Mode::DRAW_WINDOW};
    Mode_Button door_button{Icon::DOOR, Mode::DRAW_DOOR};
    Mode_Button furniture_button{Icon::FURNITURE, Mode::DRAW_FURNITURE};
    Mode_Button text_button{Icon::TEXT, Mode::DRAW_TEXT};
    Joystick_Button joystick_button;
    Camera_Button camera_button;
    Audio_Button audio_button;
    Lock_Button lock_button;
    Copy_Button copy_button;
    Prefs_Button prefs_button;
    Grid_Snap_Button grid_snap_button;
    Element_Snap_Button element_snap_button;
    Delete_Button delete_button;

private:
    Handle<Standard_Setup> handle_{standard_setup, this};
    Connections connections_;
};

inline Standard_Setup& toolbar() {
    return *Standard_Setup::standard_setup;
}
