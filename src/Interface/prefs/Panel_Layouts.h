// What the property panel of each kind of selection holds, from top to bottom.
#pragma once

#include "Data/Element.h"
#include "Interface/attributes/Attribute.h"

/// A measure of the full panel, and of the one for screens too low for it.
struct By_Screen {
    int tall, low;
};

/// Of the plate above DONE.
constexpr By_Screen LAST_PLATE_Y{556, 457};

struct Panel_Layout {
    struct Toggle {
        QString label;
        By_Screen y;
        bool on;
        std::function<void()> action;
    };

    std::vector<std::optional<Attribute::Rules>> rows; ///< an empty one leaves a gap
    std::vector<Attribute::Rules> extras{};            ///< below the rows; on a low screen, in a second column
    std::vector<Toggle> toggles{};
    bool change_type = false;
};

Panel_Layout panel_layout(Element& element);
