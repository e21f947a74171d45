/*
 * Gives the answers to taps that hold unless a hit area overrides them, and the read-out and guide
 * helpers that drags share.
 */
#include "Interface/hit_areas/Hit_Area.h"

#include "Actions/Grid.h"
#include "Data/App.h"
#include "Data/Drawing.h"

void Hit_Area::on_locked_press() {
    // The two presses of a double tap cancel out, leaving a locked element as it was.
    if (element().is_selected)
        element().de_select();
    else
        element().select();
}

void Hit_Area::on_double_click(Pointer_Event&) {
    if (element().is_locked || app().current_mode != Mode::SELECT)
        return;
    element().select();
    app().panel_wanted.emit();
}

void Hit_Area::show_travel(QPointF travel) const {
    const Drawing& drawing = element().document;
    app().feedback.emit(
        QString("±X\t%1\n±Y\t%2").arg(drawing.length_text(travel.x()), drawing.length_text(travel.y())));
}

void Hit_Area::hide_guide() const {
    if (!Grid::grid->pinned)
        element().hit_area.hide_guide();
}
