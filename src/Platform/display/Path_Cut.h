// What of a path can show within a box. The rasterizer and the stroker work on the whole of a path they are given,
// and round or curved parts of it in as many pieces as they are pixels long: a path that reaches far beyond the
// screen, or a stroke as wide as a town, cost seconds for the little of it in view. Cut first, they cost what shows.
#pragma once

#include <QImage>
#include <QPainterPath>
#include <QPolygonF>

#include <optional>
#include <utility>

namespace Path_Cut {

/// The part of a polygon within `box`, cut by each side in turn.
QPolygonF clipped(QPolygonF ring, const QRectF& box);
/// Whether every pixel of `box`, which lies within `layer`, is already fully covered.
bool covered(const QImage& layer, const QRect& box);
/// The fractions of the segment from `a` to `b` between which it lies in `box`, if any of it does.
std::optional<std::pair<double, double>> stretch_inside(QPointF a, QPointF b, const QRectF& box);

/// The parts of `path` that come into `box`, for stroking with a pen that reaches no further than the box's margin
/// beyond what is to be seen. Each stretch of lines and curves that comes into the box is kept with the line or curve
/// before and after it, so that it is joined as before and its caps lie beyond the box. A curve is split until each
/// part kept is no larger than a screen, at the same places whatever the box, so that pieces of it painted box by box
/// meet as the whole would; a part as good as straight, and one beyond the box, becomes a line. A line many screens
/// long is cut to the box, unless it is a `hairline`. `pixel` is the length of one pixel where the path is painted.
QPainterPath stroked_part(const QPainterPath& path, const QRectF& box, double pixel, bool hairline = false);
/// The same fill within `box`: each curve beyond it becomes the line between its ends, which changes the fill only
/// beyond the box, and each curve into it is split as for a stroke.
QPainterPath filled_part(const QPainterPath& path, const QRectF& box, double pixel);

/// Whether one line of `path`, stroked to `half_width` on either side and no further than its ends, covers `box`.
bool covers(const QPainterPath& path, const QRectF& box, double half_width);
/// The fill of `path` cut to polygons within `box`, where they wind as often as it does. A fill far larger than the
/// screen is painted so: the rasterizer follows each of its edges down all its rows of pixels, seen or not.
QPainterPath filled_within(const QPainterPath& path, const QRectF& box, double pixel);
/// The same of a stroker's outline, whose rings wind round what it covers and a closed path's inner ring back round
/// its hole. Rings alike to a 64th of a pixel, and those that cover the whole box, are kept once each with the count
/// they wind by: a stroke far wider than the screen is filled so, and one of many wide lines that lie over each other,
/// as the treads of a flight as wide as a town, costs about what one does.
QPainterPath outline_within(const QPainterPath& outline, const QRectF& box, double pixel);

} // namespace Path_Cut
