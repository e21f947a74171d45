// The undo records of doors, windows, catalogue symbols and text labels.
#pragma once

#include "Data/Undo.h"
#include "Data/elements/Drawn_Symbol.h"
#include "Data/elements/Text.h"

namespace Records {

/// A symbol was placed by a tap. Redo also sets its tool back to what placed it.
struct Placed {
    Undo::Kind kind;
    Symbol* element;
    void undo() const { element->delete_element(); }
    void redo() const {
        element->make_default();
        element->un_delete_element();
    }
};

struct Mirrored {
    static constexpr auto kind = Undo::IS_MIRRORED;
    Symbol* element;
    void undo() const { element->mirror(); }
    void redo() const { element->mirror(); }
};

/// `CHANGE_DOOR_TYPE`, or `CHANGE_WINDOW_TYPE` for a window or a catalogue symbol.
struct Type_Changed {
    /// A kind that shows a marker, such as a switch, turns the length label on; the kind before it must not keep it.
    struct Form {
        int sub_type;
        double s_width;
        Label_Status label_status;
    };
    Undo::Kind kind;
    Drawn_Symbol* element;
    Form before, after;
    void undo() const { set(before); }
    void redo() const { set(after); }
    void set(Form form) const {
        element->s_width = form.s_width;
        element->change_type(form.sub_type);
        element->label_status = form.label_status;
        element->paint_label();
        element->make_default();
    }
};

struct Text_Changed {
    static constexpr auto kind = Undo::ADJUST_TEXT;
    Text* element;
    Text::Content before, after;
    void undo() const { element->set_content(before); }
    void redo() const { element->set_content(after); }
};

} // namespace Records
