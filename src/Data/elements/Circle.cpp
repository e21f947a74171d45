/*
 * Draws, hit-tests and exports a circle whose radius is measured from its two end points at each
 * use, so moving either one needs no other update.
 */
#include "Data/elements/Circle.h"

#include "Data/DXFEncoder.h"
#include "Data/Utility.h"

void Circle::type_init() {
    set_identity(Element_Type::CIRCLE, numbered("Circle_"));
}

double Circle::rad() const {
    return Utility::distance(s->position(), e->position());
}

void Circle::paint() {
    graphics.clear();
    graphics.stroke(Shapes::circle(s->position(), rad()), stroke());
    paint_label();
}

void Circle::redraw_hit_area() {
    set_hit_stroke(Shapes::circle(s->position(), rad()), 25);
    // The centre lies away from the rim's stroke, so both end points get a small hit circle of
    // their own.
    for (const A_Point* point : {s, e})
        hit_area.graphics.stroke(Shapes::circle(point->position(), 5), {.color = 0xFFFFFF});
}

void Circle::draw_guides(Graphics& guides) const {
    guides.stroke_cross(s->position(), Hit_Shape::GUIDE_REACH, guide_stroke());
}

void Circle::paint_dxf(DXFEncoder& dxf) const {
    write_dxf_circle(dxf, s->position(), rad());
    paint_dxf_label(dxf);
}
