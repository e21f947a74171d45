#include "Interface/hit_areas/Symbol_Hit_Area.h"

#include "Actions/Snap.h"
#include "Data/App.h"
#include "Data/elements/Photo.h"
#include "Platform/display/Stage.h"

void Symbol_Hit_Area::on_double_click(Pointer_Event& event) {
    const bool is_note = line.type == Element_Type::PHOTO || line.type == Element_Type::AUDIO;
    if (is_note || (line.type == Element_Type::TEXT && !line.is_locked)) {
        event.consume();
        app().open_wanted.emit(line);
    } else
        Line_Hit_Area::on_double_click(event);
}

void Symbol_Hit_Area::on_touch() {
    if (line.type != Element_Type::PHOTO)
        return;
    auto& photo = static_cast<Photo&>(line);
    photo.show_icon(true);
    on_lift_ = Stage::stage->events().release.connect([this, &photo](Pointer_Event&) {
        photo.show_icon(false);
        on_lift_.disconnect();
    });
}

void Symbol_Hit_Area::m_move(QPointF at) {
    show_travel(at - press_->at);
    line.s->merge.soft_merge_point_to_closest_line();
    line.hit_area.set_alpha(DRAG_ALPHA);
    auto& symbol = static_cast<Symbol&>(line);
    symbol.move_line(press_->s.position + (symbol.snaps_its_own_drag() ? at : Snap::grid_snap(at)) - press_->at);
}

void Symbol_Hit_Area::m_end() {
    if (has_moved()) {
        auto* record = record_move();
        line.s->merge.complete_merge();
        // The other riders of the host the symbol lands on move too, if they stood off their places.
        Line* host = line.s->snapped_to_element;
        if (host && record)
            record->carried_before.note({host, &line});
        if (host)
            host->m_points.reseat_riders();
        if (record) {
            record->ended();
            if (host)
                record->carried_after.note({host, &line});
        }
    } else {
        // Each move looked for a host; a drag that ends where it began leaves the symbol as it found it. Told of the
        // move, an opening faces the wall its end names, and a wall turned at a corner leaves an opening there as it
        // stood: the angle goes back once more, for a tap records nothing.
        press_->s.restore(*line.s);
        line.angle = press_->angle;
        line.s->announce_move();
        if (line.angle != press_->angle) {
            line.angle = press_->angle;
            line.draw();
        }
        press_->carried.restore();
    }
    press_.reset();
    hide_guide();
    line.hit_area.set_alpha(0);
}
