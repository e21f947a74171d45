/*
 * Follows a stroke from press to finished elements, with a rubber band meanwhile. `start` anchors
 * `s`, `draw` moves `e` and `last_end`, and both restart the timer, whose completion runs
 * `on_pause`: holding still finishes a piece, and the next begins at its end. `complete` commits
 * what is left and then clears the display, while `cancel` only clears it. A table gives each mode
 * its maker, except the freehand and freeshape modes, which gather points in `path_` until
 * `make_path` turns them into one element.
 */
#include "Actions/Temp_Line.h"

#include "Actions/Grid.h"
#include "Actions/Snap.h"
#include "Data/App.h"
#include "Data/Drawing.h"
#include "Data/Sounds.h"
#include "Data/Undo_Records.h"
#include "Data/elements/Circle.h"
#include "Data/elements/Quarter_Arc.h"
#include "Data/elements/Stairs.h"
#include "Data/elements/Text.h"
#include "Data/elements/Wall.h"
#include "Platform/Numbers.h"

namespace {

Drawing& document() {
    return *Drawing::current_drawing;
}

template <class Kind, Undo::Kind record>
void make_straight(QPointF s, QPointF e) {
    // Read before the element is added, so that the fold below takes in whatever making it puts on
    // the undo stack.
    const std::size_t before = document().undo.done();
    document().undo.add_command(Records::Made{record, &document().add<Kind>(cut(s), cut(e))});
    document().undo.fold_since(before);
}

template <class Kind, Undo::Kind record>
void make_box(QPointF from, QPointF to) {
    const QPoint s = cut(from), e = cut(to), across{e.x(), s.y()}, down{s.x(), e.y()};
    // From (0, 0) to (100, 50), `across` is (100, 0) and `down` is (0, 50), which gives the sides
    // at y 0, x 100, y 50 and x 0, in that order.
    const std::pair<QPoint, QPoint> sides[] = {{s, across}, {across, e}, {down, e}, {s, down}};
    const std::size_t before = document().undo.done();
    Records::Made_Square made{record, {}};
    for (std::size_t i = 0; i < made.sides.size(); ++i) {
        const auto [start, end] = sides[i];
        // A skipped side leaves its slot in `made.sides` empty. A flat box from (0, 0) to (100, 0)
        // has no length in its second and fourth sides, and its third repeats the first.
        if (start == end || document().check_for_duplicate_lines(start, end))
            continue;
        const std::size_t landing = document().undo.done();
        made.sides[i] = &document().add<Kind>(start, end);
        // A later side may land on a corner that an earlier one joined: undone after the box, its merge would part
        // a corner that the box's own joins had already given back.
        made.landed(document().undo.take_since<Records::Hard_Merged>(landing));
        made.join(i);
    }
    document().undo.add_command(made);
    document().undo.fold_since(before);
}

void make_area_label(QPointF s, QPointF e) {
    // The label starts up and to the left of the middle: for (0, 0) to (200, 100) it goes to (75,
    // 40).
    const QPoint at = cut((s + e) / 2 - QPointF(25, 10));
    Text& label = document().add<Text>(at, at + QPoint(10, 0));
    label.set_text(document().area_text(std::abs(e.x() - s.x()), std::abs(e.y() - s.y())));
    document().undo.add_command(Records::Made{Undo::DRAW_TEXT, &label});
}

using Maker = void (*)(QPointF s, QPointF e);

/// Null for the modes that make nothing of two points.
Maker maker_of(Mode mode) {
    static constexpr std::pair<Mode, Maker> makers[] = {
        {Mode::DRAW_LINE, make_straight<Line, Undo::DRAW_LINE>},
        {Mode::DRAW_DASHED_LINE, make_straight<Dashed_Line, Undo::DRAW_DASHED_LINE>},
        {Mode::DRAW_DIMENSION_LINE, make_straight<Dimension_Line, Undo::DRAW_DIMENSION_LINE>},
        {Mode::DRAW_WALL, make_straight<Wall, Undo::DRAW_WALL>},
        {Mode::DRAW_CIRCLE, make_straight<Circle, Undo::DRAW_LINE>},
        {Mode::DRAW_QUARTER_ARC, make_straight<Quarter_Arc, Undo::DRAW_LINE>},
        {Mode::DRAW_STAIRS, make_straight<Stairs, Undo::DRAW_STAIRS>},
        {Mode::DRAW_SQUARE, make_box<Line, Undo::DRAW_SQUARE>},
        {Mode::DRAW_SQUARE_WALL, make_box<Wall, Undo::DRAW_SQUARE_WALL>},
        {Mode::DRAW_SQUARE_FOOTAGE, make_area_label},
    };
    const auto row = std::ranges::find(makers, mode, &std::pair<Mode, Maker>::first);
    return row == std::end(makers) ? nullptr : row->second;
}

Stroke band_stroke() {
    return {.width = Prefs::TEMP_LINE_WIDTH, .color = prefs().TEMP_LINE_COLOR};
}

Stroke guide_stroke() {
    return {.width = 1, .color = prefs().GUIDE_COLOR, .alpha = 0.35};
}

} // namespace

