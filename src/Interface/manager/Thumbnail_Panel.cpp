/*
 * Lays out the thumbnail strip with the seven file buttons below it, placed left to right from 3
 * to 825 in steps of 137.
 */
#include "Interface/manager/Thumbnail_Panel.h"

Thumbnail_Panel::Thumbnail_Panel() : Prefs_Box({960, 300}, "DRAWINGS") {
    add(thumbnail_conatiner, {5, 28});
    double x = 3;
    for (Button* button : std::initializer_list<Button*>{&new_button_, &close_button_, &clone_button_, &save_button_,
                                                         &load_button_, &clear_button_, &export_button_}) {
        add(*button, {x, 260});
        x += 137;
    }
}
