/*
 * Turns and nudges the selected element and shows the controls for it. While they are shown,
 * `drawing_` holds the drawing that show() found; hide() clears it together with the connections.
 * A press on the ring connects to the stage's moves and release, so a turn goes on when the
 * pointer leaves the ring. Each move turns the element at once, and the release puts the whole
 * turn on the undo as one record. The arrows record their own steps and only report them here for
 * the read-out.
 */
#include "Interface/Joystick.h"

#include "Actions/Grid.h"
#include "Actions/Move_Records.h"
#include "Actions/Zoom.h"
#include "Data/App.h"
#include "Data/Open_Drawings.h"
#include "Data/Sounds.h"
#include "Data/Undo_Records.h"
#include "Interface/buttons/Icon.h"
#include "Platform/Numbers.h"
#include "Platform/display/Stage.h"

namespace {
constexpr Color WHITE = 0xFFFFFF, BORDER = 0xAAAAAA;
constexpr QPointF HALF_ICON(Icon::SIZE / 2, Icon::SIZE / 2);

/// The direction in whole degrees, from -180 to 180, drawn into a detent at every 45.
int ring_angle(QPointF pointer) {
    // 43.6 rounds to 44, which is 1 away from the detent at 45 and becomes 45; 50 is 5 away from
    // it and stays 50.
    const double angle = wrap_degrees(round_half_up(Utility::calc_angle(pointer, {})));
    const double detent = round_half_up(angle / 45) * 45;
    return cut(std::abs(angle - detent) <= 4 ? detent : angle);
}

/// `action` answers whether it did anything; only then does the button click.
void on_press(Node& button, std::function<bool()> action) {
    button.events().press.listen([action = std::move(action)](Pointer_Event& event) {
        event.consume();
        if (action())
            play(Sounds::click_1);
    });
}
} // namespace

Joystick::Round_Button::Round_Button(QRect icon, Color border, Color fill) : picture(icon) {
    graphics.draw(Shapes::circle({}, 25), Stroke{.width = 1, .color = border}, Fill{fill});
    picture.set_position(-HALF_ICON);
    add_child(picture);
}

Joystick::Joystick()
    : zoom_in_button(Icon::ZOOM_IN, BORDER, WHITE), zoom_out_button(Icon::ZOOM_OUT, BORDER, WHITE),
      re_center_button(Icon::RE_CENTER, BORDER, WHITE), close_button(Icon::DELETE, 0xAAAAFF, Prefs::PANEL_COLOR) {
    graphics.draw(Shapes::circle({}, 66), Stroke{.width = 1, .color = 0x888888}, Fill{Prefs::PANEL_COLOR});
    graphics.fill(Shapes::circle({}, 30), {WHITE});
    add_arrows();
    add_ring();
    add_buttons();
    for (Pointer_Signal* signal : {&events().press, &events().double_click})
        signal->listen([](Pointer_Event& event) { event.stop_bubbling(); });
}

void Joystick::add_arrows() {
    for (Nudge_Button& arrow : arrows) {
        // The step's parts add up to -1 for up and left and to 1 for down and right, so those sit
        // 49 and 51 from the centre. Half an icon comes off because the position is that of the
        // icon's corner.
        arrow.set_position(arrow.step * (arrow.step.x() + arrow.step.y() < 0 ? 49 : 51) - HALF_ICON);
        arrow.nudged.listen([this, &arrow] { report_nudge(arrow.step); });
        add_child(arrow);
    }
}

void Joystick::add_ring() {
    QPainterPath band = Shapes::circle({}, 105);
    band.addPath(Shapes::circle({}, 75));
    // The odd-even rule leaves the inner circle open, so that the ring is a band between the radii
    // 75 and 105 and does not cover the arrows' disc.
    band.setFillRule(Qt::OddEvenFill);
    ring.graphics.draw(band, Stroke{.width = 1, .color = BORDER}, Fill{Prefs::PANEL_COLOR});
    ring.graphics.stroke(Shapes::polygon({{80, -10}, {80, 10}, {100, 0}}),
                         {.width = 2, .color = Prefs::LINE_COLOR_LOCKED});
    ring.events().press.listen([this](Pointer_Event&) { start_turn(); });
    add_child(ring);
}

void Joystick::add_buttons() {
    for (Node* button : {&zoom_in_button, &zoom_out_button, &re_center_button, &close_button})
        add_child(*button);
    on_press(zoom_in_button, Zoom::zoom_in);
    on_press(zoom_out_button, Zoom::zoom_out);
    // The comma drops whatever re_center() gives back and answers true, so this button clicks at
    // every press.
    on_press(re_center_button, [] { return Zoom::re_center(), true; });
    on_press(close_button, [this] {
        hide();
        app().return_to_select.emit();
        return true;
    });
}

void Joystick::show() {
    Element* const element = Drawing::current_drawing->current_element;
    if (!element)
        return;
    // Kept for hide(), which may run on `current_changed`: the current drawing is then another
    // one, while the guides to be hidden are in this one.
    drawing_ = &element->document;
    nudged_by_ = {};

    // The joystick goes on the stage and not into the root, so the root's scale is applied to its
    // size and place by hand. The view buttons count x from the joystick's own 125: 125 +
    // SCREEN_WIDTH - 164 puts their centres 39 units from the right edge.
    const double root_scale = app().root.scale_x(), right = prefs().SCREEN_WIDTH - 164;
    set_scale(root_scale);
    set_position(QPointF(125, prefs().SCREEN_HEIGHT - 128) * root_scale);
    re_center_button.set_position({right, -70});
    zoom_in_button.set_position({right, 0});
    zoom_out_button.set_position({right, 70});
    Stage::stage->add_child(*this);

    ring.set_rotation(element->own_angle());
    // show() can be called while already showing, and the handlers would then be connected twice.
    while_showing_.clear();
    while_showing_ += Clock::clock->event_ended.connect([this] { follow_selection(); });
    while_showing_ += open_drawings().current_changed.connect([this](Drawing&) { hide(); });
    Grid::grid->pinned = true;
    Grid::grid->show();
    element->hit_area.show_guide();
}

