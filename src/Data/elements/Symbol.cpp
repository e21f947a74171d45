/*
 * Keeps a symbol as a start point, an angle and a span, and derives the rest from them. `place`
 * sets the node on `s`, turns it, puts `e` one span away, then paints and redraws the hit shape.
 * Turns, flips and mirrors reach it through `draw`, point moves through `on_point_move`.
 */
#include "Data/elements/Symbol.h"

#include "Data/Drawing.h"

Symbol::Symbol(Drawing& owner) : Line(owner) {
    drawing.mouse_enabled = false;
    drawing.add_child(hit_area);
    sub_rotation.add_child(drawing);
    add_child(sub_rotation);
}

void Symbol::init(QPoint start, QPoint end) {
    angle = start == end ? 0 : Utility::calc_angle(end, start);
    s_width = Utility::distance(start, end) * document.SCALE;
    wall_thickness = prefs().WALL_THICKNESS * document.SCALE;
    line_width = Prefs::LINE_WIDTH + 2;
    enter_drawing(document.symbol_layer, start, end);
    for (A_Point* point : {s, e}) {
        point->remove_handle();
        point->can_snap = point->can_hard_merge = false;
    }
    e->can_merge = false;
    set_visible(false);
    // Runs before `draw`, since a kind may replace the span or the angle here, as a window does
    // with both.
    type_init();
    draw();
    select();
}

// Without element snapping, or when the soft merge fails, the angle stays as `init` set it.
void Symbol::settle_on_host() {
    if (!prefs().ELEMENT_SNAPPING || !s->merge.soft_merge_point_to_closest_line())
        return;
    s->merge.complete_merge();
    angle = s->snapped_to_element->angle;
}

void Symbol::draw() {
    if (s->position() != e->position())
        place();
}

void Symbol::on_point_move(A_Point&) {
    is_placed() ? place() : draw();
}

void Symbol::place() {
    set_visible(true);
    angle_rad = Utility::to_radian(angle);
    set_position(s->position());
    set_rotation(angle);
    // With `s` at (100, 50), an angle of 0 and a span of 60, `e` lands on (160, 50). `c` has to
    // follow this step, and is then (130, 50).
    e->set_position(s->position() + Utility::direction(angle_rad) * s_width);
    c = (s->position() + e->position()) * 0.5;
    paint();
    redraw_hit_area();
    hit_area.redraw_guide();
    m_points.redraw_m_points(); // what rides on it goes with it, as on any element
    announce_adjusted();
}

void Symbol::set_hit_rect(const QRectF& box) {
    hit_area.graphics.clear();
    hit_area.graphics.fill(Shapes::rect(box.normalized()), {Hit_Shape::COLOR});
}

void Symbol::move_line(QPointF position) {
    s->move_to(position);
}

void Symbol::adjust_angle(double degrees, bool, bool absolute) {
    sub_rotation.set_rotation(absolute ? degrees : sub_rotation.rotation() + degrees);
    draw();
}

void Symbol::flip() {
    // The sign change toggles only between 1 and -1; a 0 would stay 0.
    is_flipped = -is_flipped;
    draw();
}

void Symbol::mirror() {
    is_mirrored = !is_mirrored;
    draw();
}

namespace {
constexpr double MARKER_CORNER = 4;
} // namespace

void Symbol::paint_marker(const QRectF& marker) {
    drawing.graphics.clear();
    drawing.graphics.draw(Shapes::round_rect(marker, MARKER_CORNER), Stroke{.width = 1, .color = line_color},
                          Fill{0xCCCCCC});
}

void Symbol::redraw_marker_hit_area(const QRectF& marker) {
    hit_area.graphics.clear();
    hit_area.graphics.fill(Shapes::round_rect(marker, MARKER_CORNER), {Hit_Shape::COLOR});
}
