/*
 * Keeps the riders of an element at their fractions of its length. An entry in `riders_` and the
 * point's `registered_on` change together, and adding first removes, so a point has one host at
 * most. Redraws pass through a queue shared by the drawing, where a host that has not moved or
 * turned skips its turn.
 */
#include "Data/M_Point.h"

#include "Data/Drawing.h"

#include <unordered_map>

bool M_Point::remove_from_all_lines(A_Point& point) {
    Line* host = std::exchange(point.registered_on, nullptr);
    if (!host)
        return false;
    std::erase_if(host->m_points.riders_, [&](const Rider& rider) { return rider.point == &point; });
    point.soft_merged = false;
    return true;
}

void M_Point::add_m_point(A_Point& point, double position) {
    if (&point == line_.s || &point == line_.e)
        return;
    remove_from_all_lines(point);
    riders_.push_back({&point, position});
    point.registered_on = &line_;
    point.soft_merged = true;
    // The point is not moved here: it counts as in place until the host next moves or turns.
    carried_at_ = stance();
}

M_Point::Stance M_Point::stance() const {
    return {line_.s->position(), line_.e->position(), line_.angle};
}

void M_Point::reseat_riders() {
    reseat_ = true;
    redraw_m_points();
    reseat_ = false;
}

std::optional<double> M_Point::place_of(const A_Point& point) const {
    const auto rider = std::ranges::find(riders_, &point, &Rider::point);
    return rider == riders_.end() ? std::nullopt : std::optional(rider->position);
}

// Carrying a rider redraws its element, which may carry riders of its own, all the way round to this one. So hosts
// queue up rather than recurse, and a ring gets enough turns to settle but no more.
void M_Point::redraw_m_points() {
    constexpr int MOST_TURNS = 32;
    if (riders_.empty())
        return;
    auto& queue = line_.document.moving_hosts;
    queue.push_back(this);
    // Only the outermost call runs the loop; a nested one just leaves its host in the queue, whose
    // size is read afresh each round.
    if (queue.size() > 1)
        return;
    std::unordered_map<M_Point*, int> turns;
    for (std::size_t i = 0; i < queue.size(); ++i)
        if (++turns[queue[i]] <= MOST_TURNS)
            queue[i]->carry_riders();
    queue.clear();
}

void M_Point::carry_riders() {
    const Stance now = stance();
    if (!std::exchange(reseat_, false) && carried_at_ == now)
        return;
    // Noted before any rider moves, so that a turn queued by those moves does nothing unless this
    // element itself was shifted.
    carried_at_ = now;
    for (const auto [point, position] : riders_) {
        // On an element from x = 100 to x = 300, position 0.25 gives x = 150.
        const QPointF place = line_.s->position() + (line_.e->position() - line_.s->position()) * position;
        if (place == point->position() && point->angle == line_.angle)
            continue;
        point->angle = line_.angle;
        point->move_to(place);
    }
}

std::vector<M_Point::Rider> M_Point::delete_all_m_points() {
    std::vector<Rider> released = std::exchange(riders_, {});
    for (const Rider& rider : released) {
        rider.point->registered_on = nullptr;
        rider.point->soft_merged = false;
    }
    return released;
}
