#include "Data/Merge.h"

#include "Data/Drawing.h"
#include "Data/Sounds.h"
#include "Data/Undo_Records.h"
#include "Platform/Numbers.h"

#include <ranges>

namespace {

constexpr double SOFT_MERGE_REACH = 4; // drawing units

enum class Rides { never, on_request, always };

Rides rides(Element_Type type) {
    using enum Element_Type;
    switch (type) {
    case DOOR:
    case WINDOW:
        return Rides::always;
    case LINE:
    case DASHED_LINE:
    case DIMENSION_LINE:
    case WALL:
    case CIRCLE:
    case QUARTER_ARC:
    case STAIRS:
        return Rides::on_request;
    default:
        return Rides::never;
    }
}

bool ends_at(const Line& line, const A_Point& point) {
    return line.s == &point || line.e == &point;
}

/// Whether `host` rides, by way of what it rides on, on an element that ends at `point`. Two symbols that ride on
/// each other carry each other off at every move, each by the other's step.
bool rides_on_own(const Line& host, const A_Point& point) {
    std::vector<const Line*> hosts{&host};
    for (std::size_t i = 0; i < hosts.size(); ++i) {
        if (ends_at(*hosts[i], point))
            return true;
        for (const A_Point* end : {hosts[i]->s, hosts[i]->e})
            if (end->registered_on && std::ranges::find(hosts, end->registered_on) == hosts.end())
                hosts.push_back(end->registered_on);
    }
    return false;
}

} // namespace

bool Merge::soft_merge_point_to_closest_line() {
    if (!point_.can_merge)
        return false;
    Line* host = nullptr;
    Utility::Foot closest{SOFT_MERGE_REACH, point_.position(), -1};
    for (Line* line : point_.document.lines) {
        // A custom symbol's two ends span nothing that can be seen.
        if (line->can_be_merged_with || line->type == Element_Type::CUSTOM_SYMBOL || ends_at(*line, point_))
            continue;
        const auto foot = Utility::distance_from_line(point_.position(), line->s->position(), line->e->position());
        if (foot.distance < closest.distance)
            host = line, closest = foot;
    }
    point_.set_position(closest.point);
    point_.snapped_to_element = host;
    point_.snapped_to_position = closest.position;
    if (host)
        point_.angle = host->angle;
    return host != nullptr;
}

void Merge::complete_merge() {
    if (!point_.can_merge)
        return;
    leave_host();
    if (point_.snapped_to_position == 0 || point_.snapped_to_position == 1) {
        Taken taken;
        if (hard_merge(&taken))
            point_.document.undo.add_command(Records::Hard_Merged{&point_, std::move(taken)});
        return;
    }
    Line* host = point_.snapped_to_element;
    const Rides rule = rides(point_.type);
    if (!host || host->is_deleted() || rule == Rides::never ||
        (rule == Rides::on_request && !point_.soft_merge_request))
        return;
    // Walls that ride on each other round a pinwheel settle: each end follows a fraction of its host's step. A door
    // keeps its width and follows the whole step, so a door on a window on that door would not settle, nor would
    // the end of a line on a door on that line.
    const bool rigid = rule == Rides::always || rides(host->type) == Rides::always;
    if (rigid && std::ranges::any_of(point_.users, [host](const Line* own) {
            return rides_on_own(*host, *own->s) || rides_on_own(*host, *own->e);
        }))
        return;
    point_.soft_merge_request = false;
    host->m_points.add_m_point(point_, point_.snapped_to_position);
    point_.document.saved = false;
    show_ring(Ring::growing);
    play(Sounds::snap);
}

bool Merge::hard_merge(Taken* taken) {
    const QPointF here = round_half_up(point_.position());
    std::vector<A_Point*> candidates;
    for (A_Point* other : point_.document.points)
        if (round_half_up(other->position()) == here)
            candidates.push_back(other);
    if (!hard_merge_with(candidates, taken))
        return false;
    show_ring(Ring::growing);
    play(Sounds::snap);
    play(Sounds::merge);
    return true;
}

