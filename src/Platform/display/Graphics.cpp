#include "Platform/display/Graphics.h"

#include "Platform/display/Node.h"
#include "Platform/display/Path_Cut.h"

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

/// In pixels, past this width a stroke that reaches beyond what is painted is filled as its outline cut to that.
constexpr double WIDE = 256;
/// In pixels, past this size a fill that reaches beyond what is painted is cut to that as polygons. The rasterizer
/// follows each edge of a fill down all its rows of pixels, seen or not: a door's arrow a million pixels long took a
/// second each time it was painted.
constexpr double LARGE = 8192;

bool holds(const Bounds& box, const Bounds& inner) {
    return inner.left >= box.left && inner.right <= box.right && inner.top >= box.top && inner.bottom <= box.bottom;
}

/// About this many elements make a run, so that its index is small beside the path and a run outlined is small too.
constexpr int RUN_ELEMENTS = 64;

/// One past the last element of the subpath that begins at `start`.
int subpath_end(const QPainterPath& path, int start) {
    int end = start + 1;
    while (end < path.elementCount() && !path.elementAt(end).isMoveTo())
        ++end;
    return end;
}

Bounds points_box(const QPainterPath& path, int from, int to) {
    QRectF box(path.elementAt(from), path.elementAt(from));
    for (int i = from + 1; i < to; ++i) {
        const QPointF point = path.elementAt(i);
        box.setLeft(std::min(box.left(), point.x())), box.setRight(std::max(box.right(), point.x()));
        box.setTop(std::min(box.top(), point.y())), box.setBottom(std::max(box.bottom(), point.y()));
    }
    return Bounds(box);
}

/// The stroker joins the ends of a subpath that comes back to where it began, judged as it judges that.
bool comes_back(const QPainterPath& path, int start, int end) {
    const QPainterPath::Element first = path.elementAt(start), last = path.elementAt(end - 1);
    return qFuzzyCompare(first.x, last.x) && qFuzzyCompare(first.y, last.y);
}

/// Cuts the subpath [start, end) into runs between whole elements. A run's box holds the point where it begins too,
/// so that its segments lie within the box.
void cut(const QPainterPath& path, int start, int end, std::vector<Graphics::Run>& runs) {
    const auto first = int(runs.size());
    for (int from = start; from < end;) {
        int to = std::min(from + RUN_ELEMENTS, end);
        while (to < end && path.elementAt(to).type == QPainterPath::CurveToDataElement)
            ++to;
        runs.push_back({from, -1, points_box(path, from == start ? from : from - 1, to)});
        from = to;
    }
    const auto last = int(runs.size()) - 1;
    if (last > first && comes_back(path, start, end))
        runs[first].closing = last, runs[last].closing = first;
}

