#include "Platform/display/Graphics.h"

#include "Platform/display/Node.h"

#include <QPainter>

namespace {

constexpr double miter_limit = 3; // in half widths

bool is_finite(QPointF point) {
    return std::isfinite(point.x() + point.y());
}

bool within_reach(const QPainterPath& path) {
    for (int i = 0; i < path.elementCount(); ++i)
        if (!(QPointF(path.elementAt(i)).manhattanLength() < Bounds::far))
            return false;
    return true;
}

bool is_upright(const QPainterPath& path) {
    for (int i = 1; i < path.elementCount(); ++i) {
        const auto from = path.elementAt(i - 1), to = path.elementAt(i);
        if (to.isCurveTo() || (to.isLineTo() && from.x != to.x && from.y != to.y))
            return false;
    }
    return true;
}

QPen outline_pen(const Stroke& stroke, const QBrush& brush, double width) {
    constexpr Qt::PenJoinStyle joins[] = {Qt::BevelJoin, Qt::SvgMiterJoin, Qt::RoundJoin};
    QPen pen(brush, width, Qt::SolidLine, stroke.caps == Caps::round ? Qt::RoundCap : Qt::FlatCap,
             joins[static_cast<int>(stroke.joints)]);
    pen.setMiterLimit(miter_limit);
    return pen;
}

QBrush stroke_brush(const Stroke& stroke, Tint tint) {
    const QColor color = Effects::color(stroke.color, tint, stroke.alpha);
    const QPointF period = stroke.dash_period * QPointF(std::cos(stroke.dash_angle), std::sin(stroke.dash_angle));
    if (stroke.dash_period <= 0 || !is_finite(period))
        return color;
    const QColor clear = Effects::color(stroke.color, tint, 0);
    QLinearGradient dashes({0, 0}, period);
    dashes.setSpread(QGradient::RepeatSpread);
    dashes.setStops({{0, clear}, {0.499, clear}, {0.501, color}, {1, color}});
    return dashes;
}

/// A path begun at `start` with room for `elements`, its first included. Begun empty, a path keeps room for sixteen;
/// grown past its room, it doubles it. For the many short paths of a plan either was a good part of its memory.
QPainterPath begun_at(QPointF start, int elements) {
    QPainterPath path(start);
    path.reserve(elements);
    return path;
}

/// The path of `elements` that `build` makes in the box, or none if the box is not finite.
template <class Build>
QPainterPath in_box(const QRectF& box, int elements, Build build) {
    if (!is_finite(box.bottomRight()))
        return {};
    QPainterPath path = begun_at(box.topLeft(), elements);
    build(path);
    return path;
}

QPainterPath open_polyline(std::initializer_list<QPointF> points, int room_to_close) {
    if (points.size() == 0 || !std::ranges::all_of(points, is_finite))
        return {};
    QPainterPath path = begun_at(*points.begin(), int(points.size()) + room_to_close);
    for (const QPointF& point : std::span(points).subspan(1))
        path.lineTo(point);
    return path;
}

/// Runs of whole subpaths of at least this many elements each, so that their index is small beside the path.
constexpr int RUN_ELEMENTS = 64;

std::vector<std::pair<int, Bounds>> runs_of(const QPainterPath& path) {
    std::vector<std::pair<int, Bounds>> runs;
    const int count = path.elementCount();
    for (int start = 0, end = 0; start < count; start = end) {
        Bounds box;
        do {
            box |= Bounds(QRectF(path.elementAt(end), path.elementAt(end)));
            ++end;
        } while (end < count && (end - start < RUN_ELEMENTS || !path.elementAt(end).isMoveTo()));
        runs.emplace_back(start, box);
    }
    return runs;
}

void append(QPainterPath& part, const QPainterPath& path, int from, int to) {
    for (int i = from; i < to; ++i) {
        const QPainterPath::Element element = path.elementAt(i);
        if (element.isMoveTo())
            part.moveTo(element);
        else if (element.isLineTo())
            part.lineTo(element);
        else {
            part.cubicTo(element, path.elementAt(i + 1), path.elementAt(i + 2));
            i += 2;
        }
    }
}

/// The runs of `path` whose points come within `reach` of `near`. A stroke is the union of the strokes of its
/// subpaths, and none reaches further than `reach` beyond its points, so a point is on the stroke of the whole path
/// when it is on the stroke of these. Stroking all of a large symbol at each press made every copy of it slow the
/// next press down.
QPainterPath near_part(const QPainterPath& path, std::span<const std::pair<int, Bounds>> runs, const Bounds& near,
                       double reach) {
    QPainterPath part;
    for (std::size_t i = 0; i < runs.size(); ++i)
        if (runs[i].second.grown(reach).touches(near))
            append(part, path, runs[i].first, i + 1 < runs.size() ? runs[i + 1].first : path.elementCount());
    return part;
}

} // namespace

void Graphics::clear() {
    if (items_.empty())
        return;
    items_.clear();
    owner_.content_changed();
}

