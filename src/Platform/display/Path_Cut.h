// What of a path can show within a box. The rasterizer and the stroker work on the whole of a path they are given,
// and round or curved parts of it in as many pieces as they are pixels long: a path that reaches far beyond the
// screen, or a stroke as wide as a town, cost seconds for the little of it in view. Cut first, they cost what shows.
#pragma once

#include <QPainterPath>

namespace Path_Cut {

/// The parts of `path` that come into `box`, for stroking with a pen that reaches no further than the box's margin
/// beyond what is to be seen. Each stretch of lines and curves that comes into the box is kept with the line or curve
/// before and after it, so that it is joined as before and its caps lie beyond the box; a curve is split until each
/// part kept is no wider or higher than `largest`, and one beyond the box becomes a line. A curve comes apart at the
/// same places whatever the box, so that pieces of it painted box by box meet as the whole would.
QPainterPath stroked_part(const QPainterPath& path, const QRectF& box, double largest);
/// The same fill within `box`: each curve beyond it becomes the line between its ends, which changes the fill only
/// beyond the box, and each curve into it is split as for a stroke.
QPainterPath filled_part(const QPainterPath& path, const QRectF& box, double largest);

} // namespace Path_Cut
