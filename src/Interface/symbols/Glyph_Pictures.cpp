/*
 * Paints glyphs into cells of the shared sprite sheet, through a function handed to `provide`, and
 * returns the cell for a button to show. Openings are drawn at one fixed scale and turned upright
 * in a piece of wall, whereas catalogue glyphs are scaled to fit their cell and centred in it.
 */
#include "Interface/symbols/Glyph_Pictures.h"

#include "Data/Text_Field.h"
#include "Platform/display/Sprite_Sheet.h"

#include <QPainter>

namespace {

/// The picture boxes are dark blue in either scheme.
Glyph_Style dark_style() {
    return {.line_color = 0xFFFFFF, .solid_color = 0xFFFFFF, .background_color = 0x333388, .dot_color = 0x666699};
}

// The runs must stand from the highest first code to the lowest, so that the first one not above
// `code` is its own, and `code` must be at least `TOILET`. Cells of a run are 128 apart: two codes
// past `BED_TWIN`, if still below `SECURITY_CAMERA`, gives x 256, y 928.
QRect catalogue_cell(int code) {
    using namespace Catalogue;
    struct Run {
        int first_code, x, y;
    };
    constexpr Run runs[] = {
        {DATA_OUTLET, 0, 1056},     {FAN_OUTLET, 1280, 992}, {CLOCK_OUTLET, 768, 992}, {SINGLE_OUTLET, 0, 992},
        {SECURITY_CAMERA, 0, 1120}, {BED_TWIN, 0, 928},      {REFRIGERATOR, 0, 864},   {TOILET, 0, 800}};
    const Run& run = *std::ranges::find_if(runs, [code](const Run& each) { return each.first_code <= code; });
    return {run.x + 128 * (code - run.first_code), run.y, 128, 64};
}

void paint_catalogue_glyph(QPainter& painter, const Drawer& drawer, QSizeF size) {
    Node glyph;
    Text_Field label(15, 0xFFFFFF), mark(23, 0xFFFFFF);
    const auto [caption, marker] = drawer.paint(glyph.graphics, dark_style());
    if (caption) {
        caption->show_in(label);
        glyph.add_child(label);
    }
    if (!marker.isEmpty()) {
        mark.set_text(marker);
        glyph.add_child(mark);
    }

    constexpr double margin = 5;
    const QRectF frame = glyph.bounds();
    const double largest = drawer.follows == Drawer::Follows::nothing ? 1.5 : 0.9;
    // A cell of 128 by 64 leaves 118 by 54 inside the margins. A frame of 60 by 60 gets 0.9 from
    // its height; one of 30 by 20 could grow 2.7 times but stops at `largest`.
    const double scale =
        std::min({largest, (size.width() - 2 * margin) / frame.width(), (size.height() - 2 * margin) / frame.height()});
    painter.translate(size.width() / 2, size.height() / 2);
    painter.scale(scale, scale);
    painter.translate(-frame.center());
    glyph.render(painter);
}

} // namespace

QRect Glyph_Pictures::opening(QRect cell, const Drawer& drawer, double width, double wall_x) {
    Sprite_Sheet::ui_bitmap->provide(cell, [=](QPainter& painter) {
        constexpr double reach = 85, thickness = 10, scale = 1.35;
        Glyph_Style style = dark_style();
        style.s_width = width;
        style.wall_thickness = thickness;
        Node wall, glyph;
        // With the gap, the two pieces span 170 about the middle of the opening: a width of 72
        // gives -49 to 0 and 72 to 121. Scaled, that is 229.5, within a cell 256 high.
        for (const double x : {width / 2 - reach, width})
            wall.graphics.draw(Shapes::rect({x, 0.5 - thickness / 2, reach - width / 2, thickness - 1}),
                               Stroke{.width = 1, .color = style.line_color}, Fill{style.dot_color});
        drawer.paint(glyph.graphics, style);
        wall.add_child(glyph);
        painter.translate(wall_x, cell.height() / 2.0);
        painter.rotate(-90);
        painter.scale(scale, scale);
        painter.translate(-width / 2, 0);
        wall.render(painter);
    });
    return cell;
}

QRect Glyph_Pictures::catalogue(Catalogue::Code code) {
    const QRect cell = catalogue_cell(code);
    Sprite_Sheet::ui_bitmap->provide(
        cell, [=](QPainter& painter) { paint_catalogue_glyph(painter, Catalogue::drawer(code), cell.size()); });
    return cell;
}
