/*
 * Lays the main toolbar out on the shelf and brings it back when another panel asks for it. The
 * buttons are members that outlive each layout, so showing the toolbar again only places them.
 * Returning to select mode is a separate step that presses the select button.
 */
#include "Interface/prefs/Standard_Setup.h"

#include "Data/App.h"
#include "Interface/Shelf.h"
#include "Platform/display/Stage.h"

namespace {
// The top edge lies above the screen, so that only the lower corners show rounded.
constexpr QRectF STANDARD_SHELF(4, -14, 1016, 72);
} // namespace

// The app and the shelf must exist before this is built. `return_to_select` presses the button
// without a new layout, while `toolbar_wanted` lays everything out first.
Standard_Setup::Standard_Setup() {
    connections_ += app().return_to_select.connect([this] { select_button.set_is_down(true); });
    connections_ += Shelf::shelf->toolbar_wanted.connect([this] { show_in_select_mode(); });
    show_in_select_mode();
}

void Standard_Setup::show_in_select_mode() {
    show();
    select_button.set_is_down(true);
}

void Standard_Setup::show() {
    // The two share one place in the bar. The cast gives both branches a common pointer type.
    Button* const media_button = audio_button.show ? static_cast<Button*>(&audio_button) : &camera_button;
    const std::initializer_list<Button*> bars[] = {
        {&undo_button, &redo_button},
        {&select_button},
        {&line_button, &freehand_button, &square_button, &dimension_line_button, &window_button, &door_button,
         &furniture_button, &text_button, &joystick_button, media_button},
        {&lock_button, &copy_button},
        {&prefs_button},
        {&grid_snap_button, &element_snap_button},
        {&delete_button},
    };
    constexpr double gap = 7, top = 19;

    Shelf::shelf->draw_shelf(STANDARD_SHELF, Shelf::Placement::centre, 20);
    double x = 0;
    for (const auto& bar : bars) {
        // Buttons within a bar touch, and the gap stands before each bar: the first button is at
        // 7, and one 40 wide would put the next bar at 54.
        x += gap;
        for (Button* button : bar) {
            Shelf::shelf->add(*button, {x, top});
            x += button->bounds().width();
        }
    }
    Stage::stage->gestures_enabled = true;
}
