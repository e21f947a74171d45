// The places of a drawing's live end points, in the order of its `points`, held close together: snapping looks at
// every one of them at each move of the pointer, and following the list to each point cost most of a drag step on a
// large plan.
#pragma once

#include <QPointF>

#include <list>
#include <unordered_map>
#include <vector>

class A_Point;

class Snap_Targets {
public:
    struct Target {
        QPointF place; ///< the point's position
        const A_Point* point;
    };

    /// Each of `points` with its place; made anew after a change of `points`.
    const std::vector<Target>& of(const std::list<A_Point*>& points);
    /// `point` has a new position.
    void moved(const A_Point& point);
    /// A point came into the drawing's `points` or left them.
    void points_changed();

private:
    std::vector<Target> targets_;
    std::unordered_map<const A_Point*, std::size_t> index_; ///< into `targets_`
    bool made_ = false;
};
