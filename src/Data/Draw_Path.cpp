#include "Data/Draw_Path.h"

#include "Platform/display/Path_Cut.h"
#include "Platform/display/Round_Ink.h"

#include <QPainter>

#include <array>
#include <functional>
#include <optional>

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

namespace {

using namespace Draw_Path;

/// About this many elements make a run: few enough that one near the pointer is quick to look into, and enough
/// that the runs of a path of a million points are few beside it.
constexpr int RUN_ELEMENTS = 64;

/// Past this many elements in view, the stroke is inked into a layer of its own.
constexpr int INKED_PAST = 256;

/// A curve is halved no more often than this; a piece of the 40th halving of a curve within reach is far below
/// a pixel, and is kept whole.
constexpr int MOST_HALVINGS = 40;

/// A piece of a curve this much smaller than the box it is clipped to is kept whole where it crosses the box's
/// edge: what lies outside of it then is small too.
constexpr double SMALL_PIECE = 1.0 / 16;

QRectF box_of(std::initializer_list<QPointF> points) {
    QPointF low = *points.begin(), high = low;
    for (const QPointF point : points)
        low = {std::min(low.x(), point.x()), std::min(low.y(), point.y())},
        high = {std::max(high.x(), point.x()), std::max(high.y(), point.y())};
    return QRectF(low, high);
}

/// `box` grown to take in `point`. Unlike `QRectF::united`, this keeps a box without width or height.
QRectF spanned(const QRectF& box, QPointF point) {
    return QRectF(QPointF(std::min(box.left(), point.x()), std::min(box.top(), point.y())),
                  QPointF(std::max(box.right(), point.x()), std::max(box.bottom(), point.y())));
}

/// Unlike `QRectF::intersects`, a box without width or height still meets what it lies in.
bool meets(const QRectF& a, const QRectF& b) {
    return a.left() <= b.right() && b.left() <= a.right() && a.top() <= b.bottom() && b.top() <= a.bottom();
}

bool holds(const QRectF& outer, const QRectF& inner) {
    return outer.left() <= inner.left() && inner.right() <= outer.right() && outer.top() <= inner.top() &&
           inner.bottom() <= outer.bottom();
}

struct Cubic {
    std::array<QPointF, 4> p;

    QRectF box() const { return box_of({p[0], p[1], p[2], p[3]}); }
    std::pair<Cubic, Cubic> halves() const {
        const QPointF a = (p[0] + p[1]) / 2, b = (p[1] + p[2]) / 2, c = (p[2] + p[3]) / 2;
        const QPointF ab = (a + b) / 2, bc = (b + c) / 2, middle = (ab + bc) / 2;
        return {{{p[0], a, ab, middle}}, {{middle, bc, c, p[3]}}};
    }
};

/// Builds the part of an outline that lies within a box, subpath by subpath: where an element leaves the box, the
/// subpath ends, and it begins again where one comes back.
class Clipper {
public:
    explicit Clipper(const QRectF& box) : box_(box) {}

    void move_to(QPointF point) { pen_ = point, broken_ = true; }

    /// The part of the line from the pen within the box.
    void line_to(QPointF to) {
        const QPointF from = std::exchange(pen_, to);
        const auto inside = Path_Cut::stretch_inside(from, to, box_);
        if (!inside) {
            broken_ = true;
            return;
        }
        const auto [enter, leave] = *inside;
        const QPointF step = to - from;
        begin(enter == 0 ? from : from + enter * step);
        part_.lineTo(leave == 1 ? to : from + leave * step);
        broken_ = leave < 1;
    }

    void cubic_to(QPointF c1, QPointF c2, QPointF to) { piece({{std::exchange(pen_, to), c1, c2, to}}, 0); }

