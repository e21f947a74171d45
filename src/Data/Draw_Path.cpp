#include "Data/Draw_Path.h"

QPainterPath Draw_Path::draw(const Path& path) {
    QPainterPath outline, circles;
    for (const auto& [code, control, point] : path) {
        switch (code) {
        case CURVE_TO:
            outline.quadTo(control, point);
            break;
        case WIDE_MOVE_TO:
            outline.moveTo(point);
            break;
        case WIDE_LINE_TO:
            outline.lineTo(point);
            break;
        case CIRCLE:
            circles.addEllipse(point, control.y(), control.y());
            break;
        }
    }
    outline.addPath(circles);
    return outline;
}
