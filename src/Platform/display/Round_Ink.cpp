#include "Platform/display/Round_Ink.h"

#include "Platform/display/Path_Cut.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <optional>
#include <utility>

namespace {

using Span = std::pair<double, double>;

constexpr double NONE = std::numeric_limits<double>::infinity();

/// A pen of a radius of fewer pixels than this inks line by line however thick its lines lie.
constexpr double NARROW = 3;

/// The most cells that inking by distance takes: about 130 MB for a while, and a wide pen on a large screen.
constexpr double MOST_CELLS = 16e6;

} // namespace

/// A line, with what each row of pixels it crosses asks of it worked out once.
struct Round_Ink::Line {
    Line(QPointF from, QPointF to) : from(from), to(to) {
        const QPointF along = to - from;
        length = std::sqrt(QPointF::dotProduct(along, along));
        if (length > 0)
            unit = along / length;
        over_x = std::abs(unit.x()) < 1e-12 ? 0 : 1 / unit.x();
        over_y = std::abs(unit.y()) < 1e-12 ? 0 : 1 / unit.y();
    }

    /// Where the row at height `y` crosses the points within `radius` of the line: as they make a convex shape, one
    /// span, which takes in where it crosses the disks about the ends and the band between them.
    std::optional<Span> crossing(double radius, double y) const {
        double low = NONE, high = -NONE;
        for (const QPointF end : {from, to})
            if (const double up = y - end.y(); up * up < radius * radius) {
                const double half = std::sqrt(radius * radius - up * up);
                low = std::min(low, end.x() - half), high = std::max(high, end.x() + half);
            }
        if (length > 0) {
            // A point of the row `t` to the right of `from` lies in the band where its distance along the line is
            // within the line's length and its distance across it within the radius; each is linear in `t`.
            const double up = y - from.y();
            double first = -NONE, last = NONE;
            const auto within = [&](double slope, double over_slope, double at_zero, double least, double most) {
                if (over_slope == 0) {
                    if (at_zero < least || at_zero > most)
                        first = NONE;
                    return;
                }
                const double at_least = (least - at_zero) * over_slope, at_most = (most - at_zero) * over_slope;
                first = std::max(first, slope > 0 ? at_least : at_most);
                last = std::min(last, slope > 0 ? at_most : at_least);
            };
            within(unit.x(), over_x, up * unit.y(), 0, length);
            within(unit.y(), over_y, -up * unit.x(), -radius, radius);
            if (first <= last)
                low = std::min(low, from.x() + first), high = std::max(high, from.x() + last);
        }
        if (!(low < high))
            return std::nullopt;
        return Span{low, high};
    }

    /// How far `point` lies from the line.
    double distance(QPointF point) const {
        const QPointF centre = point;
        const double t = length > 0 ? std::clamp(QPointF::dotProduct(centre - from, unit), 0.0, length) : 0;
        const QPointF apart = centre - (from + t * unit);
        return std::sqrt(QPointF::dotProduct(apart, apart));
    }

    QPointF from, to, unit;
    double length, over_x, over_y;
};

namespace {

/// Whole numbers below and above `value`, which lies well within an int: the library's own are calls of their own
/// where the processor is not known to round, and a row of pixels asks for them at every line it crosses.
int below(double value) {
    const int whole = int(value);
    return whole - (value < whole);
}
int above(double value) {
    const int whole = int(value);
    return whole + (value > whole);
}

/// The pixels of a row from 0 to `count` less one whose centres lie within `span`, if any, as their first and last.
std::optional<std::pair<int, int>> pixels_within(const Span& span, int count) {
    // Clamped before they become whole numbers: a line all but level crosses a row over a great length.
    const int first = above(std::clamp(span.first - 0.5, -1.0, double(count)));
    const int last = below(std::clamp(span.second - 0.5, -1.0, double(count)));
    if (first > last || last < 0 || first >= count)
        return std::nullopt;
    return std::pair{std::max(0, first), std::min(count - 1, last)};
}

} // namespace

Round_Ink::Round_Ink(const QRect& pixels, double radius)
    : pixels_(pixels), width_(std::max(0, pixels.width())), height_(std::max(0, pixels.height())),
      radius_(std::max(radius, 0.5)) {}

Round_Ink::~Round_Ink() = default;

void Round_Ink::add(QPointF from, QPointF to) {
    lines_.emplace_back(from - pixels_.topLeft(), to - pixels_.topLeft());
    rows_ += std::min(std::abs(to.y() - from.y()) + 2 * radius_ + 2, double(height_));
}