    QPainterPath take() { return std::move(part_); }

private:
    /// A piece whose control points all lie in the box is kept whole; one whose control points all lie outside is
    /// left out, as the curve lies within their hull; any other is halved.
    void piece(const Cubic& curve, int halvings) {
        const QRectF box = curve.box();
        if (!meets(box, box_)) {
            broken_ = true;
            return;
        }
        const bool small = std::max(box.width(), box.height()) <= SMALL_PIECE * std::max(box_.width(), box_.height());
        if (halvings < MOST_HALVINGS && !small && !holds(box_, box)) {
            const auto [first, second] = curve.halves();
            piece(first, halvings + 1);
            piece(second, halvings + 1);
            return;
        }
        begin(curve.p[0]);
        part_.cubicTo(curve.p[1], curve.p[2], curve.p[3]);
        broken_ = false;
    }

    void begin(QPointF from) {
        if (broken_)
            part_.moveTo(from);
    }

    QRectF box_;
    QPainterPath part_;
    QPointF pen_;
    bool broken_ = true; ///< the next part begins a subpath
};

/// The square of the distance from `point` to the segment.
double distance_squared(QPointF point, QPointF from, QPointF to) {
    const QPointF step = to - from;
    const double length_squared = QPointF::dotProduct(step, step);
    const double t =
        length_squared > 0 ? std::clamp(QPointF::dotProduct(point - from, step) / length_squared, 0.0, 1.0) : 0;
    const QPointF apart = point - (from + t * step);
    return QPointF::dotProduct(apart, apart);
}

/// Whether the curve comes within `radius` of `point`: it is halved until its pieces near the point are flat to
/// `flat`, and those are taken as their chords.
bool curve_near(const Cubic& curve, QPointF point, double radius, double flat, int halvings = 0) {
    if (!curve.box().adjusted(-radius, -radius, radius, radius).contains(point))
        return false;
    const bool is_flat = distance_squared(curve.p[1], curve.p[0], curve.p[3]) <= flat * flat &&
                         distance_squared(curve.p[2], curve.p[0], curve.p[3]) <= flat * flat;
    if (is_flat || halvings == MOST_HALVINGS)
        return distance_squared(point, curve.p[0], curve.p[3]) <= radius * radius;
    const auto [first, second] = curve.halves();
    return curve_near(first, point, radius, flat, halvings + 1) ||
           curve_near(second, point, radius, flat, halvings + 1);
}

/// The path with each curve replaced by lines within `tolerance` of it. Qt's stroker offsets a curve by halving it
/// until each half offsets well, which a piece cut from a curve a million units long and nearly straight in view
/// can take a thousand halvings to do; lines it offsets at once.
QPainterPath flattened(const QPainterPath& path, double tolerance) {
    QPainterPath lines;
    lines.reserve(path.elementCount());
    const std::function<void(const Cubic&, int)> flatten = [&](const Cubic& curve, int halvings) {
        const bool flat = distance_squared(curve.p[1], curve.p[0], curve.p[3]) <= tolerance * tolerance &&
                          distance_squared(curve.p[2], curve.p[0], curve.p[3]) <= tolerance * tolerance;
        if (flat || halvings == MOST_HALVINGS)
            return lines.lineTo(curve.p[3]);
        const auto [first, second] = curve.halves();
        flatten(first, halvings + 1);
        flatten(second, halvings + 1);
    };
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element element = path.elementAt(i);
        if (element.isMoveTo())
            lines.moveTo(element);
        else if (element.isLineTo())
            lines.lineTo(element);
        else
            flatten({{path.elementAt(i - 1), element, path.elementAt(i + 1), path.elementAt(i + 2)}}, 0), i += 2;
    }
    return lines;
}

/// `lines` inked (`Round_Ink`), to be laid on as one layer. Ink takes the union of what the lines cover, so that
/// where the path crosses itself it is no darker than one stroke, as the stroker's single outline would be.
Round_Ink::Inked ink_of(const QPainterPath& lines, double width, const QTransform& to_device,
                        const QRectF& device_area) {
    const double radius = width / 2 * magnification(to_device), reach = radius + 1;
    const QRect pixels =
        (device_area & to_device.mapRect(lines.controlPointRect()).adjusted(-reach, -reach, reach, reach))
            .toAlignedRect();
    if (pixels.isEmpty())
        return {};
    Round_Ink ink(pixels, radius);
    QPointF pen;
    for (int i = 0; i < lines.elementCount(); ++i) {
        const QPainterPath::Element element = lines.elementAt(i);
        const QPointF point = to_device.map(QPointF(element));
        if (element.isLineTo())
            ink.add(pen, point);
        pen = point;
    }
    return ink.inked();
}

