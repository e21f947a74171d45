// How a `Line` shows: its stroke, arrows, label and hit shape on the screen, and its DXF text.
#include "Data/DXFEncoder.h"
#include "Data/Drawing.h"
#include "Data/elements/Line.h"
#include "Platform/Numbers.h"

Stroke Line::stroke(Joints joints) const {
    return {.width = static_cast<double>(line_width), .color = line_color, .caps = Caps::none, .joints = joints};
}

void Line::paint() {
    paint_segment(stroke());
}

// Clearing comes first because paint_arrows only adds to the same graphics; without it, old arrows
// would stay under the new ones.
void Line::paint_segment(const Stroke& style) {
    graphics.clear();
    graphics.stroke(Shapes::line(s->position(), e->position()), style);
    paint_arrows();
    paint_label();
}

void Line::paint_arrows() {
    // The triangle is scaled, then turned, then moved. Its tip is the origin, so it stays on the
    // end point at every size. A line width of 1 gives a scale of 1.3 and an arrow 15.6 long.
    const auto paint_arrow = [this](QPointF tip, double degrees) {
        const auto placed =
            QTransform().translate(tip.x(), tip.y()).rotate(degrees).scale(arrow_scale(), arrow_scale());
        graphics.fill(placed.map(Shapes::polygon({{0, 0}, {-12, -3}, {-12, 3}})), {line_color});
    };
    if (has_s_arrow)
        paint_arrow(s->position(), angle + 180);
    if (has_e_arrow)
        paint_arrow(e->position(), angle);
}

void Line::redraw_hit_area() {
    // The ends are left to the handles of the end points.
    const QPointF inset = (e->position() - s->position()) * 0.17;
    // A line from 0 to 100 takes the pointer from 17 to 83. With thickness 1 and scale 1 the
    // stroke is 30.5 wide.
    set_hit_stroke(Shapes::line(s->position() + inset, e->position() - inset), 30 + wall_thickness * (scale * 0.5));
}

void Line::set_hit_stroke(QPainterPath path, double width, double alpha) {
    hit_area.graphics.clear();
    hit_area.graphics.stroke(std::move(path), {.width = width, .color = Hit_Shape::COLOR, .alpha = alpha});
}

void Line::draw_guides(Graphics& guides) const {
    draw_guide_along(guides, {s->position(), e->position()});
}

void Line::draw_guide_along(Graphics& guides, QLineF segment) {
    guides.stroke(Shapes::line(segment.pointAt(-10), segment.pointAt(11)), guide_stroke());
}

void Line::paint_label() {
    if (label_status == Label_Status::LABEL_OFF) {
        length_label_.reset();
        return;
    }
    if (!length_label_) {
        // The callback destroys the label it was given to, so its caller must not touch the label
        // afterwards. The next paint then makes a new one, unless the status is off.
        length_label_ = std::make_unique<Length_Label>([this] { length_label_.reset(); });
        add_child(*length_label_);
    }
    // The angle that measure sets is rounded, so this exact comparison also catches lines slightly
    // off 180. Turned that far, the text would stand on its head.
    const bool upright = angle == 180;
    Text_Field& text = length_label_->text;
    text.set_color(prefs().LINE_COLOR);
    text.set_text(label_text());
    text.set_position({0, label_top(Length_Label::height(), upright)});
    length_label_->set_position(c);
    length_label_->set_rotation(upright ? 0 : angle);
    length_label_->show(label_status);
}

double Line::label_top(double height, bool upright) const {
    // A height of 20 gives -25, so the text ends 5 above the line. The upright label gets 5 and
    // lies below, on the side where a label turned by 180 would be.
    return upright ? height - 15 : -(height + 5);
}

QString Line::label_text() const {
    return Utility::length_to_units(label_length(), scale, document.measure());
}

void Line::length_label_off() {
    if (label_status != Label_Status::LABEL_ON)
        length_label_.reset();
}

