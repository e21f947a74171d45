// The preferences screen: three rows of boxes on the panel area, which follow the current drawing.
#pragma once

#include "Interface/manager/Thumbnail_Panel.h"
#include "Interface/prefs_subpanels/Setting_Boxes.h"
#include "Platform/display/Text_Input.h"

class Prefs_Prefs {
public:
    static inline Prefs_Prefs* prefs = nullptr;

    Prefs_Prefs();

    void show();

    Units units;
    Editor_Box default_wall_thickness{{230, 100}, 7};
    Export_Format_Box export_format;
    Background_Color background_color;
    Thumbnail_Panel thumbnail_panel;
    Instructions instructions;
    Editor_Box grid_size{{152, 95}, 4};
    Sheet_Size sheet_size;
    Scale scale;
    Done done;

private:
    void setup_buttons();
    void add_user_id();
    void show_drawing_settings();
    void on_drawing_changed();

    Handle<Prefs_Prefs> handle_{prefs, this};
    Text_Field title_{17, 0x000000, Align::center};
    std::optional<Text_Input> user_id_; ///< made to fit its text
    Connections connections_;
};
