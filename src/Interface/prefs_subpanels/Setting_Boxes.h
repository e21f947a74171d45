// The boxes of the preferences screen around the drawing manager. Units, grid size and scale belong to the current
// drawing; the other settings hold for the whole run.
#pragma once

#include "Interface/attributes/Attribute.h"
#include "Interface/prefs_subpanels/Prefs_Box.h"

struct Units : Radio_Box<Unit_System> {
    Units();
};

struct Scale : Radio_Box<int> {
    Scale();

    /// Changes the current drawing's scale factor, as one undo step.
    static void convert(int new_scale);
};

struct Export_Format_Box : Radio_Box<Export_Format> {
    Export_Format_Box();
};

/// Its value is whether the scheme is the dark one.
struct Background_Color : Radio_Box<bool> {
    Background_Color();
};

/// Its value is the sheet's sides in those of the standard sheet.
struct Sheet_Size : Radio_Box<int> {
    Sheet_Size();
};

struct Editor_Box : Prefs_Box {
    Editor_Box(QSizeF size, double editor_top);

    Attribute editor;
};

/// Opens the page that teaches the gestures in the browser.
struct Instruction_Button : Plate<Button> {
    Instruction_Button();
};

struct Instructions : Prefs_Box {
    Instructions();

    Instruction_Button instruction_button;
};

struct Done : Prefs_Box {
    Done();

    Done_Button done_button;
};
