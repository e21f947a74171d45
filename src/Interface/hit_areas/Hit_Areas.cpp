/*
 * Assigns hit areas as elements and points are made, and turns pointer events at the root into
 * calls on the area under the pointer. A press that may drag runs m_begin and connects the stage's
 * move and release; moves then go to m_move, and end_drag finishes with m_end. Release, a new drag
 * or a change of drawing ends the one in progress.
 */
#include "Interface/hit_areas/Hit_Areas.h"

#include "Actions/Grid.h"
#include "Actions/Snap.h"
#include "Actions/Touch_Handler.h"
#include "Data/App.h"
#include "Data/Open_Drawings.h"
#include "Interface/hit_areas/A_Point_Hit_Area.h"
#include "Interface/hit_areas/Free_Hit_Area.h"
#include "Interface/hit_areas/Symbol_Hit_Area.h"
#include "Platform/display/Stage.h"

namespace {

std::unique_ptr<Hit_Area> hit_area_for(Line& line) {
    // Tested before the type, so that a Symbol gets its own area whatever its type says; the
    // switch sees only the rest.
    if (auto* symbol = dynamic_cast<Symbol*>(&line))
        return std::make_unique<Symbol_Hit_Area>(*symbol);
    switch (line.type) {
    case Element_Type::CIRCLE:
        return std::make_unique<Circle_Hit_Area>(line);
    case Element_Type::FREE:
        return std::make_unique<Free_Hit_Area>(static_cast<Freehand&>(line));
    case Element_Type::CUSTOM_SYMBOL:
        return std::make_unique<Custom_Symbol_Hit_Area>(static_cast<Freehand&>(line));
    default:
        return std::make_unique<Line_Hit_Area>(line);
    }
}

Hit_Area* hit_area_under(const Pointer_Event& event) {
    // A target of another class, or none, gives null. The static cast below holds only while the
    // behaviours of hit shapes are Hit_Areas.
    const auto* shape = dynamic_cast<Hit_Shape*>(event.target);
    return shape ? static_cast<Hit_Area*>(shape->behaviour.get()) : nullptr;
}

} // namespace

Hit_Areas::Hit_Areas() {
    Open_Drawings& drawings = open_drawings();
    connections_ += drawings.element_made.connect([](Line& line) { line.hit_area.behaviour = hit_area_for(line); });
    connections_ += drawings.point_made.connect(
        [](A_Point& point) { point.hit_area.behaviour = std::make_unique<A_Point_Hit_Area>(point); });
    connections_ += drawings.current_changed.connect([this](Drawing&) { end_drag(); });

    connections_ += app().root.events().press.connect([this](Pointer_Event& event) {
        if (Hit_Area* area = hit_area_under(event)) {
            area->on_touch();
            on_press(*area, event);
        }
    });
    connections_ += app().root.events().double_click.connect([](Pointer_Event& event) {
        if (Hit_Area* area = hit_area_under(event))
            area->on_double_click(event);
    });
}

void Hit_Areas::on_press(Hit_Area& area, Pointer_Event& event) {
    if (!area.can_drag())
        return area.on_locked_press();
    const Mode mode = app().current_mode;
    if (!Touch_Handler::is_editing_mode(mode))
        return;
    event.consume();
    // A drag still running must finish first, or its m_end would not run and drag_ would hold two
    // sets of connections.
    end_drag();
    Merge::clean_merge_flags(area.element().document);
    area.element().select();
    if (mode == Mode::ATTRIBUTE_EDIT)
        app().panel_wanted.emit();
    area.m_begin(Touch_Handler::local_point(event));
    Grid::grid->show();

    dragged_ = &area;
    Node_Events& events = Stage::stage->events();
    drag_ += events.move.connect([this](Pointer_Event& move) { dragged_->m_move(Touch_Handler::local_point(move)); });
    drag_ += Stage::stage->released.connect([this] { end_drag(); });
}

void Hit_Areas::end_drag() {
    // Both dragged_ and drag_ are emptied before m_end, so that nothing it sets off can end the
    // drag twice or send a further move to the finished area.
    Hit_Area* const area = std::exchange(dragged_, nullptr);
    if (!area)
        return;
    drag_.clear();
    Snap::clear_snap();
    area->m_end();
    Merge::clean_merge_flags(area->element().document);
    Grid::grid->hide();
}