void Graphics::draw(QPainterPath path, std::optional<Stroke> stroke, std::optional<Fill> fill) {
    if (path.isEmpty() || !within_reach(path))
        return;
    double margin = 0;
    if (stroke) {
        stroke->width = stroke->width > 0 ? std::min<double>(stroke->width, Bounds::far) : 0;
        margin = stroke->width / 2 * (stroke->joints == Joints::miter ? miter_limit : 1);
    }
    const Bounds reach = Bounds(path.controlPointRect()).grown(margin);
    const bool upright = is_upright(path);
    items_.push_back({std::move(path), stroke, fill, reach, upright, {}});
    owner_.content_changed();
}

void Graphics::stroke_cross(QPointF centre, double reach, const Stroke& stroke) {
    this->stroke(Shapes::line(centre - QPointF(reach, 0), centre + QPointF(reach, 0)), stroke);
    this->stroke(Shapes::line(centre - QPointF(0, reach), centre + QPointF(0, reach)), stroke);
}

Bounds Graphics::bounds() const {
    Bounds bounds;
    for (const Item& item : items_)
        bounds |= Bounds(item.path.boundingRect()).grown(item.stroke ? item.stroke->width / 2 : 0);
    return bounds;
}

Extent Graphics::extent() const {
    Extent extent;
    for (const Item& item : items_)
        extent |= {item.shows() ? item.reach : Bounds(), item.reach};
    return extent;
}

bool Graphics::contains(QPointF local, double pixel) const {
    const Bounds near = Bounds(QRectF(local, local)).grown(pixel);
    return std::ranges::any_of(items_, [&](const Item& item) {
        if (!item.reach.touches(near))
            return false;
        if (item.fill && item.path.contains(local))
            return true;
        if (!item.stroke)
            return false;
        const double width = std::max(item.stroke->width, pixel);
        const QPainterPathStroker stroker(outline_pen(*item.stroke, Qt::black, width));
        if (item.runs.empty())
            item.runs = runs_of(item.path);
        return stroker.createStroke(near_part(item.path, item.runs, near, width / 2 * miter_limit)).contains(local);
    });
}

void Graphics::paint(QPainter& painter, const Bounds& area, Tint tint) const {
    const QTransform to_pixels = painter.deviceTransform();
    const double pixels_per_unit = magnification(to_pixels);
    for (const Item& item : items_) {
        if (!item.reach.touches(area))
            continue;
        if (item.fill && item.fill->alpha > 0)
            painter.fillPath(item.path, Effects::color(item.fill->color, tint, item.fill->alpha));
        if (!item.stroke || !(item.stroke->alpha > 0))
            continue;
        const bool hairline = item.stroke->width * pixels_per_unit <= 1;
        // Smoothing would only smear an upright hairline over two rows of pixels.
        const bool crisp = hairline && item.upright && !to_pixels.isRotating();
        if (crisp)
            painter.setRenderHint(QPainter::Antialiasing, false);
        const QBrush brush = stroke_brush(*item.stroke, tint);
        painter.strokePath(item.path, outline_pen(*item.stroke, brush, hairline ? 0 : item.stroke->width));
        if (crisp)
            painter.setRenderHint(QPainter::Antialiasing);
    }
}

QPainterPath Shapes::line(QPointF from, QPointF to) {
    return polyline({from, to});
}

QPainterPath Shapes::polyline(std::initializer_list<QPointF> points) {
    return open_polyline(points, 0);
}

QPainterPath Shapes::polygon(std::initializer_list<QPointF> corners) {
    QPainterPath path = open_polyline(corners, 1); // closing adds a line back to the first corner
    path.closeSubpath();
    return path;
}

QPainterPath Shapes::curve(QPointF from, QPointF control, QPointF to) {
    if (!is_finite(from + control + to))
        return {};
    QPainterPath path = begun_at(from, 4); // the curve is kept as a cubic one: two controls and its end
    path.quadTo(control, to);
    return path;
}

QPainterPath Shapes::rect(const QRectF& box) {
    return in_box(box, 5, [&](QPainterPath& path) { path.addRect(box); });
}

QPainterPath Shapes::round_rect(const QRectF& box, double radius) {
    if (!std::isfinite(radius))
        return {};
    return in_box(box, 17, [&](QPainterPath& path) { path.addRoundedRect(box, radius, radius); });
}

QPainterPath Shapes::ellipse(const QRectF& box) {
    return in_box(box, 13, [&](QPainterPath& path) { path.addEllipse(box); });
}

QPainterPath Shapes::circle(QPointF centre, double radius) {
    return ellipse({centre - QPointF(radius, radius), centre + QPointF(radius, radius)});
}

QPainterPath Shapes::cross(QPointF centre, double reach) {
    QPainterPath path = line(centre - QPointF(reach, 0), centre + QPointF(reach, 0));
    path.addPath(line(centre - QPointF(0, reach), centre + QPointF(0, reach)));
    return path;
}
