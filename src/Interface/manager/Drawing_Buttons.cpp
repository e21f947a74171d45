/*
 * Binds a caption and an action to each file button. Every button goes through the File_Button
 * constructor, which stores the action in one listener, so the classes below differ only in what
 * they pass to it. Actions look up the current drawing when they run, not when the button is
 * built, so they follow a change of drawing.
 */
#include "Interface/manager/Drawing_Buttons.h"

#include "Actions/Drawing_Files.h"
#include "Actions/export/Exports.h"
#include "Data/Open_Drawings.h"
#include "Data/Sounds.h"
#include "Interface/Drawing_Questions.h"
#include "Interface/boxes/Entry_Boxes.h"
#include "Interface/manager/Load_File_Prefs.h"

namespace {
void open_new() {
    if (open_drawings().new_drawing())
        play(Sounds::click_1);
}

void open_clone() {
    if (clone_drawing(*Drawing::current_drawing))
        play(Sounds::click_1);
}

void start_export() {
    // The picture library needs no address, so that route returns before the panel opens;
    // otherwise the export waits for the panel's callback.
    play(Sounds::click_1);
    if (prefs().EXPORT_FORMAT == Export_Format::CAMERA_ROLL)
        return Exports::exports->save_to_picture_library();
    Email_Input_Panel::email_input_panel->show(
        "Enter your email address", [](const QString& address) { Exports::exports->export_drawing(address); });
}

// The member pointer is captured by value, because the returned lambda outlives this call.
auto asking(void (Drawing_Questions::*question)(Drawing&)) {
    return [question] {
        play(Sounds::click_1);
        (drawing_questions().*question)(*Drawing::current_drawing);
    };
}
} // namespace

File_Button::File_Button(const QString& text, std::function<void()> action, Pointer_Signal Node_Events::*event)
    : Plate(text, 16, 0x000000, Shows_Down::pressed) {
    (events().*event).listen([action = std::move(action)](Pointer_Event&) { action(); });
}

New_Drawing_Button::New_Drawing_Button() : File_Button("NEW", open_new) {}

// Listens for press, where the other buttons here take the default, click.
Close_Drawing_Button::Close_Drawing_Button()
    : File_Button("DELETE", asking(&Drawing_Questions::delete_drawing), &Node_Events::press) {}

Clone_Button::Clone_Button() : File_Button("CLONE", open_clone) {}

Save_Drawing_Button::Save_Drawing_Button() : File_Button("SAVE", asking(&Drawing_Questions::save_drawing)) {}

Load_Button::Load_Button() : File_Button("LOAD", [] { Load_File_Prefs::load_file_prefs->show(); }) {}

Clear_Drawing_Button::Clear_Drawing_Button() : File_Button("CLEAR", asking(&Drawing_Questions::clear_drawing)) {}

Export_Drawing_Button::Export_Drawing_Button() : File_Button("EXPORT", start_export) {}
