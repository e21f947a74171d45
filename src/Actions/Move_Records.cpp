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

Carried Carried::of(std::initializer_list<A_Point*> points) {
    Carried carried;
    std::vector<const Line*> hosts;
    for (const A_Point* point : points)
        hosts.insert(hosts.end(), point->users.begin(), point->users.end());
    carried.note(std::move(hosts));
    return carried;
}

void Carried::note(std::vector<const Line*> hosts) {
    for (const Rider& rider : riders)
        hosts.push_back(rider.element);
    for (std::size_t i = 0; i < hosts.size(); ++i)
        for (const M_Point::Rider& rider : hosts[i]->m_points.riders())
            for (Line* element : rider.point->users)
                if (std::ranges::find(hosts, element) == hosts.end()) {
                    hosts.push_back(element);
                    riders.push_back({element, End_State::of(*element->s), End_State::of(*element->e), element->angle});
                }
}

void Carried::restore() const {
    for (const Rider& rider : riders) {
        rider.element->angle = rider.angle;
        rider.s.restore(*rider.element->s);
        rider.e.restore(*rider.element->e);
    }
    for (const Rider& rider : riders)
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
    carried_before.restore();
}

void Line_Dragged::redo() const {
    line->angle = angle_after;
    replay({s, e}, &End_Dragged::after);
    carried_after.restore();
}

} // namespace Records
