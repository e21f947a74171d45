/*
 * Grouped buttons enter one registry when made and leave it when destroyed; writing the state of
 * one walks that registry to release its whole group first.
 */
#include "Interface/buttons/Radio_Button.h"

#include "Data/Sounds.h"

Grouped_Button::Grouped_Button(Radio_Group group) : radio_group(group) {
    Radio_Registry::registry->buttons.push_back(this);
}

Grouped_Button::~Grouped_Button() {
    std::erase(Radio_Registry::registry->buttons, this);
}

void Grouped_Button::set_is_down(bool down) {
    // A copy, because a listener may make buttons.
    for (Grouped_Button* member : std::vector(Radio_Registry::registry->buttons)) {
        if (member->radio_group != radio_group)
            continue;
        // Calling set_is_down here would walk the group again from inside the walk, without end.
        member->take_state(false);
        member->button_state.emit();
    }
    take_state(down);
    button_state.emit();
}

Radio_Button::Radio_Button(Radio_Group group) : Grouped_Button(group) {
    events().press.listen([this](Pointer_Event&) {
        set_is_down(true);
        play(Sounds::radio_1);
    });
}
