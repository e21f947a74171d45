// A door, doorway, folding or sliding door.
#pragma once

#include "Data/elements/Opening.h"

class Door : public Opening {
public:
    /// The values of `sub_type`.
    enum Kind { DOOR = 0, DOORWAY = 1, FOLDING = 2, SLIDING = 3 };

    using Opening::Opening;

    void make_default() const override;

protected:
    void type_init() override;
    Drawer drawn_element() const override { return door_drawer(sub_type); }
    QRectF hit_rect() const override;
};
