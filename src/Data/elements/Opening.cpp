#include "Data/elements/Opening.h"

#include "Data/Drawing.h"
#include "Platform/Numbers.h"

void Opening::move_line(QPointF position) {
    s->set_position(position);
    if (prefs().ELEMENT_SNAPPING)
        s->merge.soft_merge_point_to_closest_line();
    s->announce_move();
}

void Opening::on_point_move(A_Point& point) {
    // Along an element it faces that element; at one's end it stands as it was put, since it rides nothing there.
    if (s->snapped_to_element && s->snapped_to_position != 0 && s->snapped_to_position != 1)
        angle = s->snapped_to_element->angle;
    Drawn_Symbol::on_point_move(point);
}

void Opening::adjust_length(double new_length, bool) {
    s_width = new_length;
    draw();
}

void Opening::rescale(int new_scale) {
    const double factor = 1.0 * new_scale / document.SCALE;
    s_width *= factor;
    wall_thickness = cut(wall_thickness * factor);
    Drawn_Symbol::rescale(new_scale);
}

QJsonObject Opening::record() const {
    QJsonObject record = Drawn_Symbol::record();
    record["wall_thickness"] = wall_thickness;
    record["s_width"] = s_width;
    return record;
}
