// The electrical glyphs, all built on one box of 24 by 24 whatever the scale factor.
#include "Data/DXFEncoder.h"
#include "Data/glyphs/Glyphs.h"

namespace {
constexpr QPointF centre(12, 12);
constexpr double left_prong = 0.33 * 24, right_prong = 0.66 * 24;
// 2.88 and 21.12, close to where the ring's outline passes the prongs at x 7.92 and 15.84.
constexpr double prong_top = 0.12 * 24, prong_bottom = 24 - prong_top; // where they meet the ring
constexpr double stem_end = 34;

/// DXF has no fill to hide a stem behind, so some stems start at the ring's lower edge there.
enum class Stem { whole, cut_in_dxf };

// With radius 10 the ring runs from 2 to 22 on both axes; the ends of stems, bars and rays below
// rely on these numbers.
void ring(Pen& pen, std::optional<Color> fill = {}) {
    pen.circle(centre, 10, fill);
}

void stem(Pen& pen, Stem form = Stem::whole) {
    pen.line({12, form == Stem::cut_in_dxf && pen.dxf() ? 22.0 : 2.0}, {12, stem_end});
}

void prongs(Pen& pen, Stem form = Stem::whole) {
    // The cut form starts at 21, a hair inside the ring's crossing at 21.12, so that no gap shows
    // between ring and prong.
    for (const double x : {left_prong, right_prong})
        pen.line({x, form == Stem::cut_in_dxf && pen.dxf() ? 21 : prong_top}, {x, stem_end});
}

void bar(Pen& pen) {
    pen.line({2, 12}, {22, 12});
}

/// The part of the ring left of the prongs; DXF leaves it out.
void split_segment(Pen& pen) {
    // The control point lies far outside the ring because a quadratic curve only goes halfway to
    // it: the middle comes to x 0.5 * 7.92 - 0.5 * 3.8 = 2.06, next to the ring's left edge at 2.
    QPainterPath segment = Shapes::curve({left_prong, prong_bottom}, {-3.8, 12}, {left_prong, prong_top});
    segment.closeSubpath();
    pen.solid(segment);
}

// The first point is repeated at the end because Pen::path does not close an outline by itself.
void triangle(Pen& pen, double top, double base, Color fill) {
    pen.path({{12, top}, {3, base}, {21, base}, {12, top}}, fill);
}

void upper_triangle(Pen& pen) {
    // The tip touches the top of the ring at y 2, and the base corners at y 16.8 lie 10.2 from the
    // centre, just outside it.
    triangle(pen, 2, 0.7 * 24, pen.style.background_color);
}

void lower_triangle(Pen& pen, Color fill) {
    triangle(pen, 4, 0.8 * 24, fill);
}

// `anchor` is in label coordinates that the frame does not scale, and the size of 11 reaches the
// screen's caption only.
void letters(Pen& pen, const QString& text, QPointF anchor, QPointF lead, QPointF dxf_centre) {
    pen.letters(text, anchor, lead, dxf_centre, 11);
}

void letters_at_right(Pen& pen, const QString& text, double dxf_x) {
    // The text starts at the right edge of the box, with 0.6 of its height above the middle line.
    letters(pen, text, {24, 12}, {0, 0.6}, {dxf_x, 12});
}

void centred_letter(Pen& pen, const QString& letter) {
    letters(pen, letter, centre, {0.6, 0.6}, centre);
}

// The stem must come before the ring: on the screen the ring's fill covers the part of the stem
// inside it. In DXF the stem begins at y 22 instead, so the letter stays clear in both.
void lettered_outlet(Pen& pen, const QString& letter) {
    stem(pen, Stem::cut_in_dxf);
    ring(pen, pen.style.background_color);
    centred_letter(pen, letter);
}

// The "S" travels as the marker and the number as the caption, so neither replaces the other on
// the screen. The number ends at x 24 and is centred on y 24, the box's lower right corner.
void numbered_switch(Pen& pen, const QString& number) {
    Glyphs::Switch_Single_Pole(pen);
    letters(pen, number, {24, 24}, {1, 0.5}, centre);
}
} // namespace