void lay_on(QPainter& painter, const Round_Ink::Inked& ink, const QColor& color) {
    if (ink.pixels.isEmpty())
        return;
    const double ratio = painter.device()->devicePixelRatioF();
    QImage layer = ink.image(color);
    layer.setDevicePixelRatio(ratio);
    painter.save();
    painter.resetTransform();
    painter.drawImage(QPointF(ink.pixels.topLeft()) / ratio, layer);
    painter.restore();
}

/// The strokes inked last, for a frame that paints one of them again as it stood: a press on a path of many points
/// only tints it, a panel opened over it leaves it be, and its ink is most of what a frame of it costs. Each holds a
/// byte a pixel of what it covers of the device, so only a few are kept.
class Recent_Inks {
public:
    struct Entry {
        std::uint64_t stroke = 0; ///< the outline's key, 0 for none
        double width = 0;
        QTransform to_device;
        QRectF device_area;
        QPainterPath painted;
        Round_Ink::Inked ink;

        bool is(std::uint64_t key, double w, const QTransform& t, const QRectF& area) const {
            return stroke == key && width == w && to_device == t && device_area == area;
        }
    };

    const Entry* find(std::uint64_t stroke, double width, const QTransform& to_device, const QRectF& area) {
        const auto found = std::ranges::find_if(
            entries_, [&](const Entry& entry) { return entry.is(stroke, width, to_device, area); });
        if (found == entries_.end())
            return nullptr;
        std::rotate(entries_.begin(), found, found + 1);
        return &entries_.front();
    }
    /// Of an outline that is gone, or replaced.
    void forget(std::uint64_t stroke) {
        for (Entry& entry : entries_)
            if (entry.stroke == stroke)
                entry = {};
    }
    void keep(Entry entry) {
        std::rotate(entries_.rbegin(), entries_.rbegin() + 1, entries_.rend());
        entries_.front() = std::move(entry);
    }

private:
    std::array<Entry, 3> entries_;
};

Recent_Inks& recent_inks() {
    static Recent_Inks inks;
    return inks;
}

std::uint64_t next_outline_key() {
    static std::uint64_t last = 0;
    return ++last;
}

/// Polygons whose union, filled by winding, is a round stroke within a box of the device. Each turns the same way,
/// so that where they overlap none takes away from another.
class Wide_Stroke {
public:
    Wide_Stroke(const QRectF& box, double radius) : box_(box), radius_(radius) {
        // The angle between the points of an arc, so that its chords stay within a fifth of a pixel of it.
        step_ = 2 * std::acos(std::max(-1.0, 1 - 0.2 / radius));
    }

    /// Whether one segment's stroke covers the whole box: the box then needs nothing else.
    bool covered_by(QPointF from, QPointF to) const {
        const QPointF corners[] = {box_.topLeft(), box_.topRight(), box_.bottomRight(), box_.bottomLeft()};
        return std::ranges::all_of(
            corners, [&](QPointF corner) { return distance_squared(corner, from, to) <= radius_ * radius_; });
    }
    /// The stroke of the segment without its ends: the band along it.
    void add_band(QPointF from, QPointF to) {
        const QPointF along = to - from;
        const double length = std::hypot(along.x(), along.y());
        if (!(length > 0))
            return;
        const QPointF across = QPointF(-along.y(), along.x()) * (radius_ / length);
        add(Path_Cut::clipped({from + across, to + across, to - across, from - across}, box_));
    }
    /// The disk about a point of the path, as far as it lies within the box.
    void add_disk(QPointF centre);
    QPainterPath take() {
        polygons_.setFillRule(Qt::WindingFill);
        return std::move(polygons_);
    }

private:
    void add(QPolygonF polygon) {
        if (polygon.size() < 3)
            return;
        double twice_area = 0;
        for (qsizetype i = 0; i < polygon.size(); ++i) {
            const QPointF a = polygon[i], b = polygon[(i + 1) % polygon.size()];
            twice_area += a.x() * b.y() - b.x() * a.y();
        }
        if (twice_area < 0)
            std::reverse(polygon.begin(), polygon.end());
        polygons_.addPolygon(polygon);
        polygons_.closeSubpath();
    }
    void arc(QPolygonF& polygon, QPointF centre, double from, double to) const {
        while (to < from)
            to += 2 * M_PI;
        for (double angle = from + step_; angle < to; angle += step_)
            polygon << centre + radius_ * QPointF(std::cos(angle), std::sin(angle));
    }

