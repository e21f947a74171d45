#include "Platform/display/Path_Cut.h"

#include <QImage>
#include <QPolygonF>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <optional>
#include <vector>

namespace {

/// Halving a curve this many times leaves a part a billionth of its size, which is below any pixel.
constexpr int DEEPEST_SPLIT = 40;
/// In pixels, the largest part of a curve that is kept whole: the stroker and the rasterizer cut a curve into about as
/// many lines as it is long in pixels.
constexpr double LARGEST_CURVE = 1024;
/// In pixels, the longest line of a stroke that is kept whole: the rasterizer follows each edge of a stroke's outline
/// down all its rows of pixels, seen or not.
constexpr double LONGEST_LINE = 8192;
/// In pixels, how far a part of a curve split from a larger one may stand off the line between its ends and be drawn
/// as that line.
constexpr double FLAT = 0.25;

/// Unlike QRectF's own test, true of a box without width or height too.
bool touches(const QRectF& a, const QRectF& b) {
    return a.left() <= b.right() && a.right() >= b.left() && a.top() <= b.bottom() && a.bottom() >= b.top();
}

using Cubic = std::array<QPointF, 4>;

std::pair<Cubic, Cubic> halves(const Cubic& c) {
    const QPointF ab = (c[0] + c[1]) / 2, bc = (c[1] + c[2]) / 2, cd = (c[2] + c[3]) / 2;
    const QPointF abc = (ab + bc) / 2, bcd = (bc + cd) / 2, middle = (abc + bcd) / 2;
    return {{c[0], ab, abc, middle}, {middle, bcd, cd, c[3]}};
}

/// Whether its controls lie within `tolerance` of the line between its ends.
bool is_flat(const Cubic& c, double tolerance) {
    const QPointF chord = c[3] - c[0];
    const double length = std::hypot(chord.x(), chord.y());
    const auto off = [&](QPointF p) {
        const QPointF d = p - c[0];
        return length > 0 ? std::abs(d.x() * chord.y() - d.y() * chord.x()) / length : std::hypot(d.x(), d.y());
    };
    return off(c[1]) <= tolerance && off(c[2]) <= tolerance;
}

QRectF hull(const Cubic& c) {
    const auto [left, right] = std::minmax({c[0].x(), c[1].x(), c[2].x(), c[3].x()});
    const auto [top, bottom] = std::minmax({c[0].y(), c[1].y(), c[2].y(), c[3].y()});
    return QRectF(QPointF(left, top), QPointF(right, bottom));
}

/// One past the last element of the subpath that begins at `start`.
int subpath_end(const QPainterPath& path, int start) {
    int end = start + 1;
    while (end < path.elementCount() && !path.elementAt(end).isMoveTo())
        ++end;
    return end;
}

class Cutter {
public:
    Cutter(const QRectF& box, double pixel, bool filling, bool hairline = false)
        : box_(box), filling_(filling), largest_(LARGEST_CURVE * pixel), longest_(LONGEST_LINE * pixel),
          flat_(FLAT * pixel), hairline_(hairline) {}

    QPainterPath cut(const QPainterPath& path) {
        out_.setFillRule(path.fillRule());
        for (int start = 0, end; start < path.elementCount(); start = end) {
            end = subpath_end(path, start);
            subpath(path, start, end);
        }
        return std::move(out_);
    }

private:
    struct Step {
        QPointF from, c1, c2, to;
        bool curve;
        bool kept;           ///< it comes into the box
        bool hidden = false; ///< a stretch of a long line that is neither in the box nor by a part that is
    };

    void subpath(const QPainterPath& path, int start, int end) {
        steps_.clear();
        QPointF at = path.elementAt(start);
        for (int i = start + 1; i < end; ++i) {
            const QPointF to = path.elementAt(i);
            if (path.elementAt(i).isLineTo()) {
                line(at, to);
            } else {
                curve({at, to, path.elementAt(i + 1), path.elementAt(i + 2)}, 0);
                i += 2;
            }
            at = path.elementAt(i);
        }
        if (filling_ || steps_.empty())
            return emit_all(path.elementAt(start));
        const QPointF first = path.elementAt(start);
        emit_shown(qFuzzyCompare(first.x(), at.x()) && qFuzzyCompare(first.y(), at.y()));
    }

