/*
 * Runs a glyph function on a pen that leads either to a canvas or into a DXF block. Both ways take
 * scale and flip from the same frame().
 */
#include "Data/glyphs/Drawer.h"

#include "Data/DXFEncoder.h"

namespace {
Pen::Frame frame(const Drawer& drawer, const Glyph_Style& style) {
    const double scale = drawer.follows == Drawer::Follows::nothing ? 1 : style.scale;
    // Only y carries the flip: scale 2 with flip -1 gives the factors (2, -2).
    const double flip = drawer.follows == Drawer::Follows::scale_and_flip ? style.is_flipped : 1;
    return {QSizeF(drawer.width, drawer.height), {scale, scale * flip}};
}
} // namespace

Lettering Drawer::paint(Graphics& canvas, const Glyph_Style& style) const {
    canvas.clear();
    Pen pen(canvas, style, frame(*this, style));
    glyph(pen);
    return pen.lettering;
}

QString Drawer::block_dxf(DXFEncoder& dxf, const Glyph_Style& style) const {
    dxf.set_scale(style.scale);
    const QString name = dxf.block();
    Pen pen(dxf, style, frame(*this, style));
    glyph(pen);
    dxf.end_block();
    return name;
}
