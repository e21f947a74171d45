#include "Interface/hit_areas/A_Point_Hit_Area.h"

#include "Actions/Move_Records.h"
#include "Actions/Snap.h"
#include "Data/App.h"
#include "Data/Drawing.h"
#include "Platform/Numbers.h"

void A_Point_Hit_Area::on_locked_press() {
    if (point.press_mode() == A_Point::Press_Mode::select_only)
        point.select();
}

void A_Point_Hit_Area::on_double_click(Pointer_Event& event) {
    event.consume();
    if (app().current_mode != Mode::SELECT)
        return;
    if (point.hard_merged) {
        point.merge.unmerge();
        point.document.undo.add_command(Records::Unmerged{&point});
    } else if (!point.soft_merged)
        merge();
}

void A_Point_Hit_Area::merge() {
    Merge::clean_merge_flags(point.document);
    point.soft_merge_request = true;
    if (!point.merge.soft_merge_point_to_closest_line())
        return;
    point.merge.complete_merge();
    point.announce_move();
}

void A_Point_Hit_Area::m_begin(QPointF at) {
    start_ = point.position();
    grip_ = cut(at - start_);
    point.hit_area.show_guide();
}

void A_Point_Hit_Area::m_move(QPointF at) {
    point.move_to(Snap::snap(Snap::grid_snap(at - grip_), &point));
    // Positive to the right and downward, as the read-out of every other drag and of the joystick.
    show_travel(point.position() - start_);
}

/// A mere tap neither makes nor breaks a merge: that is left to the double tap, which begins with two of them.
void A_Point_Hit_Area::m_end() {
    if (point.position() != start_) {
        point.document.undo.add_command(Records::Point_Dragged{{&point, start_, point.position()}});
        point.finish_move();
    }
    hide_guide();
}