    /// A long line of a wide stroke is cut to what lies in the box, and to the ends by which it joins the lines before
    /// and after it. A hairline keeps its lines whole: the stroker clips them itself, and one begun elsewhere would
    /// fall on its pixels a little differently.
    void line(QPointF from, QPointF to) {
        const auto inside = Path_Cut::stretch_inside(from, to, box_);
        const QPointF along = to - from;
        const double length = std::hypot(along.x(), along.y());
        if (filling_ || hairline_ || !(length > longest_))
            return steps_.push_back({from, {}, {}, to, false, filling_ || inside.has_value()});
        const auto at = [&](double fraction) { return from + along * fraction; };
        const auto [enters, leaves] =
            inside.value_or(std::pair(longest_ / length, 1 - longest_ / length)); // else its two ends only
        if (enters > 0)
            steps_.push_back({from, {}, {}, at(enters), false, false, inside.has_value()});
        steps_.push_back({at(enters), {}, {}, at(leaves), false, inside.has_value(), !inside});
        if (leaves < 1)
            steps_.push_back({at(leaves), {}, {}, to, false, false, inside.has_value()});
    }

    /// A curve beyond the box becomes the line between its ends: where that is stroked, it lies beyond the box too.
    void curve(const Cubic& c, int depth) {
        const QRectF box = hull(c);
        if (!touches(box, box_))
            return steps_.push_back({c[0], {}, {}, c[3], false, filling_});
        // A part split from a curve larger than the screen is most often as good as straight.
        if (depth > 0 && is_flat(c, flat_))
            return steps_.push_back({c[0], {}, {}, c[3], false, true});
        if (depth == DEEPEST_SPLIT || std::max(box.width(), box.height()) <= largest_)
            return steps_.push_back({c[0], c[1], c[2], c[3], true, true});
        const auto [first, second] = halves(c);
        curve(first, depth + 1);
        curve(second, depth + 1);
    }

    void emit(const Step& step) { step.curve ? out_.cubicTo(step.c1, step.c2, step.to) : out_.lineTo(step.to); }

    void emit_all(QPointF start) {
        out_.moveTo(start);
        for (const Step& step : steps_)
            emit(step);
    }

    /// The steps in the box, each stretch of them with the step before and after it: the stroker then joins and
    /// caps them as it does the whole, and a hairline falls on the same pixels, which a cap of its own would shift.
    /// The subpath that `comes_back` is gone round, so that a stretch across its start keeps its join there.
    void emit_shown(bool comes_back) {
        const auto n = int(steps_.size());
        const auto next = [&](int i, int by) { return comes_back ? (i + by + n) % n : i + by; };
        shown_.assign(n, false);
        for (int i = 0; i < n; ++i)
            if (steps_[i].kept)
                for (const int j : {next(i, -1), i, next(i, 1)})
                    if (j >= 0 && j < n && !steps_[j].hidden)
                        shown_[j] = true;
        if (std::ranges::all_of(shown_, [](bool shown) { return shown; }))
            return emit_all(steps_.front().from);
        const int begin = comes_back ? next(int(std::ranges::find(shown_, false) - shown_.begin()), 1) : 0;
        for (int k = 0, i = begin, previous = -1; k < n; ++k, previous = i, i = next(i, 1)) {
            if (!shown_[i])
                continue;
            if (previous < 0 || !shown_[previous])
                out_.moveTo(steps_[i].from);
            emit(steps_[i]);
        }
    }

    const QRectF box_;
    const bool filling_;
    const double largest_; ///< the largest part of a curve kept whole
    const double longest_; ///< the longest line of a wide stroke kept whole
    const double flat_;
    const bool hairline_;
    std::vector<Step> steps_;
    std::vector<bool> shown_;
    QPainterPath out_;
};

/// The rings of a filled path as polygons, curves made lines: beyond the box each curve is the line between its
/// ends, and into it split until flat.
class Flattener {
public:
    Flattener(const QRectF& box, double pixel) : box_(box), flat_(FLAT * pixel) {}

