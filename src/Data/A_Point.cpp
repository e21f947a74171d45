/*
 * Keeps an end point's place in the drawing, its handle and its selected look in step. `add` makes
 * a point and puts it in; `soft_delete` takes it out while the object lives on, and `entry_` tells
 * which of the two holds. A move goes from `move_to` to the lines in `users` and then to the
 * signal, and `finish_move` closes it.
 */
#include "Data/A_Point.h"

#include "Data/Open_Drawings.h"
#include "Data/elements/Line.h"

A_Point::A_Point(Line& line) : Element(line.document), element(line) {
    static const QPainterPath handle = Shapes::circle({}, 25); // shared by all points
    name = "Point_" + QString::number(++open_drawings().point_count);
    hit_area.graphics.fill(handle, {Hit_Shape::COLOR, 0.5});
}

A_Point& A_Point::add(QPointF position, Line& line) {
    auto& point = static_cast<A_Point&>(line.document.own(std::unique_ptr<A_Point>(new A_Point(line))));
    // Placed before it enters the drawing, so that listeners to `point_made` find it where it
    // belongs.
    point.set_position(position);
    point.soft_un_delete();
    open_drawings().point_made.emit(point);
    return point;
}

void A_Point::move_to(QPointF position) {
    // Compared before the position is overwritten. A move to the same place leaves `saved` alone
    // but is still announced.
    if (position != this->position())
        document.saved = false;
    set_position(position);
    announce_move();
}

// The elements are called rather than connected: a signal's listeners would cost each point some hundred bytes.
void A_Point::announce_move() {
    // Following may part a corner; an element that has left the point by then is not told.
    const std::vector<Line*> followers = users;
    // The loop runs over the copy, as a change to `users` during a call would invalidate its
    // iterators.
    for (Line* line : followers)
        if (std::ranges::find(users, line) != users.end())
            line->on_point_move(*this);
    point_move.emit();
}

void A_Point::finish_move() {
    if (users.empty())
        return;
    // Taken before the merge, so that the same element is drawn even if the merge changes `users`.
    Line& first = *users.front();
    merge.complete_merge();
    first.draw();
}

void A_Point::position_changed() {
    document.snap_targets.moved(*this);
}

void A_Point::select() {
    take_selection();
    paint();
    open_drawings().selected.emit(*this);
}

void A_Point::de_select() {
    drop_selection();
    paint();
}

void A_Point::paint() {
    graphics.clear();
    if (!is_selected)
        return;
    // The first state that holds decides: a locked point shows as locked even if it is merged too.
    line_color = is_locked     ? Prefs::LINE_COLOR_LOCKED
                 : hard_merged ? Prefs::LINE_COLOR_MERGED
                 : soft_merged ? Prefs::LINE_COLOR_SOFT_MERGED
                               : prefs().LINE_COLOR_UNLOCKED;
    graphics.stroke(Shapes::circle({}, 15), {.color = line_color});
    graphics.stroke(Shapes::cross({}, 30), {.color = line_color});
}

void A_Point::lock() {
    press_mode_ = Press_Mode::select_only;
    is_locked = true;
    paint();
}

// Gives back `drag` whatever the mode was, so a point unlocked after `turn_off` can be dragged at
// once.
void A_Point::unlock() {
    press_mode_ = Press_Mode::drag;
    is_locked = false;
    paint();
}

std::vector<Line*> A_Point::elements_to_delete() {
    std::vector<Line*> elements;
    // The drawing's `lines` are searched because `users` keeps deleted elements too.
    std::ranges::copy_if(document.lines, std::back_inserter(elements),
                         [this](const Line* line) { return line->s == this || line->e == this; });
    return elements;
}

void A_Point::draw_guides(Graphics& guides) const {
    guides.stroke_cross({}, Hit_Shape::GUIDE_REACH, guide_stroke());
}

void A_Point::soft_delete() {
    if (!entry_)
        return;
    if (is_selected)
        de_select();
    hit_area.hide_guide();
    remove_from_parent();
    // A list's iterators survive changes to other entries, so the stored one needs no search; once
    // erased it is void and must be reset.
    document.points.erase(*entry_);
    entry_.reset();
    document.snap_targets.points_changed();
}

void A_Point::soft_un_delete() {
    if (entry_)
        return;
    document.point_layer.add_child(*this);
    // The point returns at the end of the list, not at its former place.
    entry_ = document.points.insert(document.points.end(), this);
    document.snap_targets.points_changed();
}

// A locked point is in `select_only`, which neither this nor `turn_on` touches, so it stays
// selectable and does not become draggable.
void A_Point::turn_off() {
    if (press_mode_ == Press_Mode::drag)
        press_mode_ = Press_Mode::none;
}

void A_Point::turn_on() {
    if (press_mode_ == Press_Mode::none)
        press_mode_ = Press_Mode::drag;
}

void A_Point::remove_handle() {
    hit_area.graphics.clear();
}
