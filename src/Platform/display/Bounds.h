// A compact axis-aligned box for culling and damage. Unlike a QRectF, a box without width or height is not empty.
#pragma once

#include <QRectF>
#include <QTransform>

#include <algorithm>
#include <cmath>

struct Bounds {
    /// Nothing further out than this is ever shown.
    static constexpr float far = 1e9f;
    /// Hairlines and smoothing reach this many pixels beyond the geometry.
    static constexpr double fringe = 2;

    Bounds() = default;
    /// Empty if `rect` holds a value that is not a number.
    explicit Bounds(const QRectF& rect) {
        if (std::isnan(rect.right() + rect.bottom()))
            return;
        const auto limit = [](double value) { return static_cast<float>(std::clamp<double>(value, -far, far)); };
        const QRectF r = rect.normalized();
        left = limit(r.left()), top = limit(r.top()), right = limit(r.right()), bottom = limit(r.bottom());
    }

    bool empty() const { return left > right || top > bottom; }
    QRectF rect() const { return empty() ? QRectF() : QRectF(QPointF(left, top), QPointF(right, bottom)); }
    bool touches(const Bounds& other) const { return !(*this & other).empty(); }
    Bounds grown(double by) const { return empty() ? Bounds() : Bounds(rect().adjusted(-by, -by, by, by)); }
    Bounds mapped(const QTransform& transform) const { return empty() ? Bounds() : Bounds(transform.mapRect(rect())); }

    void operator|=(const Bounds& other) {
        if (other.empty())
            return;
        left = std::min(left, other.left), top = std::min(top, other.top);
        right = std::max(right, other.right), bottom = std::max(bottom, other.bottom);
    }
    friend bool operator==(const Bounds&, const Bounds&) = default;
    friend Bounds operator&(Bounds a, const Bounds& b) {
        a.left = std::max(a.left, b.left), a.top = std::max(a.top, b.top);
        a.right = std::min(a.right, b.right), a.bottom = std::min(a.bottom, b.bottom);
        return a;
    }

    float left = INFINITY, top = INFINITY, right = -INFINITY, bottom = -INFINITY;
};

/// At least as far as something is painted, and at least as far as it can be hit.
struct Extent {
    Bounds ink, touch;

    void operator|=(const Extent& other) { ink |= other.ink, touch |= other.touch; }
};

/// How much `transform` enlarges lengths, on average over both axes.
inline double magnification(const QTransform& transform) {
    return std::sqrt(std::abs(transform.m11() * transform.m22() - transform.m12() * transform.m21()));
}
