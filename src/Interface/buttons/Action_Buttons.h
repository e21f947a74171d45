// The toolbar's action buttons. They act at once, on the current drawing or on the snapping switches.
#pragma once

#include "Interface/buttons/Button.h"

class Element;

struct Undo_Button : Button {
    Undo_Button();
};

struct Redo_Button : Button {
    Redo_Button();
};

/// Locks or unlocks the selection; its icon shows the selection's state.
class Lock_Button : public Button {
public:
    Lock_Button();

private:
    void show_state(const Element* element);
    void toggle_lock();

    Connections connections_;
};

struct Copy_Button : Button {
    Copy_Button();
};

struct Prefs_Button : Button {
    Prefs_Button();

    Signal<> screen_wanted;
};

struct Grid_Snap_Button : Button {
    Grid_Snap_Button();
};

struct Element_Snap_Button : Button {
    Element_Snap_Button();
};

struct Delete_Button : Button {
    Delete_Button();
};
