/*
 * Paints and records a line whose dash size is set from the preferences when it is created.
 */
#include "Data/elements/Dashed_Line.h"

#include "Data/Utility.h"

void Dashed_Line::type_init() {
    dash_size = 0.01 * prefs().DASHED_LINE_SCALE;
    take_palette_arrows();
    set_identity(Element_Type::DASHED_LINE, numbered("Dashed_Line_"));
}

void Dashed_Line::paint() {
    constexpr double PERIOD_AT_SIZE_1 = 1638.4; // drawing units
    Stroke dashes = stroke();
    // A preference of 2 gives a `dash_size` of 0.02 and so a period of 32.768 drawing units.
    dashes.dash_period = PERIOD_AT_SIZE_1 * dash_size;
    dashes.dash_angle = std::atan2(e->y() - s->y(), e->x() - s->x());
    paint_segment(dashes);
}

QJsonObject Dashed_Line::record() const {
    QJsonObject record = Line::record();
    record["dash_size"] = dash_size;
    return record;
}
