/*
 * Gathers the points' places on the first request after a change, then keeps single places current
 * through an index from point to slot.
 */
#include "Data/Snap_Targets.h"

#include "Data/A_Point.h"

const std::vector<Snap_Targets::Target>& Snap_Targets::of(const std::list<A_Point*>& points) {
    if (made_)
        return targets_;
    made_ = true;
    targets_.reserve(points.size());
    index_.reserve(points.size());
    for (const A_Point* point : points) {
        index_[point] = targets_.size();
        targets_.push_back({point->position(), point});
    }
    return targets_;
}

void Snap_Targets::moved(const A_Point& point) {
    // Before the list is made the index is empty, and making it reads the position anyway.
    if (const auto entry = index_.find(&point); entry != index_.end())
        targets_[entry->second].place = point.position();
}

void Snap_Targets::points_changed() {
    if (!std::exchange(made_, false))
        return;
    targets_ = {};
    index_ = {};
}
