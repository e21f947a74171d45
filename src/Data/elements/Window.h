// A window of one of six kinds.
#pragma once

#include "Data/elements/Opening.h"

// `sub_type` alone selects the glyph, while the hit band is the same for all kinds.
class Window : public Opening {
public:
    /// The values of `sub_type`.
    enum Kind {
        FIXED = 0,
        DOUBLE_HUNG = 1,
        SINGLE_SWING_OUT = 2,
        DOUBLE_SWING_OUT = 3,
        SINGLE_SWING_IN = 4,
        DOUBLE_SWING_IN = 5,
    };

    using Opening::Opening;

    // Only the kind carries over to the next window; the preferred width stays as it is.
    void make_default() const override { prefs().default_window_type = sub_type; }

protected:
    void type_init() override;
    Drawer drawn_element() const override { return window_drawer(sub_type); }
    QRectF hit_rect() const override { return band(2); }
};
