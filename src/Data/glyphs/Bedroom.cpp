// The bedroom glyphs. Heads and backs lie on y 0; knobs and doors face +y.
#include "Data/glyphs/Glyphs.h"

namespace {
/// A corner that stays as it is at every scale factor.
double unscaled(const Pen& pen, double corner) {
    return corner / pen.style.scale;
}

/// `fold` is the fraction of the length that the sheet's corner is turned down to.
void bed(Pen& pen, double fold) {
    pen.round_rect(pen.box(), unscaled(pen, 8));
    pen.path({pen.at(0, 0.2), pen.at(0.8, 0.2), pen.at(0.8, fold), pen.at(1, fold), pen.at(0.8, 0.2)});
}

void pillows(Pen& pen, std::initializer_list<double> lefts, double top, QSizeF size, double corner) {
    for (const double left : lefts)
        pen.round_rect({pen.at(left, top), size}, corner);
}

void cabinet(Pen& pen, std::initializer_list<double> knobs) {
    pen.rect(pen.box());
    for (const double left : knobs)
        pen.rect({pen.at(left, 1), QSizeF(2, 2)});
}
} // namespace

namespace Glyphs {
void Bed_Twin(Pen& pen) {
    bed(pen, 0.3);
    pillows(pen, {0.3}, 0.05, {30, 17}, 5);
}

void Bed_Double(Pen& pen) {
    bed(pen, 0.35);
    pillows(pen, {0.1, 0.6}, 0.05, {30, 17}, 5);
}

void Bed_Queen(Pen& pen) {
    bed(pen, 0.37);
    pillows(pen, {0.1, 0.65}, 0.05, {35, 17}, 5);
}

void Bed_King(Pen& pen) {
    bed(pen, 0.37);
    pillows(pen, {0.1, 0.6}, 0.025, {45, 24}, unscaled(pen, 6));
}

void Dresser(Pen& pen) {
    cabinet(pen, {});
}

void Nightstand_24(Pen& pen) {
    cabinet(pen, {0.48});
}

void Nightstand_32(Pen& pen) {
    cabinet(pen, {0.49});
}

void Wardrobe(Pen& pen) {
    cabinet(pen, {0.43, 0.55});
    pen.line(pen.at(0, 0.95), pen.at(1, 0.95));
    pen.line(pen.at(0.5, 0.95), pen.at(0.5, 1));
}
} // namespace Glyphs