std::uint8_t Round_Ink::depth(double distance) const {
    return std::uint8_t(std::clamp(radius_ + 0.5 - distance, 0.0, 1.0) * 255 + 0.5);
}

Round_Ink::Inked Round_Ink::inked(Way way) {
    coverage_.assign(std::size_t(width_) * height_, 0);
    if (way == Way::cheaper) {
        // A row a line crosses costs about as much as six pixels do, each looked at for its distance; the margin
        // about the pixels is where lines reach into them from. A pixel near the pen's edge is measured to each line
        // near it, and for a narrow pen that is nearly every pixel inked.
        // The grid of cells it measures by holds that margin too, at eight bytes a cell.
        const double margin = std::ceil(radius_) + 2, cells = (width_ + 2 * margin) * (height_ + 2 * margin);
        const bool thick = rows_ * 6 > cells, small = cells <= MOST_CELLS;
        way = thick && small && radius_ >= NARROW ? Way::by_distance : Way::line_by_line;
    }
    way == Way::by_distance ? ink_by_distance() : ink_line_by_line();
    return {pixels_, std::move(coverage_)};
}

QImage Round_Ink::Inked::image(const QColor& color) const {
    std::array<QRgb, 256> shades;
    for (int value = 0; value < 256; ++value) {
        const int alpha = int(std::lround(color.alphaF() * value));
        shades[value] = qPremultiply(qRgba(color.red(), color.green(), color.blue(), alpha));
    }
    const int width = pixels.width();
    QImage picture(pixels.size(), QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < pixels.height(); ++y) {
        auto* out = reinterpret_cast<QRgb*>(picture.scanLine(y));
        const std::uint8_t* row = coverage.data() + std::size_t(y) * width;
        for (int x = 0; x < width; ++x)
            out[x] = shades[row[x]];
    }
    return picture;
}

void Round_Ink::ink_line_by_line() {
    // Within the inner radius a pixel is inked whole; out to the outer radius, by its distance.
    const double outer = radius_ + 0.5, inner = radius_ - 0.5;
    const auto ink_line = [&](const Line& line) {
        const double top = std::clamp(std::min(line.from.y(), line.to.y()) - outer - 0.5, -1.0, double(height_));
        const double bottom = std::clamp(std::max(line.from.y(), line.to.y()) + outer - 0.5, -1.0, double(height_));
        for (int y = std::max(0, above(top)); y <= std::min(height_ - 1, below(bottom)); ++y) {
            const double centre = y + 0.5;
            const auto outer_span = line.crossing(outer, centre);
            const auto outer_pixels = outer_span ? pixels_within(*outer_span, width_) : std::nullopt;
            if (!outer_pixels)
                continue;
            const auto inner_span = inner > 0 ? line.crossing(inner, centre) : std::nullopt;
            const auto inner_pixels = inner_span ? pixels_within(*inner_span, width_) : std::nullopt;
            const auto [left, right] =
                inner_pixels ? *inner_pixels : std::pair{outer_pixels->second + 1, outer_pixels->second};
            std::uint8_t* row = coverage_.data() + std::size_t(y) * width_;
            if (left <= right)
                std::fill(row + left, row + right + 1, std::uint8_t(255));
            const auto ink = [&](int x) { row[x] = std::max(row[x], depth(line.distance({x + 0.5, centre}))); };
            for (int x = outer_pixels->first; x <= (left <= right ? left - 1 : outer_pixels->second); ++x)
                ink(x);
            if (left <= right)
                for (int x = right + 1; x <= outer_pixels->second; ++x)
                    ink(x);
        }
    };
    // Lines go in runs, and a run is left out where those before it inked all it could reach: a wide pen over many
    // lines soon inks all it is painted on, and what comes after costs no more than looking.
    constexpr std::size_t RUN = 64;
    for (std::size_t start = 0; start < lines_.size(); start += RUN) {
        const std::size_t end = std::min(lines_.size(), start + RUN);
        double left = NONE, top = NONE, right = -NONE, bottom = -NONE;
        for (std::size_t i = start; i < end; ++i)
            for (const QPointF point : {lines_[i].from, lines_[i].to})
                left = std::min(left, point.x()), right = std::max(right, point.x()), top = std::min(top, point.y()),
                bottom = std::max(bottom, point.y());
        if (covered(QRectF(QPointF(left, top), QPointF(right, bottom)).adjusted(-outer, -outer, outer, outer)))
            continue;
        for (std::size_t i = start; i < end; ++i)
            ink_line(lines_[i]);
    }
}

