/*
 * Sizes the outline by the drawing's scale, converts its thickness when that scale changes and
 * stores it in the record.
 */
#include "Data/elements/Outlined_Line.h"

#include "Data/Drawing.h"
#include "Platform/Numbers.h"

void Outlined_Line::set_up(Element_Type new_type, const QString& prefix, int thickness) {
    line_width = Prefs::LINE_WIDTH;
    wall_thickness = thickness * document.SCALE;
    set_identity(new_type, numbered(prefix));
}

void Outlined_Line::rescale(int new_scale) {
    // Needs document.SCALE to be the old factor still: a thickness of 20 becomes 40 when the scale
    // goes from 1 to 2.
    wall_thickness = cut(1.0 * wall_thickness * new_scale / document.SCALE);
    Line::rescale(new_scale);
}

QJsonObject Outlined_Line::record() const {
    QJsonObject record = Line::record();
    record["wall_thickness"] = wall_thickness;
    return record;
}

double Outlined_Line::label_top(double height, bool upright) const {
    return upright ? height + 2 - 15 * scale : -(height + 2) - 5 * scale;
}