    QRectF box_;
    double radius_, step_;
    QPainterPath polygons_;
};

/// The box's sides are followed where they lie within the disk, and the disk's edge from where it leaves one side to
/// where it comes back to another: only the arcs within the box get points, however large the disk.
void Wide_Stroke::add_disk(QPointF centre) {
    const QPointF corners[] = {box_.topLeft(), box_.topRight(), box_.bottomRight(), box_.bottomLeft()};
    QPolygonF polygon;
    std::optional<double> left_at;  // the angle at which the edge of the disk last left a side
    std::optional<double> first_in; // the angle at which it first came to one
    const auto angle_of = [&](QPointF point) { return std::atan2(point.y() - centre.y(), point.x() - centre.x()); };
    for (int side = 0; side < 4; ++side) {
        const QPointF a = corners[side], b = corners[(side + 1) % 4], along = b - a, from_centre = a - centre;
        // Where |a + t along - centre| is the radius.
        const double qa = QPointF::dotProduct(along, along), qb = 2 * QPointF::dotProduct(along, from_centre);
        const double qc = QPointF::dotProduct(from_centre, from_centre) - radius_ * radius_;
        const double discriminant = qb * qb - 4 * qa * qc;
        if (discriminant <= 0)
            continue;
        const double root = std::sqrt(discriminant);
        const double enter = std::max(0.0, (-qb - root) / (2 * qa)), leave = std::min(1.0, (-qb + root) / (2 * qa));
        if (enter > leave)
            continue;
        // A corner within the disk ends one side and begins the next at the very same point.
        const QPointF in = enter == 0 ? a : a + enter * along, out = leave == 1 ? b : a + leave * along;
        if (left_at)
            arc(polygon, centre, *left_at, angle_of(in));
        else
            first_in = angle_of(in);
        polygon << in << out;
        left_at = angle_of(out);
    }
    if (!left_at) {
        if (box_.contains(centre)) // the disk lies within the box
            arc(polygon, centre, 0, 2 * M_PI);
        return add(polygon);
    }
    arc(polygon, centre, *left_at, *first_in);
    add(polygon);
}

