/*
 * Draws the plate and its picture box once, then leaves the text to `set_label`, which centres it
 * again at each change.
 */
#include "Interface/symbols/Furniture_Item_Button.h"

#include "Data/Prefs.h"

Furniture_Item_Button::Furniture_Item_Button(QRect picture, const QString& text, int column, int row) : bm_(picture) {
    const Stroke edge{.width = 1, .color = Prefs::SHELF_FILL_COLOR - 0x222222};
    graphics.draw(Shapes::rect({0, 0, FULL_WIDTH, ICON_BOX.height()}), edge, Fill{Prefs::SHELF_FILL_COLOR});
    graphics.draw(Shapes::rect({{0, 0}, ICON_BOX}), edge, Fill{0x333388});
    add_child(bm_);
    add_child(label_);
    set_label(text);
    set_clip(QRectF(-1, -1, FULL_WIDTH + 2, ICON_BOX.height() + 2)); // a custom symbol's name may be any length
    // Columns are 332 apart, `FULL_WIDTH` and a gap of 10, while rows touch: column 2, row 1
    // stands at 674, 114.
    set_position({10.0 + 332 * column, 50.0 + 64 * row});
}

void Furniture_Item_Button::set_label(const QString& text) {
    label_.set_text(text);
    label_.set_position({ICON_BOX.width(), (ICON_BOX.height() - label_.height()) / 2});
}
