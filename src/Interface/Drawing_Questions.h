// What the user is asked before a drawing is saved, closed or cleared, and before the window closes on unsaved work.
#pragma once

#include "Interface/boxes/Choice_Panel.h"

class Drawing;

class Drawing_Questions {
public:
    static inline Drawing_Questions* drawing_questions = nullptr;

    Drawing_Questions();

    /// Asks for the file's name, then writes it.
    void save_drawing(Drawing& drawing);
    /// Closes the drawing unless it is the only one, asking first when it is unsaved.
    void delete_drawing(Drawing& drawing);
    /// Replaces the drawing by an empty one, always asking first.
    void clear_drawing(Drawing& drawing);

    Choice_Panel choice_panel;

private:
    void save_as(Drawing& drawing, const QString& file_name);
    /// The answer is dropped, and the box goes, if the drawing closes first.
    void ask(Drawing& drawing, const QString& question, Choice_Panel::Answer on_ok);
    void on_close_request(bool& may_close);
    void let_go_of(const Drawing& drawing);

    Handle<Drawing_Questions> handle_{drawing_questions, this};
    Drawing* being_named_ = nullptr; ///< in the file-name box
    Drawing* in_question_ = nullptr; ///< in `choice_panel`
    Connections connections_;
};

inline Drawing_Questions& drawing_questions() {
    return *Drawing_Questions::drawing_questions;
}