/// Whole subpaths gathered into runs of at least RUN_ELEMENTS, and each longer subpath cut into runs of about that.
std::vector<Graphics::Run> runs_of(const QPainterPath& path) {
    std::vector<Graphics::Run> runs;
    int gathered = 0; // where the subpaths not yet in a run begin
    const auto gather = [&](int end) {
        if (end > gathered)
            runs.push_back({gathered, -1, points_box(path, gathered, end)});
        gathered = end;
    };
    for (int start = 0, end; start < path.elementCount(); start = end) {
        end = subpath_end(path, start);
        if (end - start > RUN_ELEMENTS) {
            gather(start);
            cut(path, start, end, runs);
            gathered = end;
        } else if (end - gathered >= RUN_ELEMENTS)
            gather(end);
    }
    gather(path.elementCount());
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

/// The runs of `path` whose points come within `reach` of `near`, each stretch of consecutive ones outlined as one.
///
/// A stroke is made of pieces, one for each segment, join and cap, and none reaches further than `reach` beyond its
/// points. Where a stretch begins or ends inside a subpath, it ends at a point that a run beside it holds, which is
/// therefore far from `near`: the join missing there and the cap put there in its place cannot touch it. So a point is
/// on the stroke of the whole path when it is on the stroke of these. A closed subpath whose first and last runs are
/// both near goes on from its end into its beginning, as the stroke joins them there.
///
/// Stroking all of a large symbol at each press made every copy of it slow the next press down, and stroking a
/// freehand line of a million points froze each press for seconds.
QPainterPath near_part(const QPainterPath& path, std::span<const Graphics::Run> runs, const Bounds& near,
                       double reach) {
    const auto is_near = [&](int i) { return runs[i].box.grown(reach).touches(near); };
    const auto end_of = [&](int i) { return i + 1 < int(runs.size()) ? runs[i + 1].start : path.elementCount(); };
    const auto all_near = [&](int from, int to) {
        for (int i = from; i < to; ++i)
            if (!is_near(i))
                return false;
        return true;
    };
    QPainterPath part;
    int held_from = 0, held_to = 0; // the elements after the first of a closed subpath, to follow its end; or none
    for (int i = 0, last_near = -2; i < int(runs.size()); ++i) {
        if (!is_near(i))
            continue;
        const Graphics::Run& run = runs[i];
        const bool continues = last_near == i - 1;
        last_near = i;
        if (held_to > 0 && held_to == run.start) {
            held_to = end_of(i);
            continue;
        }
        if (run.closing > i + 1 && is_near(run.closing) && !all_near(i + 1, run.closing)) {
            held_from = run.start + 1, held_to = end_of(i);
            continue;
        }
        if (!continues && !path.elementAt(run.start).isMoveTo())
            part.moveTo(path.elementAt(run.start - 1));
        append(part, path, run.start, end_of(i));
        if (held_to > 0 && run.closing >= 0 && run.closing < i) {
            append(part, path, held_from, held_to);
            held_to = 0;
        }
    }
    return part;
}

/// Past this many elements a round stroke is painted run by run. The rasterizer fills the outline of one stroke in
/// time that grows with its length times its height: a freehand line of a million points across the page never
/// finished painting.
constexpr int PAINTED_BY_RUNS = 4096;

/// Run `i` of `path` on its own, begun at the point where the run before it ends.
QPainterPath run_part(const QPainterPath& path, std::span<const Graphics::Run> runs, int i) {
    const int from = runs[i].start, to = i + 1 < int(runs.size()) ? runs[i + 1].start : path.elementCount();
    QPainterPath part;
    if (!path.elementAt(from).isMoveTo())
        part.moveTo(path.elementAt(from - 1));
    append(part, path, from, to);
    return part;
}

/// Each run near `area` stroked on its own, from the point where the run before it ends. With round caps and joins,
/// the caps where two runs meet cover what the join between them would. Into a layer, a run is left out where the
/// runs before it have covered every pixel it could reach: a path that scribbles over itself a thousand times costs
/// about what its ink does once.
void stroke_by_runs(QPainter& painter, const QPainterPath& path, std::span<const Graphics::Run> runs, const QPen& pen,
                    const Bounds& area, const QImage* layer = nullptr) {
    const double reach = pen.widthF() / 2;
    const QTransform to_pixels = painter.deviceTransform();
    for (int i = 0; i < int(runs.size()); ++i) {
        const Bounds box = runs[i].box.grown(reach);
        if (!box.touches(area))
            continue;
        if (layer && Path_Cut::covered(*layer, to_pixels.mapRect(box.rect()).toAlignedRect().adjusted(-1, -1, 1, 1) &
                                                   layer->rect()))
            continue;
        painter.strokePath(run_part(path, runs, i), pen);
    }
}

/// As `stroke_by_runs`, into a layer of the pixels that the stroke may cover, laid on at the stroke's alpha: runs that
/// cross would each darken the other where one stroke does not.
void stroke_long(QPainter& painter, const QPainterPath& path, std::span<const Graphics::Run> runs, QPen pen,
                 const Bounds& area) {
    if (pen.brush().style() != Qt::SolidPattern)
        return stroke_by_runs(painter, path, runs, pen, area);
    // In the device's own pixels, which a screen of high density has more of than its width says.
    const double ratio = painter.device()->devicePixelRatioF();
    const QRect device(0, 0, int(std::ceil(painter.device()->width() * ratio)),
                       int(std::ceil(painter.device()->height() * ratio)));
    const QRect pixels = painter.deviceTransform().mapRect(area.rect()).toAlignedRect().adjusted(-1, -1, 1, 1) & device;
    if (pixels.isEmpty())
        return;
    QImage layer(pixels.size(), QImage::Format_ARGB32_Premultiplied);
    layer.fill(Qt::transparent);
    QPainter layer_painter(&layer);
    layer_painter.setRenderHints(painter.renderHints());
    layer_painter.setTransform(painter.deviceTransform() * QTransform::fromTranslate(-pixels.x(), -pixels.y()));
    QColor color = pen.color();
    const double alpha = color.alphaF();
    color.setAlphaF(1);
    pen.setColor(color);
    stroke_by_runs(layer_painter, path, runs, pen, area, &layer);
    layer_painter.end();
    layer.setDevicePixelRatio(ratio);
    painter.save();
    painter.resetTransform();
    painter.setOpacity(painter.opacity() * alpha);
    painter.drawImage(QPointF(pixels.topLeft()) / ratio, layer);
    painter.restore();
}

/// Where one of its lines covers the whole area, as some of a flight of stairs as wide as a town do, the area is
/// filled at once; else the outline is cut to it.
void fill_wide_stroke(QPainter& painter, const QPainterPath& path, const QPen& pen, const QRectF& area, double pixel) {
    if (Path_Cut::covers(path, area, pen.widthF() / 2))
        return painter.fillRect(area, pen.brush());
    painter.fillPath(Path_Cut::outline_within(QPainterPathStroker(pen).createStroke(path), area, pixel), pen.brush());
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

std::span<const Graphics::Run> Graphics::runs(const Item& item, Run& one) {
    // Such a path is gathered into one run.
    if (item.path.elementCount() <= RUN_ELEMENTS) {
        one = {0, -1, points_box(item.path, 0, item.path.elementCount())};
        return {&one, 1};
    }
    if (!item.runs)
        item.runs = std::make_unique<const std::vector<Run>>(runs_of(item.path));
    return *item.runs;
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
        Run one{};
        const double reach = width / 2 * miter_limit;
        const QPainterPath part = near_part(item.path, runs(item, one), near, reach);
        const QRectF box = near.grown(reach + pixel).rect();
        return Path_Cut::covers(part, QRectF(local, local), width / 2) ||
               stroker.createStroke(Path_Cut::stroked_part(part, box, pixel)).contains(local);
    });
}