Temp_Line::Temp_Line() {
    mouse_enabled = guide_shape.mouse_enabled = free_shape.mouse_enabled = false;
    add_child(free_shape);
    t.complete.listen([this] { on_pause(); });
}

bool Temp_Line::is_stroke_mode(Mode mode) {
    return maker_of(mode) || mode == Mode::DRAW_FREEHAND || mode == Mode::DRAW_FREESHAPE;
}

// The mode must be one that `is_stroke_mode` accepts, because `commit` calls the maker without
// testing it for null.
void Temp_Line::start(Mode mode, QPointF point) {
    current_mode = mode;
    // The grid comes first, so a nearby end point has the last word and may pull the position off
    // the grid.
    s = e = Snap::snap(Snap::grid_snap(point));
    mouse_moved = false;
    t.restart();
    document().temp_line_layer.add_child(*this);
    guide_shape.graphics.clear();
    guide_shape.graphics.stroke_cross({0, 0}, Hit_Shape::GUIDE_REACH, guide_stroke());
    show_crosshair();
    begin_path(s);
}

void Temp_Line::draw(QPointF point) {
    t.restart();
    mouse_moved = true;
    const bool by_angle = prefs().ANGLE_SNAPPING;
    e = last_end = Snap::snap(Snap::grid_snap(by_angle ? Utility::angle_snapper(s, point) : point));
    // A freehand trace takes the point without the angle constraint, which would hold it to fixed
    // directions from `s`.
    if (current_mode == Mode::DRAW_FREEHAND)
        extend_path(by_angle ? Snap::grid_snap(point) : e);
    else
        preview();
    show_crosshair();
    Grid::grid->show();
}

void Temp_Line::show_crosshair() {
    guide_shape.set_position(last_end);
    if (!guide_shape.parent())
        document().add_child(guide_shape);
}

void Temp_Line::preview() {
    graphics.clear();
    const int angle = cut(Utility::calc_angle(e, s)), length = cut(Utility::distance(s, e));
    QString measure = "Length";
    switch (current_mode) {
    case Mode::DRAW_SQUARE:
    case Mode::DRAW_SQUARE_WALL:
    case Mode::DRAW_SQUARE_FOOTAGE:
        return preview_box();
    case Mode::DRAW_FREESHAPE:
        return graphics.stroke(Shapes::line(s, e), band_stroke());
    case Mode::DRAW_QUARTER_ARC: {
        // The control point lies half the length away from the middle of the chord, at a right
        // angle to it. For a chord of 100 that is 50 out, the corner where the tangents of a
        // quarter circle meet.
        const QPointF bulge = Utility::direction(Utility::to_radian(angle - 90)) * (length / 2.0);
        graphics.stroke(Shapes::curve(s, round_half_up((s + e) / 2) + bulge, e), guide_stroke());
        break;
    }
    case Mode::DRAW_CIRCLE:
        measure = "Radius";
        graphics.stroke(Shapes::circle(s, Utility::distance(s, e)), band_stroke());
        // The circle gets the line from its centre as well, and shares the message below, with its
        // length told as the radius.
        [[fallthrough]];
    default:
        graphics.stroke(Shapes::line(s, e), band_stroke());
    }
    app().feedback.emit(QString("%1\t%2\nAngle\t%3º").arg(measure, document().length_text(length)).arg(angle));
}

