// The message box. It shows what `App::note` announces; a second message replaces the first.
#pragma once

#include "Interface/boxes/Box.h"

class Note_Panel : public Box {
public:
    static inline Note_Panel* note_panel = nullptr;

    Note_Panel();

    void show(const QString& text) { open(text); }
    void hide() { remove_from_parent(); }

    OK_Button ok_button;

private:
    Handle<Note_Panel> handle_{note_panel, this};
    Connection on_note_;
};
