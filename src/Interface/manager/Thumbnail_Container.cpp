/*
 * Keeps a map from open drawings to their thumbnails in step with the signals of Open_Drawings,
 * and lets the shelf that carries them be dragged behind a fixed clip. A drag may pull the shelf
 * past its resting range, and letting go eases it back. When another drawing becomes current, the
 * glow moves to it and the shelf jumps if its thumbnail is out of view. Dragging, easing and
 * jumping all set the shelf's position, so a new drag or a jump first resets the easing.
 */
#include "Interface/manager/Thumbnail_Container.h"

#include "Data/App.h"
#include "Data/Open_Drawings.h"
#include "Platform/Numbers.h"
#include "Platform/display/Stage.h"

namespace {
constexpr QRectF STRIP(0, 0, 950, 223), SHELF(0, 0, 5191, STRIP.height());
// Spans x from -5400 to 500 with no height, so the drag is sideways only and reaches beyond the
// resting range of -4201 to 0.
constexpr QRectF DRAG_BOUNDS(-5400, 0, 5900, 0);
constexpr double LEFTMOST_HOME = -4201;
} // namespace

Thumbnail_Container::Thumbnail_Container() {
    draw_faces();
    set_clip(STRIP.adjusted(0, 5, 0, -5));
    add_child(thumbnail_shelf);
    follow_drawings();

    thumbnail_shelf.events().press.listen([this](Pointer_Event&) { start_drag(); });
    thumbnail_shelf.events().release.listen([this](Pointer_Event&) { end_drag(); });
    thumbnail_shelf.events().leave.listen([this](Pointer_Event&) { end_drag(); });
    easing_.tick.listen([this] {
        const double x = thumbnail_shelf.x();
        // Covers a fifth of the way left on each tick: from 200 towards 0 it goes to 160, then
        // 128. It never quite arrives this way, so the complete handler sets the exact place.
        thumbnail_shelf.set_position({x + 0.2 * cut(home() - x), 0});
    });
    easing_.complete.listen([this] { thumbnail_shelf.set_position({home(), 0}); });
}

void Thumbnail_Container::refresh_current() {
    select_current();
    thumbnail(*Drawing::current_drawing).refresh();
}

void Thumbnail_Container::refresh_all() {
    for (auto& [drawing, thumbnail] : thumbnails_)
        thumbnail.refresh();
}

void Thumbnail_Container::draw_faces() {
    graphics.draw(Shapes::rect(STRIP), Stroke{.width = 1, .color = 0x222222, .alpha = 0.15}, Fill{0xFF9900});
    thumbnail_shelf.graphics.fill(Shapes::rect(SHELF), {0x333333});
    for (int i = 0; i < Prefs::MAX_NUMBER_OF_DRAWINGS; ++i) {
        // The frame lies just inside its slot, so a thumbnail standing there covers it and only
        // empty places show.
        const QRectF frame(Thumbnail::slot(i) + QPointF(0, 1), QSizeF(Thumbnail::WIDTH - 1, Thumbnail::HEIGHT - 2));
        thumbnail_shelf.graphics.draw(Shapes::rect(frame), Stroke{.width = 1, .color = 0x555555}, Fill{0x434343});
    }
}

void Thumbnail_Container::follow_drawings() {
    Open_Drawings& open = open_drawings();
    connections_ += open.opened.connect([this](Drawing& drawing) { add(drawing); });
    connections_ += open.closing.connect([this](Drawing& drawing) { remove(drawing); });
    connections_ += open.current_changed.connect([this](Drawing& drawing) {
        select_current();
        bring_into_view(drawing);
    });
    connections_ += open.saved.connect([this](Drawing&) { select_current(); });
    connections_ += app().scheme_changed.connect([this] { refresh_all(); });
}

void Thumbnail_Container::add(Drawing& drawing) {
    // Built in place inside the map, whose nodes do not move, so the reference added to the shelf
    // holds until remove() erases it. The key is the drawing's address.
    Thumbnail& thumbnail = thumbnails_.try_emplace(&drawing, drawing).first->second;
    thumbnail.events().leave.listen([this](Pointer_Event&) { end_drag(); });
    thumbnail_shelf.add_child(thumbnail);
}

void Thumbnail_Container::remove(const Drawing& closed) {
    // Erased before the others slide, so the closed drawing is not asked for a slot.
    thumbnails_.erase(&closed);
    for (auto& [drawing, thumbnail] : thumbnails_)
        thumbnail.shift_thumbnail();
}

void Thumbnail_Container::select_current() {
    for (auto& [drawing, thumbnail] : thumbnails_)
        drawing == Drawing::current_drawing ? thumbnail.select() : thumbnail.un_select();
}

void Thumbnail_Container::bring_into_view(const Drawing& drawing) {
    // One pressed on the strip is in view already, and the shelf must not jump under the finger.
    const double left = thumbnail(drawing).x() + thumbnail_shelf.x(), right = left + Thumbnail::WIDTH;
    // Any visible part counts as in view.
    if (right > 0 && left < STRIP.width())
        return;
    easing_.reset();
    // A left edge at -300 moves by 313 to stand at 13; a right edge at 1245 moves by -300 to stand
    // at 945, 5 short of the strip's end. The clamp may then shorten the move.
    const double x = thumbnail_shelf.x() + (left < 0 ? Thumbnail::slot(0).x() - left : STRIP.width() - right - 5);
    thumbnail_shelf.set_position({std::clamp(x, LEFTMOST_HOME, 0.0), 0});
}

void Thumbnail_Container::start_drag() {
    easing_.reset();
    dragging_ = true;
    Stage::stage->start_drag(thumbnail_shelf, DRAG_BOUNDS);
}

void Thumbnail_Container::end_drag() {
    // The shelf and each thumbnail report the pointer leaving, so several calls may follow one
    // drag; all but the first return here.
    if (!std::exchange(dragging_, false))
        return;
    Stage::stage->stop_drag();
    if (thumbnail_shelf.x() != home())
        easing_.start();
}

// Inside the range this is the shelf's own position, so a drag that ends there starts no easing.
double Thumbnail_Container::home() const {
    return std::clamp(thumbnail_shelf.x(), LEFTMOST_HOME, 0.0);
}
