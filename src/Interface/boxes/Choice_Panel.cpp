/*
 * Sends both plates through one closing path, which forgets the stored answers before it runs the
 * chosen one.
 */
#include "Interface/boxes/Choice_Panel.h"

Choice_Panel::Choice_Panel(QSizeF size) : Box(size, 20) {
    add_plate(ok_button, 0.25);
    add_plate(cancel_button, 0.75);
    ok_button.events().click.listen([this](Pointer_Event&) { close_with(on_ok_); });
    cancel_button.events().click.listen([this](Pointer_Event&) { close_with(on_cancel_); });
}

void Choice_Panel::show(const QString& text, Answer on_ok, Answer on_cancel) {
    on_ok_ = std::move(on_ok);
    on_cancel_ = std::move(on_cancel);
    open(text);
}

void Choice_Panel::close_with(Answer answer) {
    // `answer` is this call's own copy, so clearing the members leaves it callable, and a question
    // it asks keeps its new answers.
    on_ok_ = on_cancel_ = nullptr;
    remove_from_parent();
    if (answer)
        answer();
}
