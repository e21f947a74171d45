/*
 * Builds the rules by which an `Attribute` shows, steps and sets a value of an element, of the
 * current drawing or of the preferences. Rules for an element hold it by reference, so they must
 * not be called once it is gone. Changes to elements go through carry_out() with a record for the
 * undo, except for a font size that is not to be recorded. The grid size and the default wall
 * thickness are set directly and mark the drawing unsaved. Some typed values out of range are
 * refused, others are brought to the nearest bound.
 */
#include "Interface/attributes/Editors.h"

#include "Actions/Grid.h"
#include "Actions/Move_Records.h"
#include "Data/Drawing.h"
#include "Data/Symbol_Records.h"
#include "Data/Undo_Records.h"
#include "Data/elements/Text.h"
#include "Platform/Numbers.h"

using Rules = Attribute::Rules;

namespace {

/// Of typed sizes and coordinates. It leaves room, below what the reader accepts, for a change of scale.
constexpr double LIMIT = 100'000;

bool in_reach(QPointF point) {
    return std::abs(point.x()) <= LIMIT && std::abs(point.y()) <= LIMIT;
}

bool is_size(double size) {
    return size > 0 && size <= LIMIT;
}

/// Whether the element's far end stays in reach at that length and angle.
bool end_in_reach(const Line& line, double length, double degrees) {
    return in_reach(line.s->position() + Utility::direction(Utility::to_radian(degrees)) * length);
}

double along(QPointF point, Axis axis) {
    return axis == Axis::x ? point.x() : point.y();
}

QPoint unit_step(Axis axis) {
    return axis == Axis::x ? QPoint(1, 0) : QPoint(0, 1);
}

// The point is a copy, so the caller's own is untouched: (3, 7) with y set to 10 answers (3, 10).
QPointF with_coordinate(QPointF point, Axis axis, double value) {
    (axis == Axis::x ? point.rx() : point.ry()) = value;
    return point;
}

QString axis_label(Axis axis) {
    return axis == Axis::x ? "X" : "Y";
}

QString whole_text(double value) {
    return number_text(round_half_up(value));
}

auto fixed_unit(const char* unit) {
    // The pointer is kept and not the text, so `unit` must outlive the rules, as a string literal
    // does.
    return [unit](Measure) { return QString(unit); };
}

QString length_unit(Measure measure) {
    return Utility::is_imperial(measure.units) ? "\"" : measure.units == Unit_System::METERS ? "m" : "mm";
}

/// A typed length in drawing units.
double typed_length(double number, int scale) {
    // With 100 for PIXELS_PER_UNIT, a typed 0.5 is 50 at scale 1 and 100 at scale 2.
    return number * prefs().PIXELS_PER_UNIT * scale;
}

/// 0.29 m is 29 units, though the product falls a hair short of that.
int whole_units(double length) {
    return cut(length + 1e-9);
}

using Records::carry_out;

template <class Record>
void carry_out(A_Point& point, const Record& record) {
    // What rides on the point is caught twice, before redo() and after it. The record goes on the
    // undo only when both are filled in.
    Records::Carrying<Record> carrying{record, {}, {}, Records::Carried::of({&point}), {}};
    record.redo();
    carrying.after = Records::Carried::of({&point});
    point.document.undo.add_command(carrying);
}

void move_by(Line& line, QPointF shift) {
    const QPointF s = line.s->position(), e = line.e->position();
    // One end out of reach stops the whole move, since moving the other alone would change the
    // line's length or angle.
    if (!in_reach(s + shift) || !in_reach(e + shift))
        return;
    carry_out(line, Records::Moved_Without_Snap{{line.s, s, s + shift}, {line.e, e, e + shift}});
}

/// Edits `span`, which the element's `adjust_length` sets. A step down needs more than `least`.
Rules span_rules(Line& line, const QString& label, const double& span, double least) {
    // `span` refers to a field of the line, so every call reads its present value. Steps and typed
    // lengths both come through here. A refused length changes nothing, and the editor then shows
    // the old value again.
    const auto set = [&line, &span](double length) {
        if (is_size(length) && end_in_reach(line, length, line.angle))
            carry_out(line, Records::Length_Set{&line, span, length, true});
    };
    return {label, [&line, &span](Measure measure) { return Utility::length_to_units(span, line.scale, measure); },
            [&span, set, least](int step) {
                // With `least` at 1, a span of 1 takes no step down, while 1.5 goes to 0.5, which
                // is_size() accepts.
                if (step > 0 || span > least)
                    set(span + step);
            },
            [&line, set](double number) { set(typed_length(number, line.document.SCALE)); }, length_unit};
}

/// A step down from 1 does nothing.
template <class Record>
auto whole_steps(Line& line, const int& field) {
    return [&line, &field](int step) {
        // The record takes the field's value at the time of the step as the old one, and the value
        // next to it as the new one.
        if (field + step >= 1)
            carry_out(line, Record{&line, field, field + step});
    };
}

/// `end` is (1, 0) for the start's extension and (0, 1) for the end's.
Rules extension_rules(Dimension_Line& line, const QString& label, const int& size, QPoint end) {
    const auto change_by = [&line, &size, end](int change) {
        // No more is taken away than there is: at size 3 a change of -5 becomes -3 and ends at 0.
        // Multiplied by (1, 0) it is (-3, 0), which leaves the other end's extension alone.
        const QPoint changes = end * std::max(change, -size);
        carry_out(line, Records::Extensions_Changed{&line, changes.x(), changes.y()});
    };
    return {label, [&size](Measure) { return QString::number(size) + "px"; },
            [change_by](int step) { change_by(5 * step); },
            [&size, change_by](double number) {
                // The record wants a change and not a size, so 12 typed at size 5 is passed on as
                // 7.
                if (number >= 0 && number <= LIMIT)
                    change_by(cut(number - size));
            },
            fixed_unit("px")};
}

void set_grid_size(int size) {
    // A size below 2, such as a typed 0 or a step down from 2, becomes 2. There is no undo record
    // for the grid, so the drawing is marked unsaved here.
    Drawing::current_drawing->grid_size = std::max(2, size);
    Drawing::current_drawing->saved = false;
    Grid::grid->draw(true);
}

void set_default_wall_width(int width, int most) {
    // A width out of range is brought to the nearest bound and not refused: with `most` at 300,
    // 500 becomes 300 and 0 becomes 1.
    prefs().WALL_THICKNESS = std::clamp(width, 1, most);
    Drawing::current_drawing->saved = false;
}

} // namespace