    std::vector<QPolygonF> rings(const QPainterPath& path) {
        std::vector<QPolygonF> rings;
        for (int i = 0; i < path.elementCount(); ++i) {
            const QPainterPath::Element element = path.elementAt(i);
            if (element.isMoveTo()) {
                rings.emplace_back();
                rings.back().push_back(element);
            } else if (element.isLineTo()) {
                rings.back().push_back(element);
            } else {
                curve(rings.back(), {rings.back().back(), element, path.elementAt(i + 1), path.elementAt(i + 2)}, 0);
                i += 2;
            }
        }
        return rings;
    }

private:
    void curve(QPolygonF& ring, const Cubic& c, int depth) {
        if (depth == DEEPEST_SPLIT || !touches(hull(c), box_) || is_flat(c, flat_))
            return ring.push_back(c[3]);
        const auto [first, second] = halves(c);
        curve(ring, first, depth + 1);
        curve(ring, second, depth + 1);
    }

    const QRectF box_;
    const double flat_;
};

/// The part of the ring on the inner side of one edge of a box, as Sutherland and Hodgman cut it: what lies within
/// the box is wound as often as before.
template <class Inside, class Crossing>
QPolygonF clip_ring(const QPolygonF& ring, Inside inside, Crossing crossing) {
    QPolygonF kept;
    for (qsizetype i = 0; i < ring.size(); ++i) {
        const QPointF from = ring[(i + ring.size() - 1) % ring.size()], to = ring[i];
        if (inside(to)) {
            if (!inside(from))
                kept.push_back(crossing(from, to));
            kept.push_back(to);
        } else if (inside(from)) {
            kept.push_back(crossing(from, to));
        }
    }
    return kept;
}

double signed_area(const QPolygonF& ring) {
    double twice = 0;
    for (qsizetype i = 0; i < ring.size(); ++i) {
        const QPointF a = ring[i], b = ring[(i + 1) % ring.size()];
        twice += a.x() * b.y() - b.x() * a.y();
    }
    return twice / 2;
}

} // namespace

QPolygonF Path_Cut::clipped(QPolygonF ring, const QRectF& box) {
    const auto at_x = [](double x) {
        return
            [x](QPointF a, QPointF b) { return QPointF(x, a.y() + (b.y() - a.y()) * (x - a.x()) / (b.x() - a.x())); };
    };
    const auto at_y = [](double y) {
        return
            [y](QPointF a, QPointF b) { return QPointF(a.x() + (b.x() - a.x()) * (y - a.y()) / (b.y() - a.y()), y); };
    };
    ring = clip_ring(
        ring, [&](QPointF p) { return p.x() >= box.left(); }, at_x(box.left()));
    ring = clip_ring(
        ring, [&](QPointF p) { return p.x() <= box.right(); }, at_x(box.right()));
    ring = clip_ring(
        ring, [&](QPointF p) { return p.y() >= box.top(); }, at_y(box.top()));
    return clip_ring(
        ring, [&](QPointF p) { return p.y() <= box.bottom(); }, at_y(box.bottom()));
}