/// A round stroke whose half width, `radius` device pixels, is more than the box it is painted in: it is filled as
/// the polygons of its bands and disks within the box, or as the whole box where one band covers it. Stroked, its
/// outline reaches as far beyond the box as it is wide, and the rasterizer walks every row of that. Gives what it
/// filled, in device pixels.
QPainterPath fill_wide(QPainter& painter, const QPainterPath& part, const QRectF& box, double radius,
                       const QBrush& brush) {
    const QTransform to_device = painter.deviceTransform();
    Wide_Stroke wide(box, radius);
    const QRectF reach = box.adjusted(-radius, -radius, radius, radius);
    bool begins = true, covered = false;
    const auto segment = [&](QPointF from, QPointF to) {
        if (covered || !meets(box_of({from, to}), reach))
            return;
        if ((covered = wide.covered_by(from, to)))
            return;
        if (std::exchange(begins, false))
            wide.add_disk(from);
        wide.add_band(from, to);
        wide.add_disk(to);
    };
    // A curve is halved until its pieces are flat to a fifth of a pixel; those out of reach are left out.
    const std::function<void(const Cubic&, int)> flatten = [&](const Cubic& curve, int halvings) {
        if (covered || !meets(curve.box(), reach))
            return;
        const bool flat = distance_squared(curve.p[1], curve.p[0], curve.p[3]) <= 0.04 &&
                          distance_squared(curve.p[2], curve.p[0], curve.p[3]) <= 0.04;
        if (flat || halvings == MOST_HALVINGS)
            return segment(curve.p[0], curve.p[3]);
        const auto [first, second] = curve.halves();
        flatten(first, halvings + 1);
        flatten(second, halvings + 1);
    };
    QPointF pen;
    for (int i = 0; i < part.elementCount() && !covered; ++i) {
        const QPointF point = to_device.map(QPointF(part.elementAt(i)));
        if (part.elementAt(i).isMoveTo())
            begins = true;
        else if (part.elementAt(i).isLineTo())
            segment(pen, point);
        else {
            flatten({{pen, point, to_device.map(QPointF(part.elementAt(i + 1))),
                      to_device.map(QPointF(part.elementAt(i + 2)))}},
                    0);
            i += 2;
            pen = to_device.map(QPointF(part.elementAt(i)));
            continue;
        }
        pen = point;
    }
    const double ratio = painter.device()->devicePixelRatioF();
    painter.save();
    painter.setWorldTransform(QTransform::fromScale(1 / ratio, 1 / ratio));
    QPainterPath filled;
    if (covered)
        filled.addRect(box);
    else
        filled = wide.take();
    painter.fillPath(filled, brush);
    painter.restore();
    return filled;
}

} // namespace

Round_Stroke::~Round_Stroke() {
    recent_inks().forget(outline_key_);
}

void Round_Stroke::set(QPainterPath outline, double width, Color color, double alpha) {
    outline_ = {}, runs_.clear(), last_painted_ = {}, reach_ = {};
    recent_inks().forget(outline_key_);
    outline_key_ = next_outline_key();
    const int count = outline.elementCount();
    for (int i = 0; i < count; ++i)
        if (const QPointF point = outline.elementAt(i); !(point.manhattanLength() < Bounds::far))
            return restyle(width, color, alpha);
    for (int from = 0; from < count;) {
        int to = std::min(from + RUN_ELEMENTS, count);
        while (to < count && outline.elementAt(to).type == QPainterPath::CurveToDataElement)
            ++to;
        QRectF box(outline.elementAt(from > 0 ? from - 1 : 0), QSizeF(0, 0));
        for (int i = from; i < to; ++i)
            box = spanned(box, outline.elementAt(i));
        runs_.push_back({from, box});
        points_ = runs_.size() == 1 ? box : spanned(spanned(points_, box.topLeft()), box.bottomRight());
        from = to;
    }
    outline_ = std::move(outline);
    restyle(width, color, alpha);
}

void Round_Stroke::restyle(double width, Color color, double alpha) {
    width = std::clamp(width, 0.0, double(Bounds::far));
    if (width == width_ && color == color_ && alpha == alpha_ && !reach_.isNull())
        return;
    width_ = width, color_ = color, alpha_ = alpha;
    reach_ = outline_.isEmpty() ? QRectF() : points_.adjusted(-width_ / 2, -width_ / 2, width_ / 2, width_ / 2);
    content_changed();
}

QPainterPath Round_Stroke::near_part(const QRectF& area, double reach) const {
    const QRectF box = area.adjusted(-reach, -reach, reach, reach);
    Clipper clipper(box);
    const int count = outline_.elementCount();
    for (std::size_t r = 0; r < runs_.size(); ++r) {
        const int from = runs_[r].start, to = r + 1 < runs_.size() ? runs_[r + 1].start : count;
        if (!meets(runs_[r].box, box)) {
            clipper.move_to(outline_.elementAt(to - 1));
            continue;
        }
        for (int i = from; i < to; ++i) {
            const QPainterPath::Element element = outline_.elementAt(i);
            if (element.isMoveTo())
                clipper.move_to(element);
            else if (element.isLineTo())
                clipper.line_to(element);
            else
                clipper.cubic_to(element, outline_.elementAt(i + 1), outline_.elementAt(i + 2)), i += 2;
        }
    }
    return clipper.take();
}