bool Merge::hard_merge_with(std::span<A_Point* const> candidates, Taken* taken) {
    if (!point_.may_hard_merge() || point_.users.empty())
        return false;
    if (taken)
        *taken = {.hard_merged = point_.hard_merged,
                  .turned_off = point_.press_mode() == A_Point::Press_Mode::none,
                  .corners = {}};
    bool merged = false;
    for (A_Point* partner : candidates) {
        if (partner == &point_ || !partner->may_hard_merge() || !partner->in_drawing())
            continue;
        // An element's two ends must stay two points, and a corner is taken over whole or not at all.
        if (std::ranges::any_of(partner->users, [this](const Line* line) { return ends_at(*line, point_); }))
            continue;
        if (taken) {
            auto& corner =
                taken->corners.emplace_back(Taken::Corner{partner, partner->position(), partner->hard_merged, {}});
            for (Line* line : partner->users)
                corner.ends.emplace_back(line, line->s == partner ? &Line::s : &Line::e);
        }
        for (Line* line : std::vector(partner->users)) {
            line->replace_end(*partner, point_);
            if (line->is_locked)
                point_.turn_off();
            merged = true;
        }
        partner->soft_delete();
    }
    if (!merged)
        return false;
    leave_host();
    point_.hard_merged = true;
    point_.soft_un_delete(); // a redo merges before it brings the point's own element back
    return true;
}

// A delete in between may have parted the corner into each element's own point: the ends are found where they are.
void Merge::give_back(const Taken& taken) {
    for (auto it = taken.corners.rbegin(); it != taken.corners.rend(); ++it) {
        const Taken::Corner& corner = *it;
        for (const auto& [line, end] : corner.ends) {
            A_Point* now = line->*end;
            if (now == corner.point)
                continue;
            line->replace_end(*now, *corner.point);
            // Left to elements that are gone, a corner would still be found and joined.
            if (std::ranges::all_of(now->users, &Line::is_deleted))
                now->soft_delete();
        }
        corner.point->hard_merged = corner.hard_merged;
        corner.point->set_position(corner.position);
        // A corner of elements that are gone by now stays out of the drawing with them.
        if (std::ranges::all_of(corner.point->users, &Line::is_deleted))
            continue;
        corner.point->soft_un_delete();
        corner.point->announce_move();
    }
    point_.hard_merged = taken.hard_merged;
    taken.turned_off ? point_.turn_off() : point_.turn_on();
    for (Line* line : point_.users)
        line->paint();
}

void Merge::unmerge() {
    if (point_.users.size() < 2)
        return;
    // Where the corner stood, not cut to whole units: undoing a delete or a merge joins the corner again there, and
    // it must not have moved.
    const QPointF here = point_.position();
    const auto sharers = point_.users;
    for (Line* line : sharers) {
        A_Point& own = line->point_before_merge(point_);
        line->replace_end(point_, own);
        own.hard_merged = false;
        own.type = line->type;
        own.set_position(here);
        line->is_locked ? own.turn_off() : own.turn_on();
        line->is_deleted() ? own.soft_delete() : own.soft_un_delete();
    }
    for (Line* line : sharers)
        line->paint();
    show_ring(Ring::shrinking);
    play(Sounds::unmerge);
}

void Merge::clean_merge_flags(Drawing& drawing) {
    for (Line* line : drawing.lines)
        line->can_be_merged_with = false;
}

void Merge::leave_host() {
    if (!M_Point::remove_from_all_lines(point_))
        return;
    point_.document.saved = false;
    show_ring(Ring::shrinking);
    play(Sounds::unsnap);
}

void Merge::show_ring(Ring ring) {
    if (!ring_timer_) {
        ring_timer_ = std::make_unique<Timer>(10ms, 10);
        ring_timer_->tick.listen([this] { paint_ring(); });
        ring_timer_->complete.listen([this] {
            point_.paint();
            ring_timer_.reset(); // most points ring once or twice in their life; a signal may end while it is heard
        });
    }
    ring_ = ring;
    point_.graphics.clear();
    ring_timer_->restart();
}

void Merge::paint_ring() {
    const int n = ring_timer_->current_count();
    const int radius = ring_ == Ring::growing ? 7 + 2 * n : 17 - 2 * n;
    point_.graphics.clear();
    if (radius > 0)
        point_.graphics.stroke(Shapes::circle({}, radius), {.width = 2, .color = 0xFF5500, .alpha = 1 - n * 0.1});
}
