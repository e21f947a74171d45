// The path format of freehand strokes and custom symbols, and its renderer.
#pragma once

#include <QPainterPath>

#include <vector>

namespace Draw_Path {

/// The codes stand in drawing and symbol files, each with four numbers: `control`, then `point`.
enum Code { CURVE_TO = 3, WIDE_MOVE_TO = 4, WIDE_LINE_TO = 5, CIRCLE = 7 };

struct Command {
    Code code;
    QPointF control; ///< of a curve; a circle has its radius in y; otherwise unused
    QPointF point;   ///< where the pen ends, or a circle's centre
    bool operator==(const Command&) const = default;
};
using Path = std::vector<Command>;

/// The outline to stroke. The pen starts at the origin, and circles do not move it.
QPainterPath draw(const Path& path);

} // namespace Draw_Path
