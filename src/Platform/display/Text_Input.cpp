/*
 * Draws a field as a bordered box with a label over it, and keeps the stage's list of fields in
 * step with what is on the stage.
 */
#include "Platform/display/Text_Input.h"

#include "Platform/display/Stage.h"

Text_Input::Text_Input(QSizeF size, Text_Format format, Color background, Color border, Lines lines)
    : box_({0, 0}, size), background_(background), lines_(lines), label_(format, format.align) {
    graphics.fill(Shapes::rect(box_), {background});
    // Inset by half its width, the line stays inside the clip.
    graphics.stroke(Shapes::rect(box_.adjusted(0.5, 0.5, -0.5, -0.5)), {.width = 1, .color = border});
    set_clip(box_);
    add_child(label_);
    place_label();
}

Text_Input::~Text_Input() {
    // By the time the base destructor runs, this class's `stage_changed` can no longer be reached,
    // so the entry goes here.
    if (on_stage())
        std::erase(Stage::stage->text_inputs_, this);
}

void Text_Input::set_font_size(double size) {
    Text_Format format = font_format();
    format.size = size;
    label_.set_font_format(format);
    place_label();
}

void Text_Input::place_label() {
    label_.set_position({box_.width() * left_share(font_format().align),
                         lines_ == Lines::one ? (box_.height() - label_.height()) / 2 : 0});
}

void Text_Input::stage_changed() {
    if (on_stage())
        Stage::stage->text_inputs_.push_back(this);
    else
        std::erase(Stage::stage->text_inputs_, this);
}
