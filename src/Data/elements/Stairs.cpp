#include "Data/elements/Stairs.h"

#include "Data/DXFEncoder.h"
#include "Data/Drawing.h"
#include "Platform/Numbers.h"

#include <numbers>

using Utility::direction;

void Stairs::type_init() {
    has_e_arrow = true;
    set_up(Element_Type::STAIRS, "Stair_", Prefs::STAIR_THICKNESS);
}

// Half the width to each side, less half the stroke, so that the flight is as wide as the width it shows.
QLineF Stairs::across(QPointF centre) const {
    constexpr double quarter_turn = std::numbers::pi / 2;
    const double half_width = (wall_thickness - line_width) * 0.5;
    return {centre + direction(angle_rad - quarter_turn) * half_width,
            centre + direction(angle_rad + quarter_turn) * half_width};
}

int Stairs::tread_count() const {
    return cut(Utility::distance(s->position(), e->position()) / (24 * scale));
}

QLineF Stairs::tread(int i) const {
    return across(s->position() + direction(angle_rad) * i * (24 * scale));
}

std::vector<QLineF> Stairs::treads() const {
    const int count = tread_count();
    std::vector<QLineF> treads;
    treads.reserve(std::max(count, 0));
    for (int i = 1; i <= count; ++i)
        treads.push_back(tread(i));
    return treads;
}

void Stairs::paint() {
    if (s->position() != e->position()) // unlike other kinds, stairs keep the fraction of their angle
        angle = Utility::calc_angle(e->position(), s->position());
    angle_rad = Utility::to_radian(angle);
    const QLineF foot = across(s->position()), head = across(e->position());
    s_a = foot.p1(), s_b = foot.p2(), e_a = head.p1(), e_b = head.p2();

    Stroke style = stroke(Joints::miter);
    graphics.clear();
    graphics.stroke(outline(), style);
    graphics.stroke(Shapes::circle(s->position(), 4 * scale), style);
    style.alpha = 0.25;
    graphics.stroke(Shapes::line(s->position(), e->position()), style);
    const std::vector<QLineF> all = treads();
    QPainterPath steps;
    steps.reserve(2 * int(all.size()));
    for (const QLineF& tread : all) {
        steps.moveTo(tread.p1());
        steps.lineTo(tread.p2());
    }
    style.alpha = 0.5;
    graphics.stroke(steps, style);
    paint_arrows();
    paint_label();
}

void Stairs::paint_dxf(DXFEncoder& dxf) const {
    const auto write = [&dxf](const QLineF& line) {
        dxf.group(0, "LINE").group(8, "0").point(10, line.p1()).group(30, "0.0").point(11, line.p2()).group(31, "0.0");
    };
    std::ranges::for_each(sides(), write);
    write({s->position(), e->position()});
    // A long flight has millions of treads: the text stops growing at its bound, and so does this.
    for (int i = 1, count = tread_count(); i <= count && !dxf.full(); ++i)
        write(tread(i));
    write_dxf_arrows(dxf);
    paint_dxf_label(dxf);
}