bool Round_Ink::covered(const QRectF& box) const {
    const int left = std::max(0, below(std::clamp(box.left(), -1.0, double(width_))));
    const int right = std::min(width_ - 1, above(std::clamp(box.right(), -1.0, double(width_))));
    const int top = std::max(0, below(std::clamp(box.top(), -1.0, double(height_))));
    const int bottom = std::min(height_ - 1, above(std::clamp(box.bottom(), -1.0, double(height_))));
    for (int y = top; y <= bottom; ++y) {
        const std::uint8_t* row = coverage_.data() + std::size_t(y) * width_;
        if (std::any_of(row + left, row + right + 1, [](std::uint8_t value) { return value != 255; }))
            return false;
    }
    return true;
}

void Round_Ink::ink_by_distance() {
    // Each line lists itself in the cells of a grid it passes through, over the pixels and a margin about them as
    // far as the pen reaches. Every pixel finds its nearest listed cell in two sweeps: down each column, then along
    // each row, as the lowest of the parabolas that the cells of the row's columns raise. A pixel far within the pen
    // or far beyond it is known from that cell's distance alone: the line through the cell lies within half a
    // cell's diagonal of it. A pixel near the pen's edge is measured to each line listed in the cells that could
    // hold a nearer line: those no nearer than the nearest cell, and no further than the pen reaches.
    constexpr double HALF_DIAGONAL = 0.71;
    const int margin = int(std::ceil(radius_)) + 2;
    const int columns = width_ + 2 * margin, rows = height_ + 2 * margin;
    const std::size_t cells = std::size_t(columns) * rows;
    const QRectF grid(-margin, -margin, columns, rows);
    // The cells a line passes through, each once, from one to the next across the nearer of their sides.
    const auto walk = [&](const Line& line, const auto& visit) {
        const auto inside = Path_Cut::stretch_inside(line.from, line.to, grid);
        if (!inside)
            return;
        const QPointF along = line.to - line.from;
        const QPointF from = line.from + inside->first * along + QPointF(margin, margin);
        const QPointF to = line.from + inside->second * along + QPointF(margin, margin);
        const auto cell_of = [](double at, int count) { return std::clamp(below(at), 0, count - 1); };
        int x = cell_of(from.x(), columns), y = cell_of(from.y(), rows);
        const int last_x = cell_of(to.x(), columns), last_y = cell_of(to.y(), rows);
        const QPointF step = to - from;
        const int step_x = step.x() > 0 ? 1 : -1, step_y = step.y() > 0 ? 1 : -1;
        // How far along the line, as a fraction of it, it next crosses a side, and how far it goes between sides.
        const double per_x = step.x() != 0 ? 1 / std::abs(step.x()) : NONE;
        const double per_y = step.y() != 0 ? 1 / std::abs(step.y()) : NONE;
        double next_x = step.x() != 0 ? (step.x() > 0 ? x + 1 - from.x() : from.x() - x) * per_x : NONE;
        double next_y = step.y() != 0 ? (step.y() > 0 ? y + 1 - from.y() : from.y() - y) * per_y : NONE;
        visit(std::size_t(y) * columns + x);
        for (int left = std::abs(last_x - x) + std::abs(last_y - y); left > 0; --left) {
            if (next_x < next_y)
                x += step_x, next_x += per_x;
            else
                y += step_y, next_y += per_y;
            if (x < 0 || y < 0 || x >= columns || y >= rows)
                return;
            visit(std::size_t(y) * columns + x);
        }
    };
    std::vector<int> first(cells + 1, 0); // of each cell's lines in `listed`
    for (const Line& line : lines_)
        walk(line, [&](std::size_t cell) { ++first[cell + 1]; });
    for (std::size_t cell = 0; cell < cells; ++cell)
        first[cell + 1] += first[cell];
    std::vector<int> listed(static_cast<std::size_t>(first[cells])), filled(first.begin(), first.end() - 1);
    for (std::size_t i = 0; i < lines_.size(); ++i)
        walk(lines_[i], [&](std::size_t cell) { listed[std::size_t(filled[cell]++)] = int(i); });
    const auto is_listed = [&](std::size_t cell) { return first[cell + 1] > first[cell]; };

    // The row of the nearest listed cell in each cell's column, or -1.
    std::vector<int> nearest_row(cells, -1), last(columns, -1);
    for (int y = 0; y < rows; ++y)
        for (int x = 0; x < columns; ++x) {
            const std::size_t cell = std::size_t(y) * columns + x;
            if (is_listed(cell))
                last[x] = y;
            nearest_row[cell] = last[x];
        }
    std::fill(last.begin(), last.end(), -1);
    for (int y = rows - 1; y >= 0; --y)
        for (int x = 0; x < columns; ++x) {
            const std::size_t cell = std::size_t(y) * columns + x;
            if (is_listed(cell))
                last[x] = y;
            if (last[x] >= 0 && (nearest_row[cell] < 0 || last[x] - y < y - nearest_row[cell]))
                nearest_row[cell] = last[x];
        }

    const double reach = radius_ + 0.5 + HALF_DIAGONAL;
    const auto measured = [&](int x, int y, int near_x, int near_y, long nearest_squared) {
        const double nearest_cell = std::sqrt(double(nearest_squared));
        const QPointF centre(x - margin + 0.5, y - margin + 0.5);
        double nearest = NONE;
        // The lines of the nearest cell first: most often one of them inks the pixel whole, and then that is all.
        const auto measure_cell = [&](std::size_t cell) {
            for (int i = first[cell]; i < first[cell + 1]; ++i)
                nearest = std::min(nearest, lines_[std::size_t(listed[std::size_t(i)])].distance(centre));
            return nearest <= radius_ - 0.5;
        };
        if (measure_cell(std::size_t(near_y) * columns + near_x))
            return std::uint8_t(255);
        const double outer = std::min(reach, nearest_cell + 2 * HALF_DIAGONAL);
        const int most = int(std::floor(outer));
        for (int dy = std::max(-most, -y); dy <= std::min(most, rows - 1 - y); ++dy) {
            const double wide = std::sqrt(std::max(0.0, outer * outer - dy * dy));
            // Cells nearer than the nearest listed one, which list nothing, in whole numbers: their distances
            // squared are, and a square root's rounding must not leave out the nearest cell itself.
            const long clear = nearest_squared - long(dy) * dy;
            long skip = clear > 0 ? long(std::sqrt(double(clear))) : -1;
            while (skip >= 0 && skip * skip >= clear)
                --skip;
            while ((skip + 1) * (skip + 1) < clear)
                ++skip;
            const int farthest = int(std::floor(wide));
            for (int dx = std::max(-farthest, -x); dx <= std::min(farthest, columns - 1 - x); ++dx) {
                if (std::abs(dx) <= skip)
                    dx = skip + 1;
                if (dx > std::min(farthest, columns - 1 - x))
                    break;
                if (measure_cell(std::size_t(y + dy) * columns + (x + dx)))
                    return std::uint8_t(255);
            }
        }
        return depth(nearest);
    };

    std::vector<int> parabola(columns);        // the columns whose parabolas make the lowest
    std::vector<double> height(columns);       // of each
    std::vector<double> boundary(columns + 1); // where each begins to be the lowest
    for (int y = margin; y < margin + height_; ++y) {
        const auto rise = [&](int x) {
            const double apart = y - nearest_row[std::size_t(y) * columns + x];
            return apart * apart;
        };
        int lowest = -1;
        for (int x = 0; x < columns; ++x) {
            if (nearest_row[std::size_t(y) * columns + x] < 0)
                continue;
            const double h = rise(x);
            double begins = -NONE;
            while (lowest >= 0) {
                const int p = parabola[lowest];
                begins = ((h + double(x) * x) - (height[lowest] + double(p) * p)) / (2.0 * (x - p));
                if (begins > boundary[lowest])
                    break;
                --lowest;
            }
            ++lowest;
            parabola[lowest] = x, height[lowest] = h, boundary[lowest] = lowest == 0 ? -NONE : begins;
            boundary[lowest + 1] = NONE;
        }
        if (lowest < 0)
            continue;
        std::uint8_t* row = coverage_.data() + std::size_t(y - margin) * width_;
        int at = 0;
        for (int x = margin; x < margin + width_; ++x) {
            while (boundary[at + 1] < x)
                ++at;
            const int near_x = parabola[at], near_y = nearest_row[std::size_t(y) * columns + near_x];
            const long across = x - near_x, nearest_squared = across * across + long(height[at]);
            const double nearest_cell = std::sqrt(double(nearest_squared));
            if (nearest_cell + HALF_DIAGONAL <= radius_ - 0.5)
                row[x - margin] = 255;
            else if (nearest_cell < reach + HALF_DIAGONAL)
                row[x - margin] = measured(x, y, near_x, near_y, nearest_squared);
        }
    }
}
