/*
 * Wires the toolbar's tools to what they switch. Press listeners added here run after the group
 * has switched, since Radio_Button connects its own earlier. Listeners of button_state run during
 * the switch, and so also hear a tool being released by another or set down from code.
 */
#include "Interface/buttons/Tool_Buttons.h"

#include "Data/App.h"
#include "Interface/Joystick.h"
#include "Interface/boxes/Note_Panel.h"
#include "Platform/display/Stage.h"

Tool_Button::Tool_Button(QRect icon, Kind kind) : Radio_Button(Radio_Group::tools) {
    draw(icon, kind);
}

Mode_Button::Mode_Button(QRect icon, Mode mode, Kind kind) : Tool_Button(icon, kind), current_mode(mode) {
    events().press.listen([this](Pointer_Event&) { app().current_mode = current_mode; });
    events().double_click.listen([this](Pointer_Event&) { palette_wanted.emit(); });
}

Select_Button::Select_Button() : Tool_Button(Icon::SELECT, DOUBLE) {
    button_state.listen([this] {
        // The group's release reaches every member before the written one emits its new state, so
        // the last write to this flag, here or in Joystick_Button, comes from the tool that goes
        // down.
        Stage::stage->gestures_enabled = is_down();
        if (is_down())
            app().current_mode = Mode::SELECT;
    });
}

Joystick_Button::Joystick_Button() : Mode_Button(Icon::JOYSTICK, Mode::JOYSTICK) {
    button_state.listen([this] {
        Stage::stage->gestures_enabled = is_down();
        is_down() ? Joystick::joystick->show() : Joystick::joystick->hide();
    });
    // The joystick would lie over whichever screen takes the toolbar's place.
    events().removed_from_stage.listen([] { Joystick::joystick->hide(); });
}

Camera_Button::Camera_Button() : Tool_Button(Icon::CAMERA, RIGHT) {
    events().click.listen([this](Pointer_Event&) {
        palette_wanted.emit();
        Note_Panel::note_panel->hide();
    });
}

Audio_Button::Audio_Button() : Tool_Button(Icon::AUDIO, RIGHT) {
    events().press.listen([this](Pointer_Event&) { palette_wanted.emit(); });
}
