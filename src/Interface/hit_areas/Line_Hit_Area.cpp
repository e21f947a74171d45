#include "Interface/hit_areas/Line_Hit_Area.h"

#include "Actions/Snap.h"
#include "Data/Drawing.h"
#include "Platform/Numbers.h"

void Line_Hit_Area::m_begin(QPointF at) {
    // Noted before the line draws, which sets back in its place whatever rides on it and stood off it.
    press_ = std::make_unique<const Press>(Press{at, Records::End_State::of(*line.s), Records::End_State::of(*line.e),
                                                 line.angle, Records::Carried::of({line.s, line.e})});
    line.hit_area.show_guide();
    line.draw();
}

void Line_Hit_Area::m_move(QPointF at) {
    const QPointF travel = at - press_->at;
    const double slant = std::fmod(line.angle, 180);
    const bool keeps_x = keeps_to_axis() && slant == 0, keeps_y = keeps_to_axis() && slant == 90;
    const auto place = [&](A_Point& end, QPointF start) {
        const QPointF to = start + travel;
        end.set_position(Snap::grid_snap({keeps_x ? end.x() : to.x(), keeps_y ? end.y() : to.y()}));
    };
    place(*line.s, press_->s.position);
    place(*line.e, press_->e.position);
    show_travel(travel);
    line.s->announce_move();
    line.e->announce_move();
}

/// A mere tap neither makes nor breaks a merge.
void Line_Hit_Area::m_end() {
    if (has_moved()) {
        // The move is recorded first, so that undo parts a corner that the move made before it moves back.
        auto* record = record_move();
        line.s->finish_move();
        line.e->finish_move();
        if (record)
            record->ended();
    } else {
        // The pointer's way to the drawing and back may leave the ends a rounding off where they stood, which counts
        // as no move and so has no record: they go back to the very places, and what rides on them with them.
        if (!same_place(line.s->position(), press_->s.position) ||
            !same_place(line.e->position(), press_->e.position)) {
            press_->s.restore(*line.s);
            press_->e.restore(*line.e);
            line.s->announce_move();
            line.e->announce_move();
        }
        press_->carried.restore();
    }
    press_.reset();
    hide_guide();
}

Records::Line_Dragged* Line_Hit_Area::record_move() const {
    return line.document.undo.add_command(Records::Line_Dragged{
        &line, {line.s, press_->s, {}}, {line.e, press_->e, {}}, press_->angle, 0, press_->carried});
}

bool Circle_Hit_Area::keeps_to_axis() const {
    return prefs().GRID_SNAPPING;
}
