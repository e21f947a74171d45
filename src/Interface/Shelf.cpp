/*
 * Each draw_shelf() takes out the former widgets and paints the background anew, after which the
 * caller puts in its own with add().
 */
#include "Interface/Shelf.h"

#include "Data/App.h"
#include "Data/Prefs.h"
#include "Interface/Pointer_Shield.h"

Shelf::Shelf() {
    shield_canvas_from(*this);
    app().root.add_child(*this);
}

void Shelf::draw_shelf(const QRectF& box, Placement placement, double corner_radius) {
    remove_children();
    graphics.clear();
    graphics.draw(Shapes::round_rect({{0, 0}, box.size()}, corner_radius),
                  Stroke{.color = Prefs::SHELF_FILL_COLOR - 0x222222}, Fill{Prefs::SHELF_FILL_COLOR});

    // On a screen 800 wide, a box of 600 leaves 200: x is 200 at the right and 100 in the centre.
    // A box of 1000 leaves 0 and is squeezed to 0.8.
    const double spare = std::max(0.0, prefs().SCREEN_WIDTH - box.width());
    set_position({placement == Placement::right ? spare : spare / 2, box.y()});
    set_scale(std::min(1.0, prefs().SCREEN_WIDTH / box.width()), 1);
}

void Shelf::add(Node& widget, QPointF position) {
    widget.set_position(position);
    add_child(widget);
}
