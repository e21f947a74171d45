/*
 * A press starts the timer, and what comes first decides: release or leaving makes a tap, the
 * timer's completion makes a hold.
 */
#include "Interface/buttons/Stepper_Button.h"

#include "Data/Sounds.h"

Stepper_Button::Stepper_Button(QRect icon, int tile_x) {
    constexpr int to_down_tile = 192;
    set_background({tile_x, 0, WIDTH, HEIGHT}, {tile_x + to_down_tile, 0, WIDTH, HEIGHT});
    set_icon(icon);
    place_icon({15.5, 5});
    set_shows_down(Shows_Down::hovered_or_pressed);

    events().press.listen([this](Pointer_Event& event) {
        event.consume();
        hold_.restart();
        set_is_down(true);
    });
    events().release.listen([this](Pointer_Event&) { end_tap(); });
    events().leave.listen([this](Pointer_Event&) { end_tap(); });
    hold_.complete.listen([this] {
        set_is_down(false);
        held.emit();
    });
}

void Stepper_Button::end_tap() {
    // With no timer running there was no press, or a release or the hold has already ended it;
    // leaving must not add a step.
    if (!hold_.running())
        return;
    hold_.reset();
    set_is_down(false);
    play(Sounds::click_2);
    tapped.emit();
}
