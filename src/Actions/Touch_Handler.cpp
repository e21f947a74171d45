/*
 * Runs one pointer gesture at a time, from press to release. A press adds the move and release
 * connections to gesture_, and their presence is what marks a gesture as under way. The mode is
 * copied at the press and steers the rest of the gesture: strokes go on through temp_line_, while
 * symbols are placed at the press itself. A release and a change of drawing both finish in
 * end_gesture.
 */
#include "Actions/Touch_Handler.h"

#include "Actions/Grid.h"
#include "Actions/Snap.h"
#include "Actions/Zoom.h"
#include "Data/App.h"
#include "Data/Open_Drawings.h"
#include "Data/Symbol_Records.h"
#include "Data/elements/Door.h"
#include "Data/elements/Furniture.h"
#include "Data/elements/Window.h"
#include "Platform/Numbers.h"
#include "Platform/display/Stage.h"

namespace {

template <class Kind>
void place_symbol(Undo::Kind record, QPointF at) {
    Drawing& drawing = *Drawing::current_drawing;
    // The two ends start 10 units apart on a level: a cut position of (40, 25) gives (40, 25) and
    // (50, 25).
    drawing.undo.add_command(Records::Placed{record, &drawing.add<Kind>(cut(at), cut(at) + QPoint(10, 0))});
}

// The modes excluded here outlast their gesture; any other lasts for one stroke or placement.
bool returns_to_select(Mode mode) {
    return !Touch_Handler::is_editing_mode(mode) && mode != Mode::ZOOM && mode != Mode::PREFS_MODE &&
           mode != Mode::RECORD_AUDIO && mode != Mode::SUB_SHELF;
}

} // namespace

Touch_Handler::Touch_Handler() {
    Stage& stage = *Stage::stage;
    connections_ += stage.events().press.connect([this](Pointer_Event& event) {
        if (listening() && gesture_.empty())
            on_press(local_point(event));
    });
    connections_ += stage.events().double_click.connect([this](Pointer_Event& event) { on_double_click(event); });
    connections_ += stage.pinch.connect([this](double factor) {
        if (listening())
            Zoom::zoom_by(factor);
    });
    // A stroke belongs to the drawing it began on, so its uncommitted part is dropped here.
    // on_release does not run, and the mode stays as it is.
    connections_ += open_drawings().current_changed.connect([this](Drawing&) {
        if (!gesture_.empty())
            end_gesture();
    });
}

QPointF Touch_Handler::local_point(const Pointer_Event& event) {
    // The offset comes off before the conversion, in stage units, so the zoom does not change its
    // length on the screen.
    return Drawing::current_drawing->from_stage(event.stage_position - QPointF(0, Prefs::PENCIL_OFFSET));
}

bool Touch_Handler::is_editing_mode(Mode mode) {
    return mode == Mode::SELECT || mode == Mode::JOYSTICK || mode == Mode::ATTRIBUTE_EDIT;
}

bool Touch_Handler::listening() const {
    return is_on_ && Drawing::current_drawing;
}

void Touch_Handler::on_press(QPointF at) {
    Drawing& drawing = *Drawing::current_drawing;
    mode_ = app().current_mode;
    if (is_editing_mode(mode_)) {
        Stage::stage->start_drag(drawing);
    } else if (mode_ != Mode::DRAW_CUSTOM && open_drawings().refuse_growth(drawing, {.records = 1})) {
        // A drawing with as many elements as a file may hold takes no stroke at all, rather than one that is thrown
        // away when it ends; whatever else is beyond the limits is found when the stroke ends.
        app().current_mode = Mode::SELECT;
        // gesture_ is still empty, so no on_release will follow to leave the mode; it is left
        // here, and set before the signal so that listeners already find SELECT.
        app().return_to_select.emit();
        return;
    } else {
        // What a nudge or an undo redrew is still marked, and would catch nothing.
        Merge::clean_merge_flags(drawing);
        if (Temp_Line::is_stroke_mode(mode_))
            temp_line_.start(mode_, at);
        else
            place(at);
    }
    Grid::grid->show();
    Node_Events& events = Stage::stage->events();
    gesture_ += events.move.connect([this](Pointer_Event& event) { on_move(local_point(event)); });
    gesture_ += Stage::stage->released.connect([this] { on_release(); });
}

void Touch_Handler::place(QPointF at) {
    switch (mode_) {
    case Mode::DRAW_DOOR:
        return place_symbol<Door>(Undo::DRAW_DOOR, at);
    case Mode::DRAW_WINDOW:
        return place_symbol<Window>(Undo::DRAW_WINDOW, at);
    case Mode::DRAW_TEXT:
        return place_symbol<Text>(Undo::DRAW_TEXT, at);
    case Mode::DRAW_FURNITURE:
        return place_symbol<Furniture>(Undo::DRAW_FURNITURE, at);
    case Mode::DRAW_CUSTOM:
        return custom_symbol_wanted.emit(at);
    default:
        return;
    }
}

void Touch_Handler::on_move(QPointF at) {
    if (Temp_Line::is_stroke_mode(mode_))
        temp_line_.draw(at);
    Grid::grid->draw(false);
}

void Touch_Handler::on_release() {
    // This must come before end_gesture, whose cancel would drop the part of the stroke not yet
    // committed.
    if (Temp_Line::is_stroke_mode(mode_))
        temp_line_.complete();
    end_gesture();
    if (returns_to_select(mode_)) {
        app().current_mode = Mode::SELECT;
        app().return_to_select.emit();
    }
}

void Touch_Handler::end_gesture() {
    gesture_.clear();
    temp_line_.cancel();
    Stage::stage->stop_drag();
    Snap::clear_snap();
    Grid::grid->draw(false);
    Grid::grid->hide();
}

void Touch_Handler::on_double_click(Pointer_Event& event) {
    // mode_ still holds the mode of the last press, so the live mode is asked instead. Outside
    // SELECT the event is left unconsumed.
    if (!listening() || app().current_mode != Mode::SELECT)
        return;
    event.consume();
    Zoom::reset_zoom();
}
