// The file buttons under the shelf. They work on the current drawing, and leave every check to those they call.
#pragma once

#include "Interface/buttons/Plates.h"

struct File_Button : Plate<Button> {
    /// Runs `action` on a click, or on the event given.
    File_Button(const QString& text, std::function<void()> action,
                Pointer_Signal Node_Events::*event = &Node_Events::click);
};

struct New_Drawing_Button : File_Button {
    New_Drawing_Button();
};

struct Close_Drawing_Button : File_Button {
    Close_Drawing_Button();
};

struct Clone_Button : File_Button {
    Clone_Button();
};

struct Save_Drawing_Button : File_Button {
    Save_Drawing_Button();
};

struct Load_Button : File_Button {
    Load_Button();
};

struct Clear_Drawing_Button : File_Button {
    Clear_Drawing_Button();
};

/// Asks for an e-mail address and sends the drawing there, or adds its picture to the picture library.
struct Export_Drawing_Button : File_Button {
    Export_Drawing_Button();
};
