#include "Interface/hit_areas/Free_Hit_Area.h"

#include "Actions/Snap.h"
#include "Data/Drawing.h"
#include "Data/Undo_Records.h"

void Free_Hit_Area::m_begin(QPointF at) {
    local_start_point = at;
    start_offset_ = path_.shape.position();
}

void Free_Hit_Area::m_move(QPointF at) {
    // Shown once it moves: a tap that only selects the path need not paint the hit stroke of all its points.
    path_.hit_area.set_alpha(DRAG_ALPHA);
    const QPointF travel = Snap::grid_snap(at) - local_start_point;
    show_travel(travel);
    // The offset counts in the path's own units, which a change of the scale factor stretches.
    path_.move_line(start_offset_ + travel / path_.scale_x());
}

void Free_Hit_Area::m_end() {
    // Points compare equal within a hair: a press let go a hair from where it began moved nothing, and the path goes
    // back to its very place rather than stay a hair off with no record.
    if (path_.shape.position() != start_offset_)
        path_.document.undo.add_command(Records::Path_Moved{&path_, start_offset_, path_.shape.position()});
    else
        path_.set_offset(start_offset_);
    path_.hit_area.set_alpha(0);
}
