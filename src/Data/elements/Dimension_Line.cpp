#include "Data/elements/Dimension_Line.h"

#include "Data/DXFEncoder.h"
#include "Data/Open_Drawings.h"
#include "Platform/Numbers.h"

namespace {

int stub_length(int extension_size) {
    return extension_size < 4 ? 0 : 10;
}

} // namespace

void Dimension_Line::init(QPoint start, QPoint end) {
    s_extension = &add_handle(start, &Line::s, s_extension_size);
    e_extension = &add_handle(end, &Line::e, e_extension_size);
    enter_drawing(document.dimension_layer, start, end);
    has_s_arrow = has_e_arrow = true;
    label_status = Label_Status::LABEL_ON;
    set_identity(Element_Type::DIMENSION_LINE,
                 "Dimension_Line_" + QString::number(++open_drawings().dimension_line_count));
    draw();
    select();
}

A_Point& Dimension_Line::add_handle(QPointF position, A_Point* Line::*end, int& size) {
    A_Point& handle = A_Point::add(position, *this);
    handle.can_snap = handle.can_merge = false; // it belongs at the tip of its extension line and nowhere else
    // The tip stands `line_width` beyond the size, so that a handle put back where the tip stood gives the same size.
    handle.point_move.listen([this, &handle, end, &size] {
        constexpr double SLACK = 1e-6; // what the tip's place may lose of its distance in the sums
        size = std::max(0, cut(Utility::distance((this->*end)->position(), handle.position()) - line_width + SLACK));
        draw();
    });
    return handle;
}

QLineF Dimension_Line::extension(const A_Point& end, int size) const {
    const QPointF normal = Utility::direction(angle_rad + 1.570795);
    return {end.position() + normal * (line_width + size), end.position() - normal * (line_width + stub_length(size))};
}

std::array<QLineF, 2> Dimension_Line::extensions() const {
    return {extension(*s, s_extension_size), extension(*e, e_extension_size)};
}

void Dimension_Line::draw() {
    // The handles stand at the tips of their extensions even on a line shrunk to nothing, across the angle it had:
    // a handle left behind would give its extension another size at its next step.
    const bool measured = measure();
    const auto [at_start, at_end] = extensions();
    s_extension->set_position(at_start.p1());
    e_extension->set_position(at_end.p1());
    if (!measured)
        return m_points.redraw_m_points(); // onto the one place it has shrunk to, as a replay would put them
    finish_draw();
}

void Dimension_Line::paint() {
    paint_segment(stroke());
    for (const QLineF& line : extensions())
        graphics.stroke(Shapes::line(line.p1(), line.p2()), {.width = 1, .color = line_color - 0x666666});
}

void Dimension_Line::draw_guides(Graphics& guides) const {
    Line::draw_guides(guides);
    for (const QLineF& line : extensions())
        draw_guide_along(guides, line);
}

void Dimension_Line::adjust_extension(int s_change, int e_change) {
    s_extension_size = std::max(0, s_extension_size + s_change);
    e_extension_size = std::max(0, e_extension_size + e_change);
    draw();
}

void Dimension_Line::flip() {
    std::swap(s_extension_size, e_extension_size);
    is_flipped = !is_flipped;
    Line::flip();
}

void Dimension_Line::lock() {
    s_extension->turn_off();
    e_extension->turn_off();
    Line::lock();
}

void Dimension_Line::unlock() {
    s_extension->turn_on();
    e_extension->turn_on();
    Line::unlock();
}

void Dimension_Line::type_delete_element() {
    s_extension->soft_delete();
    e_extension->soft_delete();
}

void Dimension_Line::type_un_delete_element() {
    s_extension->soft_un_delete();
    e_extension->soft_un_delete();
}

QJsonObject Dimension_Line::record() const {
    QJsonObject record = Line::record();
    record["s_extension_size"] = s_extension_size;
    record["e_extension_size"] = e_extension_size;
    record["mini_s_extension"] = stub_length(s_extension_size);
    record["mini_e_extension"] = stub_length(e_extension_size);
    return record;
}

void Dimension_Line::paint_dxf(DXFEncoder& dxf) const {
    write_dxf_segment(dxf, s->position(), e->position());
    for (const QLineF& line : extensions())
        write_dxf_segment(dxf, line.p1(), line.p2());
    write_dxf_arrows(dxf);
    paint_dxf_label(dxf);
}
