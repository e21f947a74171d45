// The label field of every control and element: the interface font at its usual letter spacing.
#pragma once

#include "Platform/display/Text_Node.h"

class Text_Field : public Text_Node {
public:
    explicit Text_Field(double size = 13, Color color = 0x000000, Align anchor = Align::left)
        : Text_Node({.size = size, .color = color, .letter_spacing = 1.3, .align = anchor}, anchor) {}
};
