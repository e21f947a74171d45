/*
 * Describes the property panel of a selected element as data: rows of attribute rules, extras,
 * toggles and a change-type flag. The entry point picks a builder by the element's class or type
 * code, and the builders share one helper for the two position rows. No widget is touched here;
 * the panel code reads the result and places its widgets from it. The rules and toggle actions
 * refer back to the element, so they may be used only while it exists.
 */
#include "Interface/prefs/Panel_Layouts.h"

#include "Actions/Move_Records.h"
#include "Data/Drawing.h"
#include "Data/Symbol_Records.h"
#include "Data/Undo_Records.h"
#include "Data/elements/Door.h"
#include "Data/elements/Window.h"
#include "Interface/attributes/Editors.h"

namespace {

using Toggle = Panel_Layout::Toggle;

/// X and Y of the element's centre, followed by `rows`.
Panel_Layout centre_and(Line& line, std::initializer_list<Attribute::Rules> rows) {
    // Read at each call rather than once, so the position rows follow the element as it moves.
    const auto centre = [&line] { return line.c; };
    Panel_Layout layout{{Pos_Attr(line, Axis::x, centre), Pos_Attr(line, Axis::y, centre)}};
    layout.rows.insert(layout.rows.end(), rows.begin(), rows.end());
    return layout;
}

// `record` is copied into the action and carried out afresh at each press, so it must name its
// element and hold no state from the time the panel opened.
template <class Record>
Toggle undoable_toggle(const QString& label, By_Screen y, bool on, Record record) {
    // A symbol draws itself again from its angle: undone, its ends come back a rounding off unless put back.
    return {label, y, on, [record] { Records::carry_out(*record.element, record); }};
}

// Unlike `undoable_toggle`, this builds its record at the press, because the record stores the old
// and new status. A status other than LABEL_ON turns to LABEL_ON, and undo gets back the exact
// status that was there.
Toggle show_length(Line& line, By_Screen y) {
    using enum Label_Status;
    return {line.type == Element_Type::CIRCLE ? "SHOW RADIUS" : "SHOW LENGTH", y, line.label_status == LABEL_ON,
            [&line] {
                const Records::Label_Shown record{&line, line.label_status,
                                                  line.label_status == LABEL_ON ? LABEL_OFF : LABEL_ON};
                record.redo();
                line.document.undo.add_command(record);
            }};
}

// Five rows and at most one extra here, which uses up the six editors the panel owns. On a tall
// screen the extra starts at 5 + 5 * 88 = 445 and ends at 533, above the plate at 556.
Panel_Layout Line_Prefs(Line& line, std::vector<Attribute::Rules> extras = {}) {
    Panel_Layout layout = centre_and(line, {Length_Attr(line), Angle_Attr(line), Line_Width_Attr(line)});
    layout.extras = std::move(extras);
    layout.toggles = {show_length(line, LAST_PLATE_Y)};
    return layout;
}

Panel_Layout Dimension_Line_Prefs(Dimension_Line& line) {
    Panel_Layout layout = centre_and(line, {Length_Attr(line), Angle_Attr(line)});
    layout.extras = {S_Extension_Size_Attr(line), E_Extension_Size_Attr(line)};
    // Four rows and two extras end at 5 + 6 * 88 = 533 on a tall screen, where FLIP begins. On a
    // low one the extras move aside, the rows end at 357, and FLIP can stand at 410.
    layout.toggles = {undoable_toggle("FLIP", {533, 410}, line.is_flipped, Records::Flipped{&line}),
                      show_length(line, {569, 457})};
    return layout;
}

// With both toggles and CHANGE TYPE, the plates stand at 460, 508 and 556, or at 365, 410 and 457
// on a low screen. Two toggles are as many as the panel has widgets for.
Panel_Layout opening_layout(Symbol& opening, const QString& length_label, bool flips, bool swings) {
    Panel_Layout layout = centre_and(opening, {Door_Length_Attr(opening, length_label), Angle_Attr(opening)});
    layout.extras = {Thickness_Attr(opening, "WALL THICKNESS")};
    if (flips)
        layout.toggles.push_back(
            undoable_toggle("FLIP", {460, 365}, opening.is_flipped == -1, Records::Flipped{&opening}));
    if (swings)
        layout.toggles.push_back(
            undoable_toggle("CHANGE SWING", {508, 410}, opening.is_mirrored == 1, Records::Mirrored{&opening}));
    layout.change_type = true;
    return layout;
}

// A code that is no kind's is drawn as a doorway or a fixed window, and offers what they offer.
Panel_Layout Door_Prefs(Door& door) {
    const int kind = door.sub_type;
    return opening_layout(door, "DOOR LENGTH", kind == Door::DOOR || kind == Door::FOLDING || kind == Door::SLIDING,
                          kind == Door::DOOR);
}

Panel_Layout Window_Prefs(Window& window) {
    // The range test relies on the order of the window codes: those after FIXED, up to and
    // including DOUBLE_SWING_IN, can flip. A new code placed between them gets FLIP too.
    const int kind = window.sub_type;
    return opening_layout(window, "WINDOW LENGTH", kind > Window::FIXED && kind <= Window::DOUBLE_SWING_IN,
                          kind == Window::SINGLE_SWING_OUT || kind == Window::SINGLE_SWING_IN);
}

// The position shown is that of the symbol's own node, not the centre that `centre_and` uses.
Panel_Layout Furniture_Prefs(Line& symbol) {
    const auto start = [&symbol] { return symbol.s->position(); };
    return {.rows = {Pos_Attr(symbol, Axis::x, start), Pos_Attr(symbol, Axis::y, start), Angle_Attr(symbol)},
            .change_type = true};
}

Panel_Layout Text_Prefs(Text& text) {
    return centre_and(text, {Font_Size_Attr(text, "FONT SIZE"), Angle_Attr(text)});
}

// The empty third row keeps the angle in the fourth place, at 269, where the line panels have it
// below the length.
Panel_Layout Freehand_Prefs(Freehand& path) {
    return {{Path_Pos_Attr(path, Axis::x), Path_Pos_Attr(path, Axis::y), std::nullopt, Path_Angle_Attr(path),
             Line_Width_Attr(path)}};
}

Panel_Layout A_Point_Prefs(A_Point& point) {
    return {{Pos_APoint_Attr(point, Axis::x), Pos_APoint_Attr(point, Axis::y)}};
}

} // namespace

