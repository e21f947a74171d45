/*
 * Paints and exports a symbol through the drawer that its subclass picks. Screen and DXF block get
 * the same style, gathered afresh from the element's fields at each use, so the two agree. For DXF
 * the block is written first and the insert then refers to it by name.
 */
#include "Data/elements/Drawn_Symbol.h"

#include "Data/DXFEncoder.h"

void Drawn_Symbol::change_type(int new_type) {
    sub_type = new_type;
    draw();
}

Glyph_Style Drawn_Symbol::glyph_style() const {
    return {.line_color = line_color,
            .scale = scale,
            .is_flipped = is_flipped,
            .is_mirrored = is_mirrored,
            .s_width = s_width,
            .wall_thickness = static_cast<double>(wall_thickness),
            .line_width = static_cast<double>(line_width)};
}

void Drawn_Symbol::paint() {
    drawn_element().paint(drawing.graphics, glyph_style());
}

void Drawn_Symbol::draw_guides(Graphics& guides) const {
    constexpr double reach = Hit_Shape::GUIDE_REACH;
    // The guides cross at the glyph's origin, and one more upright guide marks its other end at
    // the full width.
    const double far_side = hit_rect().width();
    guides.stroke_cross({}, reach, guide_stroke());
    guides.stroke(Shapes::line({far_side, -reach}, {far_side, reach}), guide_stroke());
}

QJsonObject Drawn_Symbol::record() const {
    QJsonObject record = Symbol::record();
    record["sub_type"] = sub_type;
    record["is_flipped"] = is_flipped;
    record["is_mirrored"] = is_mirrored;
    record["sub_rotation"] = sub_rotation.rotation();
    record["angle"] = angle;
    return record;
}

void Drawn_Symbol::block_dxf(DXFEncoder& dxf) {
    // The name is kept for `paint_dxf`, so this has to run before it, and again after a change of
    // kind or style.
    block_name_ = drawn_element().block_dxf(dxf, glyph_style());
}

void Drawn_Symbol::paint_dxf(DXFEncoder& dxf) const {
    dxf.group(0, "INSERT").group(2, block_name_).handle().group(8, "0").point(10, s->position()).group(30, "0.0");
    // The block holds the glyph unturned by these two angles, so the insert carries their sum.
    dxf.group(50, rotation() + sub_rotation.rotation());
}