// `shown` is called at each use and its result is not kept, so the editor follows the point when
// the line moves.
Rules Pos_Attr(Line& line, Axis axis, std::function<QPointF()> shown) {
    return {axis_label(axis), [shown, axis](Measure) { return whole_text(along(shown(), axis)); },
            [&line, axis](int step) { move_by(line, unit_step(axis) * step); },
            // Measured from the point that the editor shows, so that the typed value is what it shows next.
            [&line, axis, shown](double number) {
                // With the point at x 40, a typed 100 shifts both ends by 60 in x and by 0 in y.
                const QPointF from = shown();
                move_by(line, with_coordinate(from, axis, number) - from);
            },
            fixed_unit("px")};
}

Rules Path_Pos_Attr(Freehand& path, Axis axis) {
    return {axis_label(axis),
            [&path, axis](Measure) { return number_text(along(path.shape.position(), axis)); },
            [&path, axis](int step) {
                carry_out(path, Records::Nudged{&path, unit_step(axis) * step});
            },
            [&path, axis](double number) {
                const QPointF offset = with_coordinate(path.shape.position(), axis, number);
                // The offset is tested as it is and again through the path's transform, which may
                // carry a near offset out of reach.
                if (in_reach(offset) && in_reach(path.transform().map(offset)))
                    carry_out(path, Records::Path_Moved{&path, path.shape.position(), offset});
            },
            fixed_unit("px"),
            true};
}

Rules Length_Attr(Line& line) {
    return span_rules(line, "LENGTH", line.length, 1);
}

Rules Door_Length_Attr(Symbol& opening, const QString& label) {
    return span_rules(opening, label, opening.s_width, 2);
}

Rules Angle_Attr(Line& line) {
    // Furniture shows whole degrees, 44.6 as 45, and other lines what number_text() makes of the
    // angle. The choice is made once, when the rules are built.
    const auto text = line.type == Element_Type::FURNITURE ? whole_text : number_text;
    return {"ANGLE",
            [&line, text](Measure) { return text(line.own_angle()) + "º"; },
            [&line](int step) {
                // The two values are the one for undo and the one for redo. A plus gives -1 and 1,
                // a change each way, while the entry below gives the old and the new angle.
                carry_out(line, Records::Turned{&line, -1.0 * step, 1.0 * step, true, false});
            },
            [&line](double number) {
                // Whole turns are dropped and the sign stays: 450 becomes 90, and -450 becomes
                // -90. The end is then tested at the angle that will be set.
                const double degrees = std::fmod(number, 360);
                if (end_in_reach(line, line.length, degrees))
                    carry_out(line, Records::Turned{&line, line.own_angle(), degrees, true, true});
            },
            fixed_unit("º"),
            line.type == Element_Type::TEXT};
}

Rules Path_Angle_Attr(Freehand& path) {
    // Takes over the line's label, text, unit and typed entry, and replaces only how a step is
    // recorded and when the buttons step.
    Rules rules = Angle_Attr(path);
    rules.step = [&path](int step) {
        // Unlike a line's step, this one gives both angles: at 30 a plus records 30 and 31.
        carry_out(path, Records::Turned{&path, path.own_angle(), path.own_angle() + step, true, false});
    };
    rules.steps_at_every_release = true;
    return rules;
}

Rules Line_Width_Attr(Line& line) {
    return {"LINE THICKNESS", [&line](Measure) { return QString::number(line.line_width) + "px"; },
            whole_steps<Records::Line_Width_Set>(line, line.line_width),
            [&line](double number) {
                // The test comes before the rounding: 0.3 passes, rounds to 0 and is lifted to 1.
                if (is_size(number))
                    carry_out(line,
                              Records::Line_Width_Set{&line, line.line_width, std::max(1, cut(round_half_up(number)))});
            },
            fixed_unit("px")};
}

