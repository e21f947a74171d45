#include "Actions/Zoom.h"

#include "Actions/Grid.h"
#include "Data/App.h"
#include "Data/Open_Drawings.h"
#include "Data/elements/Freehand.h"
#include "Platform/Numbers.h"

#include <unordered_set>

namespace {

constexpr double ladder_step = 0.25, least_zoom = 0.25, greatest_zoom = 3;

double current_zoom() {
    return Drawing::current_drawing->scale_x();
}

QString scale_text() {
    return "Scale = " + fixed_text(current_zoom(), 2);
}

bool set_zoom(double wanted) {
    const double before = current_zoom();
    Drawing::current_drawing->set_scale(std::clamp(wanted, least_zoom, greatest_zoom));
    Grid::grid->draw(true);
    app().feedback.emit(scale_text());
    return current_zoom() != before;
}

void centre_page() {
    Drawing::current_drawing->set_position(prefs().screen_centre());
    Grid::grid->draw(true);
    app().feedback.emit(scale_text() + "\nDrawing centered");
}

void shift_content(Drawing& drawing, QPointF shift) {
    std::unordered_set<Node*> movers; // a shared point moves once
    for (Line* line : drawing.lines) {
        if (dynamic_cast<Freehand*>(line))
            movers.insert(line);
        else
            movers.insert({line->s, line->e});
    }
    for (Node* mover : movers)
        mover->set_position(mover->position() + shift);
    for (Line* line : drawing.lines)
        line->draw();
}

struct Re_Centered {
    static constexpr auto kind = Undo::RE_CENTER;
    Drawing* drawing;
    QPointF shift; ///< drawing units
    void undo() const { centre_page(), shift_content(*drawing, -shift); }
    void redo() const { centre_page(), shift_content(*drawing, shift); }
};

} // namespace

Zoom::Zoom() {
    reset_timer_.tick.listen([this] { on_reset_tick(); });
    reset_timer_.complete.listen([] {
        Drawing::current_drawing->set_scale(1);
        centre_page();
    });
    on_current_changed_ = open_drawings().current_changed.connect([this](Drawing&) { reset_timer_.reset(); });
}

bool Zoom::zoom_in() {
    return set_zoom((std::floor(current_zoom() / ladder_step) + 1) * ladder_step);
}

bool Zoom::zoom_out() {
    return set_zoom((std::ceil(current_zoom() / ladder_step) - 1) * ladder_step);
}

void Zoom::zoom_by(double factor) {
    set_zoom(current_zoom() * factor);
}

void Zoom::reset_zoom() {
    zoom->reset_timer_.start();
}

/// Each of the ticks that are left covers an equal share of the way that is left.
void Zoom::on_reset_tick() {
    Drawing& drawing = *Drawing::current_drawing;
    const double share = 1.0 / (RESET_TICKS + 1 - reset_timer_.current_count());
    drawing.set_scale(std::lerp(drawing.scale_x(), 1, share));
    drawing.set_position(drawing.position() + (prefs().screen_centre() - drawing.position()) * share);
}

void Zoom::re_center() {
    Drawing& drawing = *Drawing::current_drawing;
    // The page moves by so many screen pixels, and the content by as many drawing units as that is at this zoom, so
    // that it keeps its place on the screen.
    const Re_Centered record{&drawing, (drawing.position() - prefs().screen_centre()) / drawing.scale_x()};
    if (record.shift.isNull())
        return;
    record.redo();
    drawing.undo.add_command(record);
}