void Joystick::hide() {
    if (!showing())
        return;
    while_showing_.clear();
    while_turning_.clear();
    remove_from_parent();
    // show() turned on the guide of one element, but the selection may have changed since, so
    // every line and point is told to hide its own.
    for (Line* line : drawing_->lines)
        line->hit_area.hide_guide();
    for (A_Point* point : drawing_->points)
        point->hit_area.hide_guide();
    drawing_ = nullptr;
    Grid::grid->pinned = false;
    Grid::grid->hide();
}

void Joystick::report_nudge(QPoint step) {
    // The steps are summed with their signs: two to the right and one to the left report a length
    // of 1 in x.
    nudged_by_ += step;
    app().feedback.emit("±X\t" + drawing_->length_text(nudged_by_.x()) + "\n±Y\t" +
                        drawing_->length_text(nudged_by_.y()));
}

// Undo turns elements too, and a turn that started from a stale ring would record the wrong angle to go back to.
void Joystick::follow_selection() {
    // An element that is no `Line` leaves the ring as it is. So does a turn under way, in which
    // turn_toward() sets the ring.
    const auto* const line = dynamic_cast<Line*>(drawing_->current_element);
    if (line && while_turning_.empty())
        ring.set_rotation(line->own_angle());
}

namespace {

/// Where an element's ends stood, with what rides on it.
struct Ends {
    Records::End_State s, e;
    Records::Carried carried;

    static Ends of(const Line& line) {
        return {Records::End_State::of(*line.s), Records::End_State::of(*line.e),
                Records::Carried::of({line.s, line.e})};
    }
    void restore(Line& line) const {
        // Both ends are in place before either announces its move, so a listener that reads the
        // other end finds it where it belongs. What rides on the line comes last, so that the
        // announcements cannot displace it afterwards.
        s.restore(*line.s);
        e.restore(*line.e);
        line.s->announce_move();
        line.e->announce_move();
        carried.restore();
    }
};

/// The ring turns an element a step at each move. Turned again in one step, or back from its angle, an end would
/// come back a rounding off where it stood: each goes back to the very place the turn found or left it in.
struct Ring_Turned {
    static constexpr auto kind = Undo::ADJUST_ANGLE;
    Records::Turned turn;
    Line* line;
    Ends before, after;

    void undo() const {
        // The turn runs first and the stored ends are laid over its result; in the other order its
        // rounding would have the last word.
        turn.undo();
        before.restore(*line);
    }
    void redo() const {
        turn.redo();
        after.restore(*line);
    }
};

} // namespace

struct Joystick::Turn_Start {
    // The ring's rotation at the press, to which an undo goes back.
    double angle;
    const Line* line;         ///< the element turned, if it has ends
    std::optional<Ends> ends; ///< of that element
};

void Joystick::start_turn() {
    Node_Events& stage = Stage::stage->events();
    while_turning_.clear();
    while_turning_ += stage.move.connect([this](Pointer_Event& event) {
        event.consume();
        // ring_angle() measures from the origin, and in the joystick's own coordinates that is the
        // centre of the ring.
        turn_toward(from_stage(event.stage_position));
    });
    const Line* const line = dynamic_cast<const Line*>(drawing_->current_element);
    // The ends are taken before the first move, since each move already turns the element.
    Turn_Start start{ring.rotation(), line, line ? std::optional(Ends::of(*line)) : std::nullopt};
    while_turning_ += stage.release.connect([this, start = std::move(start)](Pointer_Event& event) {
        event.consume();
        end_turn(start);
    });
}

void Joystick::turn_toward(QPointF pointer) {
    Element* const element = drawing_->current_element;
    // The element is looked up at every move because the selection may go during the turn. A
    // pointer exactly on the centre has no direction.
    if (!element || element->is_locked || pointer.isNull())
        return;
    const int degrees = ring_angle(pointer);
    ring.set_rotation(degrees);
    app().feedback.emit(QString::number(degrees) + "º");
    element->adjust_angle(degrees, true, true);
    if (degrees % 10 == 0)
        play(Sounds::blip_1);
}

void Joystick::end_turn(const Turn_Start& start) {
    Element* const element = drawing_->current_element;
    auto* const line = dynamic_cast<Line*>(element);
    // The stored ends serve only if the line selected now is the one selected at the press;
    // otherwise the plain turn is recorded.
    const bool turned_line = line && line == start.line && start.ends;
    if (!element || ring.rotation() == start.angle) {
        // Each step set the element's length rounded: brought back, it stands as it stood, as nothing is recorded.
        if (turned_line)
            start.ends->restore(*line);
        return while_turning_.clear();
    }
    const Records::Turned turn{element, start.angle, ring.rotation(), true, true};
    if (turned_line)
        drawing_->undo.add_command(Ring_Turned{turn, line, *start.ends, Ends::of(*line)});
    else
        drawing_->undo.add_command(turn);
    // Cleared last here and in the early return, as `start` belongs to the release handler that
    // this connection holds.
    while_turning_.clear();
}
