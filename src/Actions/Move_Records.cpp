#include "Actions/Move_Records.h"

#include "Data/Drawing.h"

namespace Records {

End_State End_State::of(const A_Point& point) {
    End_State state{point.position(), point.snapped_to_element, point.snapped_to_position,
                    point.angle,      point.soft_merge_request, point.registered_on};
    if (state.carrier)
        state.carried_at = state.carrier->m_points.place_of(point).value_or(0);
    return state;
}

void End_State::restore(A_Point& point) const {
    point.snapped_to_element = host;
    point.snapped_to_position = along;
    point.angle = angle;
    point.soft_merge_request = merge_request;
    if (point.registered_on != carrier || (carrier && carrier->m_points.place_of(point) != carried_at)) {
        M_Point::remove_from_all_lines(point);
        if (carrier)
            carrier->m_points.add_m_point(point, carried_at);
    }
    point.set_position(position);
}

Undo& undo_of(const Line& element) {
    return element.document.undo;
}

Stance Stance::of(Line& element) {
    return {&element, End_State::of(*element.s), End_State::of(*element.e), element.angle};
}

void Stance::restore() const {
    element->angle = angle;
    s.restore(*element->s);
    e.restore(*element->e);
}

void Stance::restore_drawn() const {
    restore();
    std::vector<Line*> drawn;
    for (const A_Point* end : {element->s, element->e})
        for (Line* user : end->users)
            if (!user->is_deleted() && std::ranges::find(drawn, user) == drawn.end())
                drawn.push_back(user);
    for (Line* user : drawn)
        user->draw();
}

Carried Carried::of(std::initializer_list<A_Point*> points) {
    Carried carried;
    std::vector<const Line*> hosts;
    for (const A_Point* point : points)
        for (Line* user : point->users) {
            hosts.push_back(user);
            // An element that ends at the points and rides on one of them by its other end is carried by the
            // replay as well: a short wall from a corner to a point of the corner's other wall, for one.
            const bool rides = user->s->registered_on || user->e->registered_on;
            if (rides &&
                std::ranges::none_of(carried.riders, [user](const Stance& noted) { return noted.element == user; }))
                carried.riders.push_back(Stance::of(*user));
        }
    carried.note(std::move(hosts));
    return carried;
}

void Carried::note(std::vector<const Line*> hosts) {
    for (const Stance& rider : riders)
        hosts.push_back(rider.element);
    for (std::size_t i = 0; i < hosts.size(); ++i)
        for (const M_Point::Rider& rider : hosts[i]->m_points.riders())
            for (Line* element : rider.point->users)
                if (std::ranges::find(hosts, element) == hosts.end()) {
                    hosts.push_back(element);
                    riders.push_back(Stance::of(*element));
                }
}

Carried Carried::of_riders(const Drawing& drawing) {
    Carried riders;
    for (Line* line : drawing.lines)
        for (const M_Point::Rider& rider : line->m_points.riders())
            for (Line* element : rider.point->users)
                riders.riders.push_back(Stance::of(*element));
    return riders;
}

void Carried::restore() const {
    for (const Stance& rider : riders)
        rider.restore();
    // They stand as they stood for their hosts as the hosts stand now, as they do for them: a later draw of a host
    // that has not moved since leaves them there.
    for (const Stance& rider : riders) {
        rider.element->m_points.riders_in_place();
        for (const End_State* end : {&rider.s, &rider.e})
            if (end->carrier)
                end->carrier->m_points.riders_in_place();
    }
    for (const Stance& rider : riders)
        rider.element->draw();
}

namespace {

/// All points arrive before any of them is announced: one end's element would otherwise draw to where the other end
/// still stands.
void replay(std::initializer_list<End_Dragged> moves, End_State End_Dragged::*state) {
    Merge::clean_merge_flags(moves.begin()->point->document);
    for (const End_Dragged& move : moves)
        (move.*state).restore(*move.point);
    for (const End_Dragged& move : moves)
        move.point->announce_move();
}

} // namespace

void Point_Dragged::undo() const {
    replay({move}, &End_Dragged::before);
    carried_before.restore();
}

void Point_Dragged::redo() const {
    replay({move}, &End_Dragged::after);
    carried_after.restore();
}

void Line_Dragged::undo() const {
    line->angle = angle_before;
    replay({s, e}, &End_Dragged::before);
    face(angle_before, &End_Dragged::before);
    carried_before.restore();
}

void Line_Dragged::redo() const {
    line->angle = angle_after;
    replay({s, e}, &End_Dragged::after);
    face(angle_after, &End_Dragged::after);
    carried_after.restore();
}

// Told that its end moved, an opening faces the element that its end names, which the replay may not have put back
// yet: one that rides on the opening, for one. And a symbol told that its far end moved follows it with its start,
// a rounding off where the replay put it.
void Line_Dragged::face(double angle, End_State End_Dragged::*state) const {
    if (line->angle == angle && s.point->position() == (s.*state).position &&
        e.point->position() == (e.*state).position)
        return;
    line->angle = angle;
    line->draw();
    (s.*state).restore(*s.point);
    (e.*state).restore(*e.point);
}

} // namespace Records