void Temp_Line::preview_box() {
    const QRectF box = QRectF(s, e).normalized();
    graphics.stroke(Shapes::rect(box), band_stroke());
    // Takes 0x33 from each channel, so 0x999999 becomes 0x666666. Every channel must hold at least
    // 0x33, or the subtraction borrows from its neighbour.
    graphics.stroke(Shapes::line(s, e), {.color = prefs().TEMP_LINE_COLOR - 0x333333});
    const int w = cut(box.width()), h = cut(box.height());
    app().feedback.emit(QString("Width\t%1\nHeight\t%2\nArea\t%3")
                            .arg(document().length_text(w), document().length_text(h), document().area_text(w, h)));
}

void Temp_Line::on_pause() {
    Snap::clear_snap();
    play(Sounds::blip_1);
    // In freeshape mode a pause only sets a corner, and the path stays open until the stroke
    // completes. The other modes make their element now.
    if (current_mode != Mode::DRAW_FREESHAPE)
        commit();
    else if (s != e)
        extend_path(e);
    // With `s` moved to the end, a release right after the pause finds nothing new to make.
    // Freehand continues from its own last point, since angle snapping may have put `e` elsewhere.
    s = current_mode == Mode::DRAW_FREEHAND ? path_.back().point : e;
}

void Temp_Line::begin_path(QPointF point) {
    // The path holds at least this one entry from here on, which lets the other methods call
    // `back()` without a test.
    path_ = {{Draw_Path::WIDE_MOVE_TO, {}, point}};
    free_shape.graphics.clear();
}

void Temp_Line::extend_path(QPointF point) {
    // Drawn on a shape of its own, because `preview` clears this node's graphics at each move
    // while the trace must keep growing.
    free_shape.graphics.stroke(Shapes::line(path_.back().point, point),
                               {.width = static_cast<double>(prefs().FREE_LINE_WIDTH), .color = prefs().LINE_COLOR});
    path_.push_back({Draw_Path::WIDE_LINE_TO, {}, point});
}

void Temp_Line::complete() {
    commit();
    cancel();
}

void Temp_Line::cancel() {
    // Without this, a pause still pending could run `on_pause` after the stroke has ended.
    t.reset();
    graphics.clear();
    guide_shape.remove_from_parent();
    remove_from_parent();
}

void Temp_Line::commit() {
    graphics.clear();
    guide_shape.remove_from_parent();
    Snap::clear_snap();
    Grid::grid->hide();
    if (!drew_nothing()) {
        // This stands outside the `mouse_moved` test, so a mere press away from the last end
        // clears the selection though it makes nothing.
        if (Element* selection = document().current_element)
            selection->de_select();
        if (mouse_moved)
            is_free() ? make_path() : maker_of(current_mode)(s, e);
    }
    Merge::clean_merge_flags(document());
}

bool Temp_Line::drew_nothing() const {
    if (is_free())
        // A freehand stroke that went still after a pause draws nothing more.
        return mouse_moved && current_mode == Mode::DRAW_FREEHAND && path_.size() == 1;
    // A stroke that ends where it began, or a press where the last one ended, leaves things as they were.
    return cut(s) == cut(last_end);
}

void Temp_Line::make_path() {
    const QPointF last = path_.back().point;
    path_.push_back({Draw_Path::WIDE_MOVE_TO, {}, last});
    Freehand& free = document().add<Freehand>({}, {});
    free.free_init(path_);
    document().undo.add_command(Records::Made{Undo::DRAW_LINE, &free});
    // Leaves a path of one entry, by which `drew_nothing` tells that freehand has added nothing
    // since the pause.
    begin_path(last);
}
