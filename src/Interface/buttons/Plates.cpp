/*
 * Builds the text plates on a shared base, varying the colour, the figure passed with the text,
 * and when the down skin shows. Some also listen to their own press or release, to hold themselves
 * down, play a sound or leave the screen.
 */
#include "Interface/buttons/Plates.h"

#include "Data/Sounds.h"
#include "Interface/Shelf.h"

namespace {
constexpr Color ACTION_COLOR = 0x008800, OPTION_COLOR = 0x222222;
}

OK_Button::OK_Button(const QString& text) : Plate(text, 16, ACTION_COLOR, Shows_Down::pressed) {}

Done_Button::Done_Button(const QString& text) : Plate(text, 16, ACTION_COLOR, Shows_Down::hovered_or_pressed) {
    events().press.listen([this](Pointer_Event& event) {
        event.consume();
        set_is_down(true);
    });
    on_mouse_up = events().release.connect([this](Pointer_Event&) {
        // Raised before the signal, so the plate is already up if a listener takes it off the
        // screen.
        set_is_down(false);
        Shelf::shelf->toolbar_wanted.emit();
        play(Sounds::click_1);
    });
}

Generic_Button::Generic_Button(const QString& text) : Plate(text, 16, ACTION_COLOR, Shows_Down::hovered_or_pressed) {
    // Nothing here raises the plate again; its owner does, as `Email_Input_Panel` does with
    // `set_is_down(false)`.
    events().press.listen([this](Pointer_Event&) { set_is_down(true); });
}

Mini_Radio_Button::Mini_Radio_Button(const QString& text, Radio_Group group)
    : Plate(text, 13, OPTION_COLOR, Shows_Down::pressed, group) {}

Flip_Button::Flip_Button(const QString& text) : Plate(text, 13, OPTION_COLOR, Shows_Down::hovered_or_pressed) {}

Change_Type_Button::Change_Type_Button() : Plate("CHANGE TYPE", 14, 0x000000, Shows_Down::pressed) {
    events().release.listen([this](Pointer_Event&) {
        remove_from_parent();
        play(Sounds::click_1);
    });
}

Load_Original_Button::Load_Original_Button() : Plate("LOAD ORIGINAL", 14, ACTION_COLOR, Shows_Down::pressed) {
    set_label_middle(16);
    events().press.listen([](Pointer_Event&) { play(Sounds::click_1); });
}
