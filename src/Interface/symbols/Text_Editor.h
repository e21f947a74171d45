// The one full-screen editor of text labels, opened by a double tap on a label.
#pragma once

#include "Actions/Move_Records.h"
#include "Data/elements/Text.h"
#include "Interface/attributes/Attribute.h"
#include "Interface/buttons/Plates.h"
#include "Platform/display/Text_Input.h"

class Text_Editor : public Node {
public:
    Text_Editor();

private:
    void edit(Text& text);
    void lay_out();
    void on_done_button();

    Text* text_ = nullptr; ///< while open; nothing that could close its drawing takes input then
    Text::Content before_{};
    Records::Carried carried_before_; ///< what rode on the label when it opened
    std::optional<Text_Input> input_;
    Node strip_;
    Attribute font_size_;
    Done_Button done_button_;
    Connection on_wanted_;
};
