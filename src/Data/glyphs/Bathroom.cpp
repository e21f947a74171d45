// The bathroom glyphs. Each has its back on y 0.
#include "Data/glyphs/Glyphs.h"

namespace {
// The top stays at y 8 and `rim_depth` shortens the height: on a 40 by 36 sink, 10 gives an
// ellipse 36 wide and 26 high, which ends at y 34.
void basin(Pen& pen, double rim_depth) {
    pen.ellipse({2, 8, pen.width() - 4, pen.height() - rim_depth});
    pen.rect({pen.width() / 2 - 1, 4, 2, 8}, pen.style.background_color); // tap
}
} // namespace

namespace Glyphs {
void Toilet(Pen& pen) {
    pen.round_rect({0, 0, 48, 12}, 4); // tank
    pen.ellipse({4, 16, 40, 48});      // bowl
    pen.ellipse({7, 19, 34, 42});      // seat
}

// The coordinates are fixed and suit the catalogue's 120 by 60, so another size would need a new
// glyph.
void Bathtub(Pen& pen) {
    pen.rect(pen.box());
    pen.line({8, 4}, {80, 4});
    pen.line({8, 56}, {80, 56});
    pen.line({4, 8}, {4, 52});
    pen.curve({8, 4}, {4, 4}, {4, 8});
    pen.curve({4, 52}, {4, 56}, {8, 56});
    pen.curve({80, 4}, {106, 4}, {106, 30});
    pen.curve({106, 30}, {106, 56}, {80, 56});
    pen.circle({12, 30}, 2); // drain
}

// Works from the pen's box alone, so one glyph serves all four shower sizes.
void Shower(Pen& pen) {
    const QRectF tray = pen.box().adjusted(2, 2, -2, -2);
    pen.rect(pen.box());
    pen.rect(tray);
    pen.line(tray.topLeft(), tray.bottomRight());
    pen.line(tray.bottomLeft(), tray.topRight());
    pen.circle(tray.center(), 2, pen.style.background_color); // drain
}

void Sink(Pen& pen) {
    pen.round_rect(pen.box(), 3);
    basin(pen, 10);
}

void Sink_Oval(Pen& pen) {
    pen.ellipse(pen.box());
    basin(pen, 12);
}

// Draws no outer rim, unlike the other two sinks.
void Sink_Sunk(Pen& pen) {
    basin(pen, 12);
}
} // namespace Glyphs
