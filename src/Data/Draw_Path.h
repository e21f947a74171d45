// The path format of freehand strokes and custom symbols, and its renderer.
#pragma once

#include "Platform/display/Node.h"

#include <QPainterPath>

#include <cstdint>
#include <vector>

namespace Draw_Path {

/// The codes stand in drawing and symbol files, each with four numbers: `control`, then `point`.
enum Code { CURVE_TO = 3, WIDE_MOVE_TO = 4, WIDE_LINE_TO = 5, CIRCLE = 7 };

struct Command {
    Code code;
    QPointF control; ///< of a curve; a circle has its radius in y; otherwise unused
    QPointF point;   ///< where the pen ends, or a circle's centre
    bool operator==(const Command&) const = default;
};
using Path = std::vector<Command>;

/// The outline to stroke. The pen starts at the origin, and circles do not move it.
QPainterPath draw(const Path& path);

/// An outline stroked with round caps and joins, as a node's graphics would stroke it, but painted and hit only
/// where it comes near what is painted or pointed at. A path of a few commands may reach a million units, and a
/// curve stroked whole at a high zoom cost the rasterizer its whole length in pixels, for each frame.
class Round_Stroke : public Node {
public:
    Round_Stroke() { mouse_enabled = false; }
    ~Round_Stroke() override;
    Round_Stroke(const Round_Stroke&) = delete;
    Round_Stroke& operator=(const Round_Stroke&) = delete;

    /// `width` 0 is a hairline. An outline with a point that is not finite or out of all reach shows nothing.
    void set(QPainterPath outline, double width, Color color, double alpha = 1);
    /// Keeps the outline.
    void restyle(double width, Color color, double alpha = 1);
    const QPainterPath& outline() const { return outline_; }
    /// Of the outline and the parts of it that lie within `area` grown by the stroke's reach: what a painter
    /// strokes when `area` is what it paints, in the node's coordinates.
    QPainterPath near_part(const QRectF& area, double reach) const;
    /// What the last paint stroked, or filled for a stroke wider than what it painted, in the node's coordinates:
    /// for measuring what a frame costs.
    const QPainterPath& last_painted() const { return last_painted_; }

protected:
    QRectF content_bounds() const override { return reach_; }
    void paint_content(QPainter& painter, Tint tint) const override;
    bool content_contains(QPointF local) const override;

private:
    /// Consecutive elements, which painting and hit testing look into only when their box is near.
    struct Run {
        int start;
        QRectF box; ///< of their points and the point where the run begins
    };

    /// Whether the outline comes within `radius`, measured to `flat`.
    bool near(QPointF local, double radius, double flat) const;

    QPainterPath outline_;
    std::vector<Run> runs_;
    double width_ = 0;
    Color color_ = 0;
    double alpha_ = 1;
    QRectF points_;                 ///< of the outline's points, control points included
    QRectF reach_;                  ///< the outline's control points, grown by half the width; null while nothing shows
    std::uint64_t outline_key_ = 0; ///< new with each outline: what its ink is kept by
    mutable QPainterPath last_painted_;
};

} // namespace Draw_Path