Rules Thickness_Attr(Line& line, const QString& label) {
    return {label,
            [&line](Measure measure) { return Utility::length_to_units(line.wall_thickness, line.scale, measure); },
            whole_steps<Records::Wall_Thickness_Set>(line, line.wall_thickness),
            [&line](double number) {
                // The limits apply to the length in drawing units, not to the number as typed.
                // Half a unit passes, is cut to 0 and becomes 1.
                const double size = typed_length(number, line.document.SCALE);
                if (is_size(size))
                    carry_out(line,
                              Records::Wall_Thickness_Set{&line, line.wall_thickness, std::max(1, whole_units(size))});
            },
            length_unit};
}

Rules Dash_Size_Attr(Dashed_Line& line) {
    constexpr double least = 0.001;
    // This is the entry rule as well, so a typed size under 0.001 is refused, whereas a step down
    // is held at 0.001.
    const auto set = [&line](double size) {
        if (size >= least && size <= LIMIT)
            carry_out(line, Records::Dash_Size_Set{&line, line.dash_size, size});
    };
    return {"DASH SIZE", [&line](Measure) { return number_text(line.dash_size).left(6); },
            [&line, set](int step) {
                // Rounded, or the sum's error would show: 0.009 as "0.0089".
                const double size = round_half_up((line.dash_size + step * least) * 1e9) / 1e9;
                // A step down ends at the least size, and never makes a smaller dash larger.
                const double held = size < least ? least : size;
                // From 0.0015 a minus reaches 0.0005 and is held at 0.001. At 0.001 the difference
                // is 0 and nothing is recorded. From 0.0004 it would be held at 0.001, and the
                // growth of 0.0006 times -1 is negative, so the dash stays.
                if ((held - line.dash_size) * step > 0)
                    set(held);
            },
            set};
}

Rules S_Extension_Size_Attr(Dimension_Line& line) {
    return extension_rules(line, "S EXTENSION SIZE", line.s_extension_size, {1, 0});
}

Rules E_Extension_Size_Attr(Dimension_Line& line) {
    return extension_rules(line, "E EXTENSION SIZE", line.e_extension_size, {0, 1});
}

Rules Pos_APoint_Attr(A_Point& point, Axis axis) {
    const auto set = [&point](QPointF place) {
        carry_out(point, Records::Point_Set{{&point, point.position(), place}});
    };
    return {axis_label(axis), [&point, axis](Measure) { return whole_text(along(point.position(), axis)); },
            [&point, axis, set](int step) { set(point.position() + unit_step(axis) * step); },
            [&point, axis, set](double number) {
                // Only the typed coordinate is tested and cut, and the other keeps its fraction:
                // 12.8 typed for x at (5, 7.4) gives (12, 7.4).
                if (std::abs(number) <= LIMIT)
                    set(with_coordinate(point.position(), axis, cut(number)));
            },
            fixed_unit("px")};
}

Rules Font_Size_Attr(Text& text, const QString& label, bool recorded) {
    return {label, [&text](Measure) { return number_text(text.content().font_size) + "px"; },
            [&text, recorded](int step) {
                const Text::Content before = text.content();
                Text::Content after = before;
                // Steps stay between 5 and 60. At 60 a plus comes back to 60, and as the size is
                // then the same, no record is made.
                after.font_size = std::clamp(cut(before.font_size + step), 5, 60);
                if (!recorded)
                    text.set_font_size(after.font_size);
                else if (after.font_size != before.font_size)
                    carry_out(text, Records::Text_Changed{&text, before, after});
            }};
}

Rules Grid_Size_Attr() {
    return {"GRID SIZE",
            [](Measure measure) {
                return QString::number(Drawing::current_drawing->grid_size) +
                       (Utility::is_imperial(measure.units) ? "\"" : " cm");
            },
            [](int step) { set_grid_size(Drawing::current_drawing->grid_size + step); },
            [](double number) {
                if (number <= LIMIT)
                    set_grid_size(cut(number));
            }};
}

// The preference is shown and typed at scale 1, whatever the scale of the current drawing.
Rules Default_Wall_Width_Attr() {
    return {"DEFAULT WALL THICKNESS",
            [](Measure measure) { return Utility::length_to_units(prefs().WALL_THICKNESS, 1, measure); },
            // Plus goes no further than 200, but a typed value above that is no reason to step down.
            [](int step) {
                // At 199 a plus gives 200. At 250 the inner min() gives 200 and max() keeps 250,
                // so a plus changes nothing, while a minus gives 249.
                const int width = prefs().WALL_THICKNESS;
                set_default_wall_width(step > 0 ? std::max(width, std::min(width + step, 200)) : width + step, 300);
            },
            [](double number) { set_default_wall_width(whole_units(typed_length(number, 1)), 300); },
            [](Measure measure) { return (Utility::is_imperial(measure.units) ? "" : " ") + length_unit(measure); }};
}
