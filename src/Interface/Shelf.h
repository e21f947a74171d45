// The one panel area. The toolbar and every palette, property panel and screen draw themselves into it, so showing
// one replaces whichever was there.
#pragma once

#include "Platform/Handle.h"
#include "Platform/display/Node.h"

class Shelf : public Node {
public:
    static inline Shelf* shelf = nullptr;

    enum class Placement { centre, right };

    Shelf();

    /// Empties the area and paints it at the size and the y of `box`, squeezed to the screen's width if need be.
    /// The caller then adds its widgets.
    void draw_shelf(const QRectF& box, Placement placement = Placement::centre, double corner_radius = 0);
    /// Adds a widget at its place.
    void add(Node& widget, QPointF position);
    /// While off, presses fall through the area and its widgets.
    void take_input(bool on) { mouse_enabled = mouse_children = on; }

    /// A panel is finished with, and the toolbar should take its place, in select mode.
    Signal<> toolbar_wanted;

private:
    Handle<Shelf> handle_{shelf, this};
};
