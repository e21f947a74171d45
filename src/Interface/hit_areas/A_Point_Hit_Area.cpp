#include "Interface/hit_areas/A_Point_Hit_Area.h"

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
        Records::Unmerged record = Records::Unmerged::of(point);
        point.merge.unmerge();
        point.document.undo.add_command(std::move(record));
    } else if (!point.soft_merged)
        merge();
}

/// A double tap that finds nothing to merge with changes nothing, not even what the file says the point was found on.
void A_Point_Hit_Area::merge() {
    Merge::clean_merge_flags(point.document);
    const Records::End_State before = Records::End_State::of(point);
    const Records::Carried carried = Records::Carried::of({&point});
    point.soft_merge_request = true;
    if (!point.merge.soft_merge_point_to_closest_line())
        return before.restore(point);
    // What the search found and where it put the point is the file's too, and undo must take it back; recorded
    // first, as a drag is, so that undo parts a corner that the join made before the point goes back. The move and
    // the join are one tap, and one step.
    Undo& undo = point.document.undo;
    const std::size_t place = undo.done();
    auto* record = undo.add_command(Records::Point_Dragged{{&point, before, {}}, carried});
    point.merge.complete_merge();
    point.announce_move();
    if (record)
        record->ended();
    undo.fold_since(place);
}

void A_Point_Hit_Area::m_begin(QPointF at) {
    press_ = std::make_unique<const Press>(
        Press{Records::End_State::of(point), Records::Carried::of({&point}), cut(at - point.position())});
    point.hit_area.show_guide();
}

void A_Point_Hit_Area::m_move(QPointF at) {
    point.move_to(Snap::snap(Snap::grid_snap(at - press_->grip), &point));
    // Positive to the right and downward, as the read-out of every other drag and of the joystick.
    show_travel(point.position() - press_->before.position);
}

/// A mere tap neither makes nor breaks a merge: that is left to the double tap, which begins with two of them.
void A_Point_Hit_Area::m_end() {
    if (point.position() != press_->before.position) {
        // Recorded first, so that undo parts a corner that the drag made before the point moves back.
        auto* record =
            point.document.undo.add_command(Records::Point_Dragged{{&point, press_->before, {}}, press_->carried});
        point.finish_move();
        if (record)
            record->ended();
    } else if (!same_place(point.position(), press_->before.position)) {
        // The pointer's way to the drawing and back may leave the point a rounding off where it was, which counts as
        // no move and so has no record: it goes back to the very place, and what rides on its elements, which the
        // drag carried, with it.
        press_->before.restore(point);
        point.announce_move();
        press_->carried.restore();
    }
    press_.reset();
    hide_guide();
}
