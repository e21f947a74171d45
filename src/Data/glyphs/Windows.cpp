// The glyphs of the six kinds of window. The sill lies on the front face; "out" sashes swing to that side.
#include "Data/DXFEncoder.h"
#include "Data/glyphs/Drawer.h"
#include "Data/glyphs/Opening.h"
#include "Platform/Numbers.h"

#include <numbers>

namespace {
using std::cos, std::sin;

// 36 degrees, the angle at which the sashes stand open.
constexpr double window_swing_amount = std::numbers::pi / 5;
constexpr double swing_degrees = window_swing_amount * 180 / std::numbers::pi;

/// Jambs, glass, back face and sill. Leaves the pen at `stroke_width`.
void frame(Pen& pen, double stroke_width) {
    const double length = pen.style.s_width, face = front_face(pen);
    // The sill is 5 deep per unit of scale and lies beyond the front face: wall 10, scale 1 and
    // flip -1 put the face at y -5 and the sill's edge at -10.
    const double sill = 5.0 * pen.style.scale, sill_edge = face + sill * pen.style.is_flipped;
    // jambs() leaves the pen at the element's line width, so the glyph's own stroke has to be set
    // after it.
    jambs(pen);
    pen.blank({0, -face, length, sill_edge}); // reaches as far past the centre line as the sill is deep
    pen.set_stroke(stroke_width);
    pen.line({0, 0}, {length, 0});
    pen.line({0, -face}, {length, -face});
    // The sill sticks out past each jamb by as much as it is deep, and stays open where it meets
    // the wall.
    pen.path({{-sill, face}, {-sill, sill_edge}, {length + sill, sill_edge}, {length + sill, face}});
}

/// Screen only: a sash and the faint curve that its tip sweeps.
void sash(Pen& pen, QPointF hinge, QPointF tip, QPointF control, QPointF shut) {
    // Leaves the pen faint, so a line drawn after a sash needs its own stroke.
    pen.set_stroke(1);
    pen.line(hinge, tip);
    pen.set_faint_stroke(0);
    pen.curve(tip, control, shut);
}

/// DXF only: the sweep of a sash that opens toward the y of sign `side`.
void sweep(DXFEncoder& dxf, QPointF hinge, bool at_far_end, int side, double radius, double degrees) {
    // Angles run from +x toward +y, and one end of each arc is the shut sash, along the wall: 0
    // from the near hinge, 180 from the far one. At 36 degrees and side 1 that gives 0 to 36 and
    // 144 to 180; at side -1, 324 to 0 and 180 to 216.
    if (at_far_end)
        side > 0 ? dxf.arc(hinge, radius, 180 - degrees, 180) : dxf.arc(hinge, radius, 180, 180 + degrees);
    else
        side > 0 ? dxf.arc(hinge, radius, 0, degrees) : dxf.arc(hinge, radius, 360 - degrees, 0);
}

/// An x measured from a single sash's hinge, cut to a whole number.
double from_hinge(const Pen& pen, double x) {
    return cut(pen.style.is_mirrored ? pen.style.s_width - x : x);
}

// Two sashes, each half the opening long, hinged at the jambs. `side` is the sign of the y they
// open to, and also picks the face that the hinges sit on; the sill from frame() keeps to the
// front face regardless. With length 100, wall 10 and side 1, the near tip is at about (40.5,
// 34.4).
void double_swing(Pen& pen, int side) {
    const double length = pen.style.s_width, face = pen.style.wall_thickness * 0.5 * side;
    const double reach = cos(window_swing_amount) * length * 0.5;
    const double tip_y = sin(window_swing_amount) * length * 0.5 * side + face;
    const QPointF near_hinge(0, face), near_tip(reach, tip_y), far_hinge(length, face), far_tip(length - reach, tip_y);
    frame(pen, 1);
    if (DXFEncoder* dxf = pen.dxf()) {
        dxf->line(near_hinge, near_tip);
        dxf->line(far_hinge, far_tip);
        sweep(*dxf, near_hinge, false, side, length * 0.5, swing_degrees);
        return sweep(*dxf, far_hinge, true, side, length * 0.5, swing_degrees);
    }
    // Puts each control point almost above the middle, where the shut sashes meet: for length 100
    // the near one is at about (49.6, 25.5) and the far one at (50.4, 25.5).
    const double control_x = cos(window_swing_amount / 4) * length * 0.51;
    const double control_y = sin(0.85 * window_swing_amount) * length * 0.5 * side;
    sash(pen, near_hinge, near_tip, {length - control_x, control_y}, {length * 0.5, face});
    sash(pen, far_hinge, far_tip, {control_x, control_y}, {length * 0.5, face});
}

void Fixed(Pen& pen) {
    const double length = pen.style.s_width, half = pen.style.wall_thickness * 0.5;
    // Covers the wall between its faces. There is no sill here, so frame() is not used.
    pen.blank({0, -half, length, 2 * half});
    jambs(pen);
    pen.set_stroke(0);
    pen.line({0, 0}, {length, 0});
    pen.set_faint_stroke(0);
    // The two faces, drawn again faintly across the opening that was blanked.
    pen.line({0, -half}, {length, -half});
    pen.line({0, half}, {length, half});
}

void Double_Hung(Pen& pen) {
    // Nothing moves out of the wall, so the frame is the whole glyph, with hairlines.
    frame(pen, 0);
}

void Single_Swing_Out(Pen& pen) {
    const double length = pen.style.s_width, face = front_face(pen), a = window_swing_amount;
    const int flip = pen.style.is_flipped, mirrored = pen.style.is_mirrored;
    // `mirrored` is 0 or 1, which puts the hinge at x 0 or at the far jamb.
    const QPointF hinge(length * mirrored, face);
    frame(pen, 1);
    if (DXFEncoder* dxf = pen.dxf()) { // a longer sash, on a narrower sweep
        dxf->line(hinge, QPointF(from_hinge(pen, cut(cos(a) * length * 1.06)), cut(sin(a) * length * 1.06 * flip)));
        // 0.9 of the swing is 32.4 degrees; the radius stays the plain length although the sash is
        // 1.06 of it.
        return sweep(*dxf, hinge, mirrored, flip, length, a * 0.9 * 180 / std::numbers::pi);
    }
    const QPointF tip(from_hinge(pen, cos(a) * length), cut(sin(a) * length * flip - face));
    // The jamb opposite the hinge: `length`, or 0 when mirrored.
    const double shut_x = from_hinge(pen, length);
    sash(pen, hinge, tip, QPointF(shut_x, cut(sin(a / 2) * length * flip - face)), {shut_x, face});
}

void Single_Swing_In(Pen& pen) {
    const double length = pen.style.s_width, face = front_face(pen), a = window_swing_amount;
    const int flip = pen.style.is_flipped, mirrored = pen.style.is_mirrored;
    const QPointF hinge(length * mirrored, -face);
    // The negative angle opens the sash away from the front face. With length 100, wall 10 and
    // flip 1, it ends near y -63.8 before the cut. Screen and DXF share this tip.
    const QPointF tip(from_hinge(pen, cos(a) * length), cut(sin(-a) * length * flip - face));
    frame(pen, 1);
    if (DXFEncoder* dxf = pen.dxf()) {
        dxf->line(hinge, tip);
        // -flip, to sweep on the same side as the tip.
        return sweep(*dxf, hinge, mirrored, -flip, length, swing_degrees);
    }
    const QPointF control(mirrored ? 0 : cut(cos(a / 4) * length),
                          cut(sin(-a / 2) * (length + pen.style.wall_thickness * 0.5) * flip));
    // The curve ends on the back face at the jamb opposite the hinge.
    sash(pen, hinge, tip, control, {length - hinge.x(), -face});
}

void Double_Swing_Out(Pen& pen) {
    double_swing(pen, pen.style.is_flipped);
}

void Double_Swing_In(Pen& pen) {
    double_swing(pen, -pen.style.is_flipped);
}
} // namespace

Drawer window_drawer(int kind) {
    // The position is the kind's code, so a new window goes at the end. Double_Swing_Out stands
    // before Single_Swing_In, unlike the order of the functions above.
    constexpr Glyph by_code[] = {Fixed,           Double_Hung,    Single_Swing_Out, Double_Swing_Out,
                                 Single_Swing_In, Double_Swing_In};
    // Width, height and `follows` keep their defaults, so the frame's factor is 1 and the glyph
    // takes its measures from the style.
    return {kind >= 0 && kind < std::ssize(by_code) ? by_code[kind] : Fixed};
}
