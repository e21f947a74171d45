#include "Platform/display/Text_Input.h"

#include "Platform/display/Stage.h"

Text_Input::Text_Input(QSizeF size, Text_Format format, Color background, Color border)
    : size_(size), background_(background), border_(border), label_(format, format.align) {
    const QRectF box({0, 0}, size);
    graphics.fill(Shapes::rect(box), {background});
    graphics.stroke(Shapes::rect(box.adjusted(0.5, 0.5, -0.5, -0.5)), {.width = 1, .color = border});
    set_clip(box);
    const double x = format.align == Align::left     ? 1
                     : format.align == Align::center ? box.center().x()
                                                     : box.right() - 1;
    label_.set_position({x, (size.height() - label_.height()) / 2});
    add_child(label_);
}

Text_Input::~Text_Input() {
    if (on_stage())
        std::erase(Stage::stage->text_inputs_, this);
}

void Text_Input::set_text(const QString& text) {
    text_ = text;
    label_.set_text(text);
}

void Text_Input::focus() {
    wants_focus_ = true;
}

void Text_Input::stage_changed() {
    if (on_stage())
        Stage::stage->text_inputs_.push_back(this);
    else
        std::erase(Stage::stage->text_inputs_, this);
}