void Round_Stroke::paint_content(QPainter& painter, Tint tint) const {
    if (!(alpha_ > 0) || outline_.isEmpty())
        return;
    const QTransform to_device = painter.deviceTransform();
    bool invertible = false;
    const QTransform from_device = to_device.inverted(&invertible);
    if (!invertible)
        return;
    const double ratio = painter.device()->devicePixelRatioF();
    QRectF device_area(0, 0, std::ceil(painter.device()->width() * ratio),
                       std::ceil(painter.device()->height() * ratio));
    if (painter.hasClipping())
        device_area &= to_device.mapRect(painter.clipBoundingRect());
    if (device_area.isEmpty())
        return;
    device_area.adjust(-Bounds::fringe, -Bounds::fringe, Bounds::fringe, Bounds::fringe);
    const double pixels_per_unit = magnification(to_device);
    const bool hairline = width_ * pixels_per_unit <= 1;
    // A piece beyond the reach of the pen and the smoothing of its edge is left out; where the path is cut there,
    // its round cap stays out of sight too.
    const double reach = (hairline ? 0 : width_ / 2) + 2 * Bounds::fringe / pixels_per_unit;
    const QRectF area = from_device.mapRect(device_area);
    const bool wide = !hairline && width_ / 2 * pixels_per_unit > std::max(device_area.width(), device_area.height());
    const QPen pen(Effects::color(color_, tint, alpha_), hairline ? 0 : width_, Qt::SolidLine, Qt::RoundCap,
                   Qt::RoundJoin);
    if (const auto* inked = recent_inks().find(outline_key_, width_, to_device, device_area)) {
        last_painted_ = inked->painted;
        return lay_on(painter, inked->ink, pen.color());
    }
    last_painted_ = near_part(area, reach);
    if (!wide) // a tenth of a pixel is finer than the stroker's own flattening
        last_painted_ = flattened(last_painted_, 0.1 / pixels_per_unit);
    if (wide) {
        last_painted_ =
            from_device.map(fill_wide(painter, last_painted_, device_area, width_ / 2 * pixels_per_unit, pen.brush()));
    } else if (!hairline && last_painted_.elementCount() > INKED_PAST) {
        Recent_Inks::Entry inked{outline_key_, width_,        to_device,
                                 device_area,  last_painted_, ink_of(last_painted_, width_, to_device, device_area)};
        lay_on(painter, inked.ink, pen.color());
        recent_inks().keep(std::move(inked));
    } else {
        painter.strokePath(last_painted_, pen);
    }
}

bool Round_Stroke::content_contains(QPointF local) const {
    // The least a stroke shows, and so can be hit by, is one pixel of the screen.
    const QPointF across = to_stage(local + QPointF(1, 0)) - to_stage(local);
    const QPointF down = to_stage(local + QPointF(0, 1)) - to_stage(local);
    const double stage_per_unit = std::sqrt(std::abs(across.x() * down.y() - across.y() * down.x()));
    const double pixel = stage_per_unit > 0 ? 1 / stage_per_unit : 0;
    return near(local, std::max(width_, pixel) / 2, pixel / 8);
}

bool Round_Stroke::near(QPointF local, double radius, double flat) const {
    if (!reach_.adjusted(-radius, -radius, radius, radius).contains(local))
        return false;
    const int count = outline_.elementCount();
    for (std::size_t r = 0; r < runs_.size(); ++r) {
        if (!runs_[r].box.adjusted(-radius, -radius, radius, radius).contains(local))
            continue;
        const int from = runs_[r].start, to = r + 1 < runs_.size() ? runs_[r + 1].start : count;
        for (int i = std::max(from, 1); i < to; ++i) {
            const QPainterPath::Element element = outline_.elementAt(i);
            const QPointF pen = outline_.elementAt(i - 1);
            if (element.isLineTo() && distance_squared(local, pen, element) <= radius * radius)
                return true;
            if (element.isCurveTo() &&
                curve_near({{pen, element, outline_.elementAt(i + 1), outline_.elementAt(i + 2)}}, local, radius, flat))
                return true;
            if (element.isCurveTo())
                i += 2;
        }
    }
    return false;
}
