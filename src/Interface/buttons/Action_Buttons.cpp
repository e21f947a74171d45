/*
 * Turns presses on the toolbar into changes to the current drawing or to the snapping preferences.
 * Locking and deleting build a record, call its `redo` to make the change, and then add it to the
 * undo list, so doing and redoing share one path. The selection is looked up at the moment of the
 * press, so the buttons follow whichever drawing is current.
 */
#include "Interface/buttons/Action_Buttons.h"

#include "Actions/Drawing_Files.h"
#include "Actions/Grid.h"
#include "Data/App.h"
#include "Data/Open_Drawings.h"
#include "Data/Sounds.h"
#include "Data/Undo_Records.h"

namespace {
Element* selection() {
    return Drawing::current_drawing->current_element;
}

void on_press(Button& button, std::function<void()> action) {
    button.events().press.listen([action = std::move(action)](Pointer_Event&) { action(); });
}

void sound_replay(bool replayed) {
    play(replayed ? Sounds::click_1 : Sounds::bass);
}

// The listener holds references to `button` and `setting`, so both must outlive this call. A
// button that is down gives `setting` false and then goes up, which keeps the look and the
// preference equal.
void toggle_on_press(Button& button, bool& setting) {
    button.set_is_down(setting);
    on_press(button, [&] {
        setting = !button.is_down();
        button.set_is_down(setting);
        play(Sounds::click_1);
    });
}

void delete_selection() {
    // With no selection, or a locked one, nothing changes and no undo record is added.
    if (!selection() || selection()->is_locked)
        return;
    const Records::Deleted record{selection()->elements_to_delete()};
    record.redo();
    Drawing::current_drawing->undo.add_command(record);
}
} // namespace

Undo_Button::Undo_Button() : Button(Icon::UNDO, LEFT) {
    on_press(*this, [] { sound_replay(Drawing::current_drawing->undo.undo()); });
}

Redo_Button::Redo_Button() : Button(Icon::REDO, RIGHT) {
    on_press(*this, [] { sound_replay(Drawing::current_drawing->undo.redo()); });
}

Lock_Button::Lock_Button() : Button(Icon::UNLOCK, LEFT) {
    on_press(*this, [this] { toggle_lock(); });
    connections_ += open_drawings().selected.connect([this](const Element& element) { show_state(&element); });
    // Changing drawings changes the selection too, and the new drawing may have none; `show_state`
    // takes null and shows the open lock.
    connections_ += open_drawings().current_changed.connect([this](Drawing& now) { show_state(now.current_element); });
}

void Lock_Button::show_state(const Element* element) {
    set_icon(element && element->is_locked ? Icon::LOCK : Icon::UNLOCK);
}

void Lock_Button::toggle_lock() {
    Element* const element = selection();
    if (!element)
        return;
    const Records::Lock_Turned record{element};
    record.redo();
    // The record goes to the element's own document, the one whose content it changed.
    element->document.undo.add_command(record);
    show_state(element);
    play(Sounds::lock);
}

Copy_Button::Copy_Button() : Button(Icon::COPY, RIGHT) {
    constexpr int offset = 20;
    on_press(*this, [] { clone_current_element(offset); });
}

Prefs_Button::Prefs_Button() : Button(Icon::PREFS, SINGLE) {
    // A click, not any release: the release that ends a drag or a palette's pick may happen to fall here.
    events().click.listen([this](Pointer_Event&) {
        // The mode is set before either signal, so their listeners already find `PREFS_MODE`.
        app().current_mode = Mode::PREFS_MODE;
        app().feedback.emit({});
        screen_wanted.emit();
    });
}

Grid_Snap_Button::Grid_Snap_Button() : Button(Icon::GRID_SNAP, LEFT) {
    toggle_on_press(*this, prefs().GRID_SNAPPING);
    // Reads the state that the toggle's listener has just set, so it has to be registered after
    // `toggle_on_press`.
    on_press(*this, [this] { is_down() ? Grid::grid->show() : Grid::grid->hide(); });
}

Element_Snap_Button::Element_Snap_Button() : Button(Icon::ELEMENT_SNAP, RIGHT) {
    toggle_on_press(*this, prefs().ELEMENT_SNAPPING);
}

Delete_Button::Delete_Button() : Button(Icon::DELETE, SINGLE) {
    on_press(*this, delete_selection);
}
