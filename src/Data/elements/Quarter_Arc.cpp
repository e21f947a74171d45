/*
 * Draws one curve through a control point that is worked out anew on each call, so the outline,
 * the hit shape and the DXF output keep the same bend.
 */
#include "Data/elements/Quarter_Arc.h"

#include "Data/DXFEncoder.h"
#include "Data/Utility.h"

#include <numbers>

void Quarter_Arc::type_init() {
    set_identity(Element_Type::QUARTER_ARC, numbered("Quarter_Arc_"));
}

// For a length of 100 it stands 50 off `c`, square to `angle_rad`.
QPointF Quarter_Arc::control_point() const {
    return c + Utility::direction(angle_rad - std::numbers::pi / 2) * length * 0.5;
}

void Quarter_Arc::paint() {
    graphics.clear();
    graphics.stroke(Shapes::curve(s->position(), control_point(), e->position()), stroke());
    paint_label();
}

void Quarter_Arc::redraw_hit_area() {
    set_hit_stroke(Shapes::curve(s->position(), control_point(), e->position()), 25);
}

void Quarter_Arc::draw_guides(Graphics& guides) const {
    guides.stroke_cross(s->position(), Hit_Shape::GUIDE_REACH, guide_stroke());
}

void Quarter_Arc::paint_dxf(DXFEncoder& dxf) const {
    write_dxf_curve(dxf, s->position(), control_point(), e->position(), "0.0");
    paint_dxf_label(dxf);
}