Panel_Layout panel_layout(Element& element) {
    // First, because a point carries the type of its element.
    if (auto* const point = dynamic_cast<A_Point*>(&element))
        return A_Point_Prefs(*point);

    // Whatever is not a point must be a Line, and its type code must agree with its class, since
    // the casts below are unchecked.
    auto& line = static_cast<Line&>(element);
    using enum Element_Type;
    switch (line.type) {
    case WALL:
        return Line_Prefs(line, {Thickness_Attr(line, "WALL THICKNESS")});
    case STAIRS:
        return Line_Prefs(line, {Thickness_Attr(line, "STAIR WIDTH")});
    case DASHED_LINE:
        return Line_Prefs(line, {Dash_Size_Attr(static_cast<Dashed_Line&>(line))});
    case DIMENSION_LINE:
        return Dimension_Line_Prefs(static_cast<Dimension_Line&>(line));
    case DOOR:
        return Door_Prefs(static_cast<Door&>(line));
    case WINDOW:
        return Window_Prefs(static_cast<Window&>(line));
    case FURNITURE:
        return Furniture_Prefs(line);
    case TEXT:
        return Text_Prefs(static_cast<Text&>(line));
    case FREE:
    case CUSTOM_SYMBOL:
        return Freehand_Prefs(static_cast<Freehand&>(line));
    // Kinds not named above, circles among them, get the plain line panel; `show_length` then
    // words its toggle for a radius.
    default:
        return Line_Prefs(line);
    }
}
