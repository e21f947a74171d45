#include "Actions/Move_Records.h"

#include "Actions/Snap.h"
#include "Data/Drawing.h"

namespace Records {
namespace {

void settle(A_Point& point) {
    // A door or window must be registered where it lands, or its wall's next redraw would undo the undo.
    const bool is_opening = point.type == Element_Type::DOOR || point.type == Element_Type::WINDOW;
    if (!prefs().ELEMENT_SNAPPING && !(is_opening && point.soft_merged))
        return;
    point.set_position(Snap::snap(point.position(), &point));
    point.merge.soft_merge_point_to_closest_line();
    if (is_opening)
        point.merge.complete_merge();
    point.announce_move();
}

/// All points arrive before any of them snaps: one end would otherwise snap to where the other still stands.
void replay(std::initializer_list<Point_Move> moves, QPointF Point_Move::*place) {
    Merge::clean_merge_flags(moves.begin()->point->document);
    for (const Point_Move& move : moves)
        move.point->set_position(move.*place);
    for (const Point_Move& move : moves)
        move.point->announce_move();
    for (const Point_Move& move : moves)
        settle(*move.point);
}

} // namespace

void Point_Dragged::undo() const {
    replay({move}, &Point_Move::before);
}

void Point_Dragged::redo() const {
    replay({move}, &Point_Move::after);
}

void Line_Dragged::undo() const {
    replay({s, e}, &Point_Move::before);
}

void Line_Dragged::redo() const {
    replay({s, e}, &Point_Move::after);
}

} // namespace Records
