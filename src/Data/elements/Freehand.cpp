/*
 * Holds a drawn path, shows it, and exports it to records and DXF. An element is entered first and
 * given its path afterwards; `take_path` then builds one outline for both the visible shape and
 * the wider hit stroke, and fits it to the drawing's scale. Later moves and turns are applied to
 * both, so that they stay together. Export maps the stored points through the shape's transform
 * and then the element's.
 */
#include "Data/elements/Freehand.h"

#include "Data/DXFEncoder.h"
#include "Data/Drawing.h"

#include <QJsonArray>

void Freehand::init(QPoint start, QPoint end) {
    line_width = prefs().FREE_LINE_WIDTH;
    enter_as_path(start, end, Element_Type::FREE, numbered("Free_"));
}

void Freehand::enter_as_path(QPoint start, QPoint end, Element_Type new_type, const QString& new_name) {
    enter_drawing(document.line_layer, start, end);
    for (A_Point* point : {s, e}) {
        // The inherited end points stay in place for the base class, but must not be dragged,
        // snapped to or merged.
        point->remove_handle();
        point->can_snap = point->can_merge = false;
    }
    add_child(shape);
    hit_stroke_.mouse_enabled = true;
    hit_area.mouse_children = false;
    hit_area.add_child(hit_stroke_);
    set_identity(new_type, new_name);
}

void Freehand::free_init(Draw_Path::Path new_path) {
    // A copy, because the loop turns the front point itself into (0, 0). Points (50, 40) and (60,
    // 45) become (0, 0) and (10, 5), with the element at (50, 40).
    const QPointF first = new_path.front().point;
    for (auto& command : new_path)
        command.point -= first;
    set_position(first);
    take_path(std::move(new_path));
}

void Freehand::take_path(Draw_Path::Path new_path) {
    path = std::move(new_path);
    const QPainterPath outline = Draw_Path::draw(path);
    shape.set(outline, line_width, prefs().LINE_COLOR);
    // The width of 0 is only a start: `redraw_hit_area` sets the real one next.
    hit_stroke_.set(outline, 0, Hit_Shape::COLOR);
    redraw_hit_area();
    // A new path takes the current scale, which makes the factor below 1. A path made at scale 1
    // and opened at scale 2 is doubled, so a known `creation_scale` and the position must be set
    // before this call.
    if (creation_scale == 0)
        creation_scale = document.SCALE;
    scale_by(document.SCALE / creation_scale);
    select();
}

void Freehand::draw() {
    paint();
    announce_adjusted();
}

void Freehand::paint() {
    shape.restyle(line_width, prefs().LINE_COLOR);
    if (is_locked)
        shape.set_tint({is_selected ? 1.0f : 0.5f, 0, 0});
    else
        shape.set_tint(is_selected ? Tint{0, 1, 0} : Tint{});
}

void Freehand::redraw_hit_area() {
    hit_stroke_.restyle(prefs().FREE_LINE_WIDTH + 25, Hit_Shape::COLOR, hit_alpha());
}

void Freehand::set_offset(QPointF offset) {
    hit_area.set_position(offset + hit_apart_);
    shape.set_position(offset);
    announce_adjusted();
}

void Freehand::place_hit_stroke(QPointF place) {
    // Measured from where the shape stands now, so the shape has to be placed first. With the
    // shape at (10, 0) and the stroke at (12, 3), a later offset of (20, 0) puts the stroke at
    // (22, 3).
    hit_apart_ = place - shape.position();
    hit_area.set_position(place);
}

void Freehand::move_line(QPointF offset) {
    set_offset(prefs().GRID_SNAPPING ? document.grid_snap(offset) : offset);
}

void Freehand::adjust_angle(double degrees, bool, bool) {
    shape.set_rotation(degrees);
    hit_area.set_rotation(degrees);
    announce_adjusted();
}

void Freehand::rescale(int new_scale) {
    scale = new_scale;
    // `document.SCALE` must still hold the old scale here. The 1.0 keeps the ratio a fraction:
    // from 2 to 1 gives 0.5.
    scale_by(1.0 * new_scale / document.SCALE);
}

void Freehand::scale_by(double factor) {
    // Position and size change together, so the path scales about the drawing's origin and keeps
    // its place among other scaled elements.
    set_position(position() * factor);
    set_scale(scale_x() * factor);
}

Draw_Path::Path Freehand::convert_coords_to_drawing_space() const {
    const QTransform to_drawing = shape.transform() * transform();
    Draw_Path::Path converted = path;
    for (auto& [code, control, point] : converted) {
        // A circle's control holds its radius, not a place, so it is scaled but not moved or
        // turned.
        control = code == Draw_Path::CIRCLE ? control * scale_x() : to_drawing.map(control);
        point = to_drawing.map(point);
    }
    return converted;
}

void Freehand::write_path(QJsonObject& record, const Draw_Path::Path& path) {
    QJsonArray commands, coords;
    for (const auto& [code, control, point] : path) {
        commands.append(code);
        // Four numbers follow each command, in this order, so 3 commands make 12 coordinates.
        for (const double number : {control.x(), control.y(), point.x(), point.y()})
            coords.append(number);
    }
    record["draw_commands"] = commands;
    record["draw_coords"] = coords;
}

QJsonObject Freehand::record() const {
    QJsonObject record = Line::record();
    record["x"] = x();
    record["y"] = y();
    record["shape_x"] = shape.x();
    record["shape_y"] = shape.y();
    record["shape_rotation"] = shape.rotation();
    record["hit_area_x"] = hit_area.x();
    record["hit_area_y"] = hit_area.y();
    record["hit_area_rotation"] = hit_area.rotation();
    record["creation_scale"] = creation_scale;
    record["rotation"] = sub_rotation;
    write_path(record, path);
    return record;
}

void Freehand::paint_dxf(DXFEncoder& dxf) const {
    // The place where the path's own origin lands in the drawing, for a path that does not open
    // with a move.
    QPointF pen = transform().map(shape.position());
    for (const auto& [code, control, point] : convert_coords_to_drawing_space()) {
        if (dxf.full()) // a path of many curves, each 21 vertices long, can make more text than any drawing may
            return;
        if (code == Draw_Path::CIRCLE) {
            write_dxf_circle(dxf, point, control.y());
            // A circle leaves the pen where it was.
            continue;
        }
        if (code == Draw_Path::WIDE_LINE_TO)
            dxf.line(pen, point);
        else if (code == Draw_Path::CURVE_TO)
            write_dxf_curve(dxf, pen, control, point, "0");
        // Codes that draw nothing here still move the pen, so the next line or curve starts at the
        // right place.
        pen = point;
    }
}