namespace Glyphs {
void Single_Outlet(Pen& pen) {
    ring(pen);
    stem(pen);
}

void Duplex_Outlet(Pen& pen) {
    ring(pen);
    prongs(pen);
}

void Triplex_Outlet(Pen& pen) {
    Single_Outlet(pen);
    prongs(pen);
    bar(pen);
}

void Splitwired_Duplex_Outlet(Pen& pen) {
    Duplex_Outlet(pen);
    split_segment(pen);
}

void Splitwired_Triplex_Outlet(Pen& pen) {
    Duplex_Outlet(pen);
    bar(pen);
    split_segment(pen);
}

void Ground_Fault_Outlet(Pen& pen) {
    Duplex_Outlet(pen);
    letters_at_right(pen, "GFI", 34);
}

void Special_Purpose_Single_Outlet(Pen& pen) {
    ring(pen);
    stem(pen, Stem::cut_in_dxf);
    // Drawn last so that its fill covers the stem from y 2 to 16.8. Below the base the screen
    // still shows the stem inside the ring, while DXF has it from 22 on.
    upper_triangle(pen);
}

void Special_Purpose_Duplex_Outlet(Pen& pen) {
    ring(pen);
    prongs(pen, Stem::cut_in_dxf);
    upper_triangle(pen);
}

void Range_Outlet(Pen& pen) {
    ring(pen);
    stem(pen, Stem::cut_in_dxf);
    prongs(pen, Stem::cut_in_dxf);
    letters_at_right(pen, "R", 29);
}

void Clock_Outlet(Pen& pen) {
    lettered_outlet(pen, "C");
}

void Fan_Outlet(Pen& pen) {
    lettered_outlet(pen, "F");
}

void Junction_Box(Pen& pen) {
    lettered_outlet(pen, "J");
}

void Floor_Outlet_Single(Pen& pen) {
    ring(pen);
    // Ends at the ring, unlike stem(), because the box around this outlet stands for the floor
    // mounting.
    pen.line({12, 2}, {12, 22});
    pen.rect(pen.box());
}

void Floor_Outlet_Duplex(Pen& pen) {
    ring(pen);
    for (const double x : {left_prong, right_prong})
        pen.line({x, prong_top}, {x, prong_bottom});
    pen.rect(pen.box());
}

void Floor_Outlet_Special_Purpose(Pen& pen) {
    pen.rect(pen.box());
    lower_triangle(pen, pen.style.background_color);
}

void Push_Button(Pen& pen) {
    pen.rect(pen.box());
    pen.circle(centre, 5, pen.style.solid_color);
}

void Data_Outlet(Pen& pen) {
    pen.line({2, 4}, {22, 4});
    lower_triangle(pen, pen.style.solid_color);
}

void Thermostat(Pen& pen) {
    ring(pen);
    centred_letter(pen, "T");
}

void Switch_Single_Pole(Pen& pen) {
    if (DXFEncoder* dxf = pen.dxf())
        return dxf->text("S", {0, 12}, 10);
    // Stays in force after the return: a glyph that builds on this one and draws more lines must
    // set a stroke first, or they are invisible too.
    pen.set_stroke(0, 0);
    pen.rect(pen.box()); // unseen, but it gives the glyph its bounds
    pen.lettering.marker = "S";
}

void Switch_Double_Pole(Pen& pen) {
    numbered_switch(pen, "2");
}

void Switch_Triple_Pole(Pen& pen) {
    numbered_switch(pen, "3");
}

void Switch_Quad_Pole(Pen& pen) {
    numbered_switch(pen, "4");
}

void Switch_Dimmer(Pen& pen) {
    Switch_Single_Pole(pen);
    letters(pen, "DM", {17, 24}, {0, 0.5}, centre);
}

// Four rays of 6 units from the ring outward. They end at -4 and 28, so the glyph reaches 4 units
// beyond its box on each side.
void Light_Fixture(Pen& pen) {
    ring(pen);
    pen.line({12, 22}, {12, 28});
    pen.line({12, 2}, {12, -4});
    pen.line({22, 12}, {28, 12});
    pen.line({-4, 12}, {2, 12});
}
} // namespace Glyphs
