/*
 * Holds an up skin and a down skin in one node and shows exactly one of them. Pointer events and
 * the `Shows_Down` setting both end in `show_skin`, which alone decides visibility, so a change to
 * either shows at once. Icons and backgrounds are set on both skins together.
 */
#include "Interface/buttons/Button.h"

Button::Button() {
    mouse_children = false;
    up_shape.add_child(up_bg);
    up_shape.add_child(up_bm);
    down_shape.add_child(down_bg);
    down_shape.add_child(down_bm);
    add_child(up_shape);
    add_child(down_shape);
    show_skin();

    events().enter.listen([this](Pointer_Event&) { set_pointer(Pointer::hovering); });
    events().press.listen([this](Pointer_Event&) { set_pointer(Pointer::pressing); });
    events().release.listen([this](Pointer_Event&) { set_pointer(Pointer::hovering); });
    events().leave.listen([this](Pointer_Event&) { set_pointer(Pointer::away); });
    // A button that replaces its own panel never hears the pointer leave.
    events().added_to_stage.listen([this] { set_pointer(Pointer::away); });
}

void Button::draw(QRect icon, Kind kind) {
    // The kind's number picks the tile: `LEFT` starts at 48 and `DOUBLE` covers 240 to 336. The
    // down tiles lie 288 further right, so `LEFT` when down starts at 336, just past the up tiles.
    constexpr int tile = 48, to_down_tile = 288;
    const QRect background(tile * kind, 0, kind == DOUBLE ? 2 * tile : tile, tile);
    set_background(background, background.translated(to_down_tile, 0));
    set_icon(icon);
    place_icon(QPointF(kind == DOUBLE ? 32 : 7, 8));
    set_shows_down(Shows_Down::pressed);
}

void Button::set_icon(QRect icon) {
    up_bm.set_cell(icon);
    down_bm.set_cell(icon);
}

void Button::set_is_down(bool down) {
    is_down_ = down;
    set_shows_down(down ? Shows_Down::always : Shows_Down::never);
}

void Button::set_shows_down(Shows_Down when) {
    shows_down_ = when;
    show_skin();
}

void Button::set_background(QRect up, QRect down) {
    up_bg.set_cell(up);
    down_bg.set_cell(down);
}

void Button::place_icon(QPointF position) {
    up_bm.set_position(position);
    down_bm.set_position(position);
}

void Button::set_pointer(Pointer pointer) {
    pointer_ = pointer;
    show_skin();
}

void Button::show_skin() {
    using enum Shows_Down;
    // A press does not count as hovering: under `hovered` the up skin returns while the button is
    // pressed. `away` also maps to `hovered` here, which is why the next test excludes it.
    const Shows_Down only_now = pointer_ == Pointer::pressing ? pressed : hovered;
    const bool down = shows_down_ == always ||
                      (pointer_ != Pointer::away && (shows_down_ == only_now || shows_down_ == hovered_or_pressed));
    up_shape.set_visible(!down);
    down_shape.set_visible(down);
}