bool Path_Cut::covered(const QImage& layer, const QRect& box) {
    for (int y = box.top(); y <= box.bottom(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(layer.constScanLine(y));
        for (int x = box.left(); x <= box.right(); ++x)
            if (qAlpha(row[x]) != 255)
                return false;
    }
    return true;
}

bool Path_Cut::covers(const QPainterPath& path, const QRectF& box, double half_width) {
    const std::array corners{box.topLeft(), box.topRight(), box.bottomLeft(), box.bottomRight()};
    for (int i = 1; i < path.elementCount(); ++i) {
        if (!path.elementAt(i).isLineTo())
            continue;
        const QPointF from = path.elementAt(i - 1), along = QPointF(path.elementAt(i)) - from;
        const double length = std::hypot(along.x(), along.y());
        if (!(length > 0))
            continue;
        const QPointF unit = along / length;
        if (std::ranges::all_of(corners, [&](QPointF corner) {
                const QPointF d = corner - from;
                const double on = d.x() * unit.x() + d.y() * unit.y(), off = d.x() * unit.y() - d.y() * unit.x();
                return on >= 0 && on <= length && std::abs(off) <= half_width;
            }))
            return true;
    }
    return false;
}

QPainterPath Path_Cut::filled_within(const QPainterPath& path, const QRectF& box, double pixel) {
    QPainterPath within;
    within.setFillRule(path.fillRule());
    for (const QPolygonF& ring : Flattener(box, pixel).rings(path))
        if (const QPolygonF kept = Path_Cut::clipped(ring, box); kept.size() > 2)
            within.addPolygon(kept), within.closeSubpath();
    return within;
}

std::optional<std::pair<double, double>> Path_Cut::stretch_inside(QPointF a, QPointF b, const QRectF& box) {
    double from = 0, to = 1;
    const QPointF d = b - a;
    // Keeps the fractions t for which p * t <= q.
    const auto keep = [&](double p, double q) {
        if (p == 0)
            return q >= 0;
        const double t = q / p;
        if (p < 0)
            from = std::max(from, t);
        else
            to = std::min(to, t);
        return from <= to;
    };
    if (keep(-d.x(), a.x() - box.left()) && keep(d.x(), box.right() - a.x()) && keep(-d.y(), a.y() - box.top()) &&
        keep(d.y(), box.bottom() - a.y()))
        return std::pair(from, to);
    return std::nullopt;
}

QPainterPath Path_Cut::outline_within(const QPainterPath& outline, const QRectF& box, double pixel) {
    // The outline fills where its rings wind round a point at all, and a closed path's inner ring winds against its
    // outer one, leaving the hole. Rings that are the same to a 64th of a pixel, as the treads of a flight as wide as
    // a town are, are counted rather than kept, each as often as it winds one way more than the other; so is the
    // whole box, which many rings may cover.
    const double whole = box.width() * box.height();
    std::map<std::vector<std::pair<qint64, qint64>>, std::pair<QPolygonF, qint64>> rings;
    qint64 covering = 0;
    for (const QPolygonF& ring : Flattener(box, pixel).rings(outline)) {
        QPolygonF kept = Path_Cut::clipped(ring, box);
        const double area = signed_area(kept);
        const int turn = area > 0 ? 1 : -1;
        // A ring of no area fills nothing, but the rasterizer would follow its edges down the box all the same.
        if (!(std::abs(area) > whole * 1e-12))
            continue;
        if (std::abs(area) >= whole * (1 - 1e-9)) {
            covering += turn;
            continue;
        }
        if (turn < 0)
            std::ranges::reverse(kept);
        std::vector<std::pair<qint64, qint64>> key;
        for (const QPointF point : kept)
            key.emplace_back(std::llround(point.x() * 64 / pixel), std::llround(point.y() * 64 / pixel));
        auto& [polygon, count] = rings[std::move(key)];
        if (polygon.isEmpty())
            polygon = std::move(kept);
        count += turn;
    }
    QPainterPath within;
    within.setFillRule(Qt::WindingFill);
    // Each ring winds by one where it winds at all, so a count beyond one more than all the others adds nothing.
    const qint64 most =
        std::ranges::count_if(rings, [](const auto& ring) { return ring.second.second != 0; }) + (covering != 0);
    const auto add = [&](QPolygonF polygon, qint64 count) {
        if (count < 0)
            std::ranges::reverse(polygon);
        for (qint64 i = std::min(std::abs(count), most); i > 0; --i)
            within.addPolygon(polygon), within.closeSubpath();
    };
    add(QPolygonF(box), covering);
    for (auto& [key, ring] : rings)
        add(std::move(ring.first), ring.second);
    return within;
}

QPainterPath Path_Cut::stroked_part(const QPainterPath& path, const QRectF& box, double pixel, bool hairline) {
    return Cutter(box, pixel, false, hairline).cut(path);
}

QPainterPath Path_Cut::filled_part(const QPainterPath& path, const QRectF& box, double pixel) {
    return Cutter(box, pixel, true).cut(path);
}
