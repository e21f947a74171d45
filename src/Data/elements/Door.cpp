/*
 * Sets up a door from the preferences, saves its settings back as defaults, and gives its hit
 * rectangle.
 */
#include "Data/elements/Door.h"

void Door::type_init() {
    s_width = (prefs().default_door_width == 0 ? USUAL_WIDTH : prefs().default_door_width) * scale;
    sub_type = prefs().default_door_type;
    set_identity(Element_Type::DOOR, numbered("Door_"));
    settle_on_host();
}

void Door::make_default() const {
    // Defaults are kept free of scale: a default of 30 is 60 wide at scale 2 and is saved as 30
    // again.
    prefs().default_door_width = s_width / scale;
    prefs().default_door_type = sub_type;
}

QRectF Door::hit_rect() const {
    // A swinging door needs a square for its leaf, on the side given by the sign of `is_flipped`.
    const bool swings = sub_type != DOORWAY && sub_type != FOLDING && sub_type != SLIDING;
    return swings ? QRectF(0, 0, s_width, s_width * is_flipped) : band(1);
}
