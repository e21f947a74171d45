// The kitchen glyphs. Each has its back on y 0.
#include "Data/glyphs/Glyphs.h"

namespace {
/// Centred on the body at scale factor 1 only: the screen scales the text's own extents too, and DXF scales nothing.
void letters(Pen& pen, const QString& text) {
    const QPointF centre = pen.at(0.5, 0.5 * pen.style.is_flipped);
    pen.letters(text, centre * pen.style.scale, QPointF(0.5, 0.5) * pen.style.scale, centre);
}

void body_with_controls(Pen& pen) {
    pen.rect(pen.box());
    pen.rect({0, 0, pen.width(), 5});
}

void burners(Pen& pen, double inset) {
    pen.circle({inset, 15}, 7);
    pen.circle({pen.width() - inset, 13}, 5);
    pen.circle({pen.width() - inset, 33}, 7);
    pen.circle({inset, 35}, 5);
}

void sink(Pen& pen, std::initializer_list<QRectF> basins) {
    pen.rect(pen.box());
    for (const QRectF& basin : basins)
        pen.round_rect(basin, 5);
    pen.rect({29, 4, 2, 14}, pen.style.background_color); // tap
}
} // namespace

namespace Glyphs {
void Refrigerator(Pen& pen) {
    pen.rect(pen.box());
    pen.rect({0, 58, 72, 5}); // door
    pen.rect({4, 63, 3, 5});  // handle
}

void Range_36_24(Pen& pen) {
    body_with_controls(pen);
    burners(pen, 15);
}

void Range_60_24(Pen& pen) {
    body_with_controls(pen);
    pen.rect({5, 8, 20, 36});
    pen.rect({95, 8, 20, 36});
    burners(pen, 45);
}

void Dishwasher(Pen& pen) {
    pen.rect(pen.box());
    letters(pen, "DW");
}

void Washer(Pen& pen) {
    body_with_controls(pen);
    pen.round_rect({5, 10, 44, 39}, 5); // drum
    letters(pen, "W");
}

void Dryer(Pen& pen) {
    body_with_controls(pen);
    letters(pen, "D");
}

void Sink_30_22(Pen& pen) {
    sink(pen, {{3, 8, 54, 33}});
}

void Double_Sink_30_22(Pen& pen) {
    sink(pen, {{3, 8, 24.5, 33}, {33, 8, 24.5, 33}});
}
} // namespace Glyphs
