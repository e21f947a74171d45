// The glyphs of the four kinds of door.
#include "Data/DXFEncoder.h"
#include "Data/glyphs/Drawer.h"
#include "Data/glyphs/Opening.h"

namespace {
/// Hides the wall's fill and both its faces between the jambs.
void gap(Pen& pen) {
    const double thickness = pen.style.wall_thickness;
    // One unit past each face, so that the faces' own lines go too: a wall 10 thick is blanked
    // from y -6 to 6.
    pen.blank({0, -thickness / 2 - 1, pen.style.s_width, thickness + 2});
}

// The leaf stands open at a right angle and is as long as the opening. Unmirrored it hangs at x
// s_width and shuts toward x 0; mirrored, the two ends change places.
void Standard_Door(Pen& pen) {
    const Glyph_Style& door = pen.style;
    const double free_x = door.s_width * door.is_mirrored;
    const QPointF hinge(door.s_width - free_x, front_face(pen));
    const QPointF tip(hinge.x(), hinge.y() + door.s_width * door.is_flipped);
    jambs(pen);
    pen.line(hinge, tip);
    if (DXFEncoder* dxf = pen.dxf()) {
        // The quarter between the open leaf and the shut one. Unmirrored with flip 1, the leaf
        // points to +y (90) and the other jamb lies toward -x (180), so the arc starts at 90.
        const int start = door.is_flipped > 0 ? (door.is_mirrored ? 0 : 90) : (door.is_mirrored ? 270 : 180);
        return dxf->arc(hinge, door.s_width, start, start + 90);
    }
    pen.set_faint_stroke(1);
    pen.curve(tip, {free_x, tip.y()}, {free_x, hinge.y()});
    gap(pen);
}

void Doorway(Pen& pen) {
    jambs(pen);
    gap(pen);
}

void Folding(Pen& pen) {
    const double width = pen.style.s_width, face = front_face(pen);
    // Measured from the centre line, not from the face. With width 100, wall 10 and flip 1, the
    // panels start at y 5 and fold out to y 10 on the screen, or 22 in DXF.
    const double fold = (pen.dxf() ? 0.22 * width : pen.style.wall_thickness) * pen.style.is_flipped;
    Doorway(pen);
    pen.path({{0, face}, {0.22 * width, fold}, {0.44 * width, face}});
    pen.path({{width, face}, {0.78 * width, fold}, {0.54 * width, face}});
}

void Sliding(Pen& pen) {
    const double width = pen.style.s_width;
    const double track = (pen.dxf() ? 0.25 : 0.33) * pen.style.wall_thickness * pen.style.is_flipped;
    Doorway(pen);
    pen.line({0, track}, {0.66 * width, track});
    pen.line({width, -track}, {0.33 * width, -track});
}
} // namespace

Drawer door_drawer(int kind) {
    constexpr Glyph by_code[] = {Standard_Door, Doorway, Folding, Sliding};
    return {kind >= 0 && kind < std::ssize(by_code) ? by_code[kind] : Doorway};
}
