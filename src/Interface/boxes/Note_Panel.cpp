/*
 * Opens the box whenever `App::note` is emitted, and closes it on OK.
 */
#include "Interface/boxes/Note_Panel.h"

#include "Data/App.h"

Note_Panel::Note_Panel() : Box({584, 144}, 20) {
    add_plate(ok_button, 0.5);
    ok_button.events().click.listen([this](Pointer_Event&) { hide(); });
    on_note_ = app().note.connect([this](const QString& text) { show(text); });
}
