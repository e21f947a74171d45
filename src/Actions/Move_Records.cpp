#include "Actions/Move_Records.h"

#include "Data/Drawing.h"

namespace Records {

End_State End_State::of(const A_Point& point) {
    End_State state{point.position(), point.snapped_to_element, point.snapped_to_position, point.angle,
                    point.soft_merge_request,  point.registered_on};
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
}

void Point_Dragged::redo() const {
    replay({move}, &End_Dragged::after);
}

void Line_Dragged::undo() const {
    line->angle = angle_before;
    replay({s, e}, &End_Dragged::before);
}

void Line_Dragged::redo() const {
    line->angle = angle_after;
    replay({s, e}, &End_Dragged::after);
}

} // namespace Records
