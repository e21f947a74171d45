#include "Platform/display/Path_Cut.h"

#include <algorithm>
#include <array>
#include <vector>

namespace {

/// Halving a curve this many times leaves a part a billionth of its size, which is below any pixel.
constexpr int DEEPEST_SPLIT = 40;

/// Unlike QRectF's own test, true of a box without width or height too.
bool touches(const QRectF& a, const QRectF& b) {
    return a.left() <= b.right() && a.right() >= b.left() && a.top() <= b.bottom() && a.bottom() >= b.top();
}

/// Whether some of the segment from `a` to `b` lies in `box`.
bool crosses(QPointF a, QPointF b, const QRectF& box) {
    double from = 0, to = 1; // the fractions of the segment still inside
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
    return keep(-d.x(), a.x() - box.left()) && keep(d.x(), box.right() - a.x()) && keep(-d.y(), a.y() - box.top()) &&
           keep(d.y(), box.bottom() - a.y());
}

using Cubic = std::array<QPointF, 4>;

std::pair<Cubic, Cubic> halves(const Cubic& c) {
    const QPointF ab = (c[0] + c[1]) / 2, bc = (c[1] + c[2]) / 2, cd = (c[2] + c[3]) / 2;
    const QPointF abc = (ab + bc) / 2, bcd = (bc + cd) / 2, middle = (abc + bcd) / 2;
    return {{c[0], ab, abc, middle}, {middle, bcd, cd, c[3]}};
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
    Cutter(const QRectF& box, double largest, bool filling) : box_(box), filling_(filling), largest_(largest) {}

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
        bool kept; ///< it comes into the box
    };

    void subpath(const QPainterPath& path, int start, int end) {
        steps_.clear();
        QPointF at = path.elementAt(start);
        for (int i = start + 1; i < end; ++i) {
            const QPointF to = path.elementAt(i);
            if (path.elementAt(i).isLineTo()) {
                steps_.push_back({at, {}, {}, to, false, filling_ || crosses(at, to, box_)});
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

    /// A curve beyond the box becomes the line between its ends: where that is stroked, it lies beyond the box too.
    void curve(const Cubic& c, int depth) {
        const QRectF box = hull(c);
        if (!touches(box, box_))
            return steps_.push_back({c[0], {}, {}, c[3], false, filling_});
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
                    if (j >= 0 && j < n)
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
    std::vector<Step> steps_;
    std::vector<bool> shown_;
    QPainterPath out_;
};

} // namespace

QPainterPath Path_Cut::stroked_part(const QPainterPath& path, const QRectF& box, double largest) {
    return Cutter(box, largest, false).cut(path);
}

QPainterPath Path_Cut::filled_part(const QPainterPath& path, const QRectF& box, double largest) {
    return Cutter(box, largest, true).cut(path);
}
