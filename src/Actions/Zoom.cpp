#include "Actions/Zoom.h"

#include "Actions/Grid.h"
#include "Actions/Move_Records.h"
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

using Places = std::vector<std::pair<Node*, QPointF>>;

/// What the content moves by: each path and each point, a shared point once.
std::vector<Node*> movers_of(const Drawing& drawing) {
    std::vector<Node*> movers;
    std::unordered_set<Node*> seen;
    for (Line* line : drawing.lines) {
        const auto add = [&](Node* mover) {
            if (seen.insert(mover).second)
                movers.push_back(mover);
        };
        if (auto* path = dynamic_cast<Freehand*>(line))
            add(path);
        else
            add(line->s), add(line->e);
    }
    return movers;
}

/// Each mover at its place. A host that draws sets what rides on it in its place along it, which may be a rounding
/// off where it stood: those go back once more, and only their own elements draw again.
void place_content(Drawing& drawing, const Places& places) {
    for (const auto& [mover, place] : places)
        mover->set_position(place);
    for (Line* line : drawing.lines)
        line->draw();
    std::unordered_set<Line*> riders;
    for (const auto& [mover, place] : places)
        if (auto* point = dynamic_cast<A_Point*>(mover); point && point->registered_on && point->position() != place) {
            point->set_position(place);
            riders.insert(point->users.begin(), point->users.end());
        }
    for (Line* rider : riders)
        rider->draw();
}

/// The places the content moves between are kept, rather than the shift: moved by it and back, a point need not
/// come back to the very place it stood.
/// What rides on an element gets back its very stance too: a host that draws turns it to the host's way as well.
struct Re_Centered {
    static constexpr auto kind = Undo::RE_CENTER;
    Drawing* drawing;
    Places before, after;
    Records::Carried riders_before, riders_after = {};
    void undo() const { centre_page(), place_content(*drawing, before), riders_before.restore(); }
    void redo() const {
        centre_page(), place_content(*drawing, after);
        if (!riders_after.riders.empty())
            riders_after.restore();
    }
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
    const QPointF shift = (drawing.position() - prefs().screen_centre()) / drawing.scale_x();
    if (shift.isNull())
        return;
    Re_Centered record{&drawing, {}, {}, Records::Carried::of_riders(drawing)};
    for (Node* mover : movers_of(drawing)) {
        record.before.emplace_back(mover, mover->position());
        record.after.emplace_back(mover, mover->position() + shift);
    }
    record.redo();
    record.riders_after = Records::Carried::of_riders(drawing);
    drawing.undo.add_command(std::move(record));
}