void Line::arrowhead_block(DXFEncoder& dxf) {
    // The triangle that paint_arrow fills, here as three lines. write_dxf_arrows inserts it by
    // this block name and scales it there, so the tip must stay at the origin and the sizes
    // unscaled.
    constexpr std::array<std::array<const char*, 4>, 3> sides{
        {{"-12.0", "3.0", "0.0", "0.0"}, {"-12.0", "-3.0", "0.0", "0.0"}, {"-12.0", "-3.0", "-12.0", "3.0"}}};
    dxf.group(0, "BLOCK").group(8, "0").group(2, "ARROWHEAD").group(3, "ARROWHEAD").group(70, "0");
    dxf.group(10, "0.0").group(20, "0.0").group(30, "0.0");
    for (const auto& [x1, y1, x2, y2] : sides)
        dxf.group(0, "LINE").handle().group(8, "0").group(10, x1).group(20, y1).group(11, x2).group(21, y2);
    dxf.end_block();
}

void Line::paint_dxf(DXFEncoder& dxf) const {
    write_dxf_segment(dxf, s->position(), e->position());
    write_dxf_arrows(dxf);
    paint_dxf_label(dxf);
}

void Line::write_dxf_arrows(DXFEncoder& dxf) const {
    const auto write_arrow = [&](QPointF tip, double degrees) {
        dxf.group(0, "INSERT").group(2, "ARROWHEAD").handle().group(8, "0").point(10, tip);
        dxf.group(41, arrow_scale()).group(42, arrow_scale()).group(43, "1.0").group(50, degrees);
    };
    if (has_s_arrow)
        write_arrow(s->position(), wrap_degrees(angle) + 180);
    if (has_e_arrow)
        write_arrow(e->position(), wrap_degrees(angle));
}

void Line::paint_dxf_label(DXFEncoder& dxf) const {
    if (label_status != Label_Status::LABEL_ON)
        return;
    // Steps off the centre, square to the line: at angle 0 and scale 1 the place is c + (0, -5).
    // At 180 the cosine turns negative and the factor -1 undoes that, so this label stands above
    // as well.
    const double dx = std::sin(angle_rad) * 5 * document.SCALE;
    const double dy = std::cos(angle_rad) * 5 * document.SCALE * (round_half_up(angle) == 180 ? -1 : 1);
    const QPointF place = c + QPointF(dx, -dy);
    dxf.group(0, "TEXT").group(8, "0").group(40, "5").text_value(label_text()).point(10, place).point(11, place);
    dxf.group(50, angle == 180 ? 0 : wrap_degrees(angle)).group(71, "4").group(72, "1");
}

void Line::write_dxf_segment(DXFEncoder& dxf, QPointF from, QPointF to) {
    dxf.group(0, "LINE").group(8, "0").point(10, from).point(11, to);
}

void Line::write_dxf_circle(DXFEncoder& dxf, QPointF centre, double radius) {
    dxf.group(0, "CIRCLE").group(8, "0").point(10, centre).group(40, radius);
}

void Line::write_dxf_curve(DXFEncoder& dxf, QPointF from, QPointF control, QPointF to, const char* z) {
    dxf.group(0, "POLYLINE").handle().group(8, "0").group(66, "1").point(10, {0, 0}).group(30, z);
    double t = 0;
    // Counts vertices instead of testing t, whose added steps are not exact: 21 of them take t
    // from 0 to 1. At t = 0.5 the weights are 0.25, 0.5 and 0.25.
    for (int vertex = 0; vertex < 21; ++vertex, t += 0.05) {
        const QPointF place = from * ((1 - t) * (1 - t)) + control * (2 * t * (1 - t)) + to * (t * t);
        dxf.group(0, "VERTEX").handle().group(8, "0").point(10, place).group(30, z);
    }
    dxf.group(0, "SEQEND").handle().group(8, "0");
}
