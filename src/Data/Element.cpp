/*
 * Keeps a drawing to one selection, held in `document.current_element`, and shows guide lines over
 * an element's unseen hit shape. The guide node exists only from `show_guide` to `hide_guide`;
 * outside that span `redraw_guide` does nothing.
 */
#include "Data/Element.h"

#include "Data/Open_Drawings.h"

Hit_Shape::Hit_Shape(const Element& owner) : owner_(owner) {
    set_alpha(0);
}

void Hit_Shape::show_guide() {
    if (!guide_shape_) {
        guide_shape_ = std::make_unique<Node>();
        guide_shape_->mouse_enabled = false;
        add_child(*guide_shape_);
    }
    redraw_guide();
    set_alpha(0.5);
}

void Hit_Shape::hide_guide() {
    guide_shape_.reset();
    set_alpha(0);
}

void Hit_Shape::redraw_guide() {
    if (!guide_shape_)
        return;
    guide_shape_->graphics.clear();
    owner_.draw_guides(guide_shape_->graphics);
}

Element::Element(Drawing& drawing) : document(drawing) {
    mouse_enabled = false; // only the hit area takes the pointer
    add_child(hit_area);
}

void Element::take_selection() {
    // The holder is deselected while still current, because `drop_selection` emits `de_selected`
    // only for the current element.
    if (document.current_element)
        document.current_element->de_select();
    document.current_element = this;
    is_selected = true;
}

void Element::drop_selection() {
    is_selected = false;
    if (document.current_element != this)
        return;
    // Cleared before the signal, so that listeners find no selection.
    document.current_element = nullptr;
    open_drawings().de_selected.emit(*this);
}

Stroke Element::guide_stroke() {
    return {.width = 1, .color = prefs().GUIDE_COLOR};
}