/// Of a stroked path of many elements, only its runs near `box`, which the stroke's pieces outside it cannot reach:
/// a flight of stairs across the town holds thousands of treads, and cutting all of them to each small part of the
/// screen that was repainted, such as the blink of a caret above it, cost a sixth of a second a time.
QPainterPath Graphics::near_runs(const Item& item, const Bounds& box, double pixel) const {
    if (item.path.elementCount() <= 4 * RUN_ELEMENTS)
        return item.path;
    Run one{};
    return near_part(item.path, runs(item, one), box, pixel);
}

void Graphics::paint(QPainter& painter, const Bounds& area, Tint tint) const {
    const QTransform to_pixels = painter.deviceTransform();
    const double pixels_per_unit = magnification(to_pixels);
    const double pixel = pixels_per_unit > 0 ? 1 / pixels_per_unit : 0;
    for (const Item& item : items_) {
        if (!item.reach.touches(area))
            continue;
        // What reaches beyond the area is cut to it first, with room for the smoothing at its edge.
        const bool beyond = !holds(area, item.reach);
        if (item.fill && item.fill->alpha > 0) {
            const QRectF reach_pixels = to_pixels.mapRect(item.reach.rect());
            const bool large = std::max(reach_pixels.width(), reach_pixels.height()) > LARGE;
            const auto cut = large ? &Path_Cut::filled_within : &Path_Cut::filled_part;
            painter.fillPath(beyond ? cut(item.path, area.grown(Bounds::fringe * pixel).rect(), pixel) : item.path,
                             Effects::color(item.fill->color, tint, item.fill->alpha));
        }
        if (!item.stroke || !(item.stroke->alpha > 0))
            continue;
        const bool hairline = item.stroke->width * pixels_per_unit <= 1;
        // Smoothing would only smear an upright hairline over two rows of pixels.
        const bool crisp = hairline && item.upright && !to_pixels.isRotating();
        if (crisp)
            painter.setRenderHint(QPainter::Antialiasing, false);
        const QBrush brush = stroke_brush(*item.stroke, tint);
        const QPen pen = outline_pen(*item.stroke, brush, hairline ? 0 : item.stroke->width);
        const bool round = item.stroke->caps == Caps::round && item.stroke->joints == Joints::round;
        if (round && !hairline && item.path.elementCount() > PAINTED_BY_RUNS) {
            Run one{};
            stroke_long(painter, item.path, runs(item, one), pen, area);
        } else if (beyond) {
            // A miter may stand out by its limit in whole widths from its corner.
            const double width = hairline ? 0 : item.stroke->width;
            const double reach = item.stroke->joints == Joints::miter ? width * miter_limit : width / 2;
            const Bounds box = area.grown(reach + Bounds::fringe * pixel);
            const QPainterPath part = Path_Cut::stroked_part(near_runs(item, box, pixel), box.rect(), pixel, hairline);
            if (width * pixels_per_unit > WIDE)
                fill_wide_stroke(painter, part, pen, area.grown(Bounds::fringe * pixel).rect(), pixel);
            else
                painter.strokePath(part, pen);
        } else {
            painter.strokePath(item.path, pen);
        }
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
