// The DRAWINGS box of the preferences screen: the shelf of thumbnails above the row of file buttons.
#pragma once

#include "Interface/manager/Drawing_Buttons.h"
#include "Interface/manager/Thumbnail_Container.h"
#include "Interface/prefs_subpanels/Prefs_Box.h"

class Thumbnail_Panel : public Prefs_Box {
public:
    Thumbnail_Panel();

    Thumbnail_Container thumbnail_conatiner;

private:
    New_Drawing_Button new_button_;
    Close_Drawing_Button close_button_;
    Clone_Button clone_button_;
    Save_Drawing_Button save_button_;
    Load_Button load_button_;
    Clear_Drawing_Button clear_button_;
    Export_Drawing_Button export_button_;
};
