// The retained vector drawing of one node: a list of paths, each with its stroke and its fill.
#pragma once

#include "Platform/display/Bounds.h"
#include "Platform/display/Effects.h"

#include <QPainterPath>

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

class Node;
class QPainter;

enum class Caps : std::uint8_t { none, round };
enum class Joints : std::uint8_t { bevel, miter, round };

struct Stroke {
    double width = 0; ///< 0 is a hairline: one screen pixel at every zoom, which is also the least any stroke shows
    Color color = 0;
    Caps caps = Caps::round; // beside the colour, in the room its alignment leaves: every path drawn keeps a stroke
    Joints joints = Joints::round;
    double alpha = 1;
    /// Above 0, the stroke is painted in a repeating gradient that starts at the node's origin and runs along
    /// `dash_angle` (radians): clear in the first half of each period, in colour in the second.
    double dash_period = 0;
    double dash_angle = 0;
};

struct Fill {
    Color color = 0;
    double alpha = 1;
};

class Graphics {
public:
    /// Consecutive elements of a path, which hit testing outlines only when the pointer comes near their points.
    struct Run {
        int start;   ///< its first element
        int closing; ///< in a subpath cut into runs that comes back to its start, the run at its other end; else -1
        Bounds box;  ///< its points, and the point where it begins if that ends the run before
    };

    explicit Graphics(Node& owner) : owner_(owner) {}

    void clear();
    bool empty() const { return items_.empty(); }
    void stroke(QPainterPath path, const Stroke& stroke) { draw(std::move(path), stroke, {}); }
    void fill(QPainterPath path, const Fill& fill) { draw(std::move(path), {}, fill); }
    /// The fill, then the stroke over it. A path that is empty or out of all reach is dropped.
    void draw(QPainterPath path, std::optional<Stroke> stroke, std::optional<Fill> fill);
    /// A horizontal and a vertical line through `centre`, each reaching `reach` to either side, as two paths: when
    /// a long cross moves, only the strips under its lines need painting again.
    void stroke_cross(QPointF centre, double reach, const Stroke& stroke);

private:
    friend class Node;

    struct Item {
        QPainterPath path;
        std::optional<Stroke> stroke;
        std::optional<Fill> fill;
        Bounds reach; ///< stroke included
        bool upright; ///< made of horizontal and vertical lines only
        /// Of a long path, made when it is first hit or painted by its runs; a short one is one run, found as needed.
        mutable std::unique_ptr<const std::vector<Run>> runs;

        bool shows() const { return (stroke && stroke->alpha > 0) || (fill && fill->alpha > 0); }
    };

    /// Every node keeps a few items, so an item's runs cost it a pointer only.
    static std::span<const Run> runs(const Item& item, Run& one);

    Bounds bounds() const;
    Extent extent() const;
    /// `pixel` is the length of one screen pixel in the node's coordinates.
    bool contains(QPointF local, double pixel) const;
    /// Leaves out what lies outside `area`.
    void paint(QPainter& painter, const Bounds& area, Tint tint) const;
    QPainterPath near_runs(const Item& item, const Bounds& box, double pixel) const;

    Node& owner_;
    std::vector<Item> items_;
};

/// The everyday paths. Each is empty if one of its numbers is not finite.
namespace Shapes {
QPainterPath line(QPointF from, QPointF to);
QPainterPath polyline(std::initializer_list<QPointF> points);
QPainterPath polygon(std::initializer_list<QPointF> corners);
QPainterPath curve(QPointF from, QPointF control, QPointF to);
QPainterPath rect(const QRectF& box);
QPainterPath round_rect(const QRectF& box, double radius);
QPainterPath ellipse(const QRectF& box);
QPainterPath circle(QPointF centre, double radius);
/// A horizontal and a vertical line through `centre`, each reaching `reach` to either side.
QPainterPath cross(QPointF centre, double reach);
} // namespace Shapes
