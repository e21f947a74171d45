/*
 * Draws the outline on the wall's own node and the fill on a second node in a layer of the
 * document. The guides read the corners that `paint` stored last.
 */
#include "Data/elements/Wall.h"

#include "Data/DXFEncoder.h"
#include "Data/Drawing.h"

#include <numbers>

void Wall::type_init() {
    document.wall_fill_layer.add_child(fill_);
    set_up(Element_Type::WALL, "Wall_", prefs().WALL_THICKNESS);
}

// The fill is not a child of the wall, so it has to leave its layer separately.
void Wall::type_delete_element() {
    fill_.remove_from_parent();
}

void Wall::type_un_delete_element() {
    document.wall_fill_layer.add_child(fill_);
}

void Wall::paint() {
    // The corners stand diagonally off the end points, so that walls which meet square cover their corner.
    const auto corner = [this](const A_Point& end, int eighths) {
        return end.position() + Utility::direction(angle_rad + eighths * std::numbers::pi / 4) * corner_distance();
    };
    // At angle 0 the corners of `s` lie at -135 and 135 degrees, those of `e` at -45 and 45.
    s_a = corner(*s, -3);
    s_b = corner(*s, 3);
    e_a = corner(*e, -1);
    e_b = corner(*e, 1);
    const QPainterPath path = outline();
    graphics.clear();
    graphics.stroke(path, stroke(Joints::miter));
    fill_.graphics.clear();
    fill_.graphics.fill(path, {prefs().WALL_FILL_COLOR});
    paint_label();
}

void Wall::draw_guides(Graphics& guides) const {
    Line::draw_guides(guides);
    draw_guide_along(guides, {s_a, e_a});
    draw_guide_along(guides, {s_b, e_b});
}

void Wall::paint_dxf(DXFEncoder& dxf) const {
    for (const QLineF& side : sides())
        dxf.line(side.p1(), side.p2());
    paint_dxf_label(dxf);
}
