// What the glyphs of doors and windows share. Both run from x 0 to their width, with the wall's centre line at y 0.
#pragma once

#include "Data/glyphs/Pen.h"

/// The y of the wall's face on the side that the opening is flipped to.
inline double front_face(const Pen& pen) {
    return pen.style.wall_thickness * 0.5 * pen.style.is_flipped;
}

/// Leaves the pen at the element's line width.
inline void jambs(Pen& pen) {
    const double face = front_face(pen);
    const double trim = pen.dxf() ? 0.5 : 0; // whatever the flip, so that flipped jambs come out longer in DXF
    pen.set_stroke(pen.style.line_width);
    for (const double x : {0.0, pen.style.s_width})
        pen.line({x, -face + trim}, {x, face - trim});
}
