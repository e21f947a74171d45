/*
 * Turns one JSON record into one element of a drawing. A table pairs each element type with a
 * builder; the builder makes the element in the drawing, places its ends and reads the keys of its
 * kind. Control then returns to the entry point, which applies the shared keys and draws the
 * element last. The small helpers at the top settle what a missing or out-of-range value becomes,
 * so builders need no checks of their own for those. Shared preferences matter here: some are
 * suspended during a build, and doors and windows write their own.
 */
#include "Actions/Drawing_Constructor.h"

#include "Actions/Record_Reader.h"
#include "Data/Drawing.h"
#include "Data/elements/Audio.h"
#include "Data/elements/Circle.h"
#include "Data/elements/Custom_Symbol.h"
#include "Data/elements/Dashed_Line.h"
#include "Data/elements/Dimension_Line.h"
#include "Data/elements/Door.h"
#include "Data/elements/Furniture.h"
#include "Data/elements/Photo.h"
#include "Data/elements/Quarter_Arc.h"
#include "Data/elements/Stairs.h"
#include "Data/elements/Text.h"
#include "Data/elements/Wall.h"
#include "Data/elements/Window.h"
#include "Platform/Numbers.h"
#include "Platform/media/Deflate.h"

#include <QScopedValueRollback>

namespace {

using Record = const QJsonObject&;

// A missing dash size reads as 0 and a negative one is no better; both are raised to this.
constexpr double FINEST_DASH = 0.001;

int whole(Record record, const char* key) {
    return cut(record[key].toDouble());
}

// For widths and lengths that must not be negative: -5 and a missing key both give 0.
int size(Record record, const char* key) {
    return std::max(0, whole(record, key));
}

// The prefix "s_" reads the keys "s_x" and "s_y". Fractions are kept; callers that need whole
// coordinates cut them.
QPointF point(Record record, const QString& prefix) {
    return {record[prefix + 'x'].toDouble(), record[prefix + 'y'].toDouble()};
}

void init_at_ends(Line& element, Record record) {
    element.init(cut(point(record, "s_")), cut(point(record, "e_")));
}

// Returns the concrete kind, not Line, so that callers can go on to set fields that only that kind
// has.
template <class Kind>
Kind& stroked(Drawing& drawing, Record record) {
    Kind& element = drawing.make<Kind>();
    init_at_ends(element, record);
    element.line_width = size(record, "line_width");
    return element;
}

// Narrows the result to Line&, since the table holds plain function pointers and a function
// returning Kind& does not convert to one returning Line&.
template <class Kind>
Line& curve(Drawing& drawing, Record record) {
    return stroked<Kind>(drawing, record);
}

Line& with_arrows(Line& line, Record record) {
    line.has_s_arrow = record["has_s_arrow"].toBool();
    line.has_e_arrow = record["has_e_arrow"].toBool();
    return line;
}

Line& plain_line(Drawing& drawing, Record record) {
    return with_arrows(stroked<Line>(drawing, record), record);
}

Line& dashed_line(Drawing& drawing, Record record) {
    auto& line = stroked<Dashed_Line>(drawing, record);
    line.dash_size = std::max(FINEST_DASH, record["dash_size"].toDouble());
    return with_arrows(line, record);
}

template <class Kind>
Line& outlined(Drawing& drawing, Record record) {
    Line& element = stroked<Kind>(drawing, record);
    element.wall_thickness = size(record, "wall_thickness");
    return element;
}

Line& dimension_line(Drawing& drawing, Record record) {
    auto& line = stroked<Dimension_Line>(drawing, record);
    line.s_extension_size = size(record, "s_extension_size");
    line.e_extension_size = size(record, "e_extension_size");
    return line;
}

template <class Kind>
Kind& path_to_be(Drawing& drawing, Record record) {
    Kind& element = stroked<Kind>(drawing, record);
    element.creation_scale = whole(record, "creation_scale");
    return element;
}

// The path must be initialised before this runs. The hit stroke comes last because its fallbacks
// are read from the shape as the calls before it have left it.
Line& placed_path(Freehand& element, QPointF position, Record record) {
    element.sub_rotation = record["rotation"].toDouble();
    element.set_position(position);
    element.set_offset(point(record, "shape_"));
    element.adjust_angle(record["shape_rotation"].toDouble());
    // The program writes the hit stroke where the shape is, but a file may place it elsewhere.
    element.place_hit_stroke(
        {record["hit_area_x"].toDouble(element.shape.x()), record["hit_area_y"].toDouble(element.shape.y())});
    element.hit_area.set_rotation(record["hit_area_rotation"].toDouble(element.shape.rotation()));
    return element;
}

Line& freehand(Drawing& drawing, Record record) {
    auto& element = path_to_be<Freehand>(drawing, record);
    element.free_init(path_of(record));
    return placed_path(element, point(record, ""), record);
}

// Takes its position from the start point, whereas a freehand path has the separate keys "x" and
// "y".
Line& custom_symbol(Drawing& drawing, Record record) {
    auto& element = path_to_be<Custom_Symbol>(drawing, record);
    element.custom_symbol_init(path_of(record));
    return placed_path(element, point(record, "s_"), record);
}

template <class Kind>
Kind& drawn_symbol(Drawing& drawing, Record record) {
    Kind& symbol = drawing.make<Kind>();
    init_at_ends(symbol, record);
    symbol.sub_type = whole(record, "sub_type");
    // Only the number 1 mirrors; a JSON true reads as 0 and does not.
    symbol.is_mirrored = whole(record, "is_mirrored") == 1;
    // Reduced to a sign: -3 gives -1, while 0, 5 or a missing key gives 1.
    symbol.is_flipped = whole(record, "is_flipped") < 0 ? -1 : 1;
    symbol.sub_rotation.set_rotation(record["sub_rotation"].toDouble());
    symbol.angle = record["angle"].toDouble();
    symbol.make_default();
    return symbol;
}

// Its argument is a finished symbol, so the record's values are written after make_default and are
// the ones that stay.
Line& with_gap(Symbol& opening, Record record) {
    opening.line_width = size(record, "line_width");
    opening.wall_thickness = size(record, "wall_thickness");
    return opening;
}

double opening_width(Record record) {
    return std::max(0.0, record["s_width"].toDouble());
}

// The width goes through the preference, which is set before the symbol is made and keeps this
// value afterwards. It is held unscaled: a stored width of 80 at SCALE 2 becomes 40.
Line& door(Drawing& drawing, Record record) {
    prefs().default_door_width = opening_width(record) / drawing.SCALE;
    return with_gap(drawn_symbol<Door>(drawing, record), record);
}

Line& window(Drawing& drawing, Record record) {
    prefs().default_window_width = opening_width(record) / drawing.SCALE;
    return with_gap(drawn_symbol<Window>(drawing, record), record);
}

/// Taken before the coordinates are cut, and whole, so that it stays the same from file to file.
double span(Record record) {
    // Ends at (0.9, 0) and (10, 0) are 9.1 apart and give 9; measured between the cut ends, 0 and
    // 10, it would be 10.
    return round_half_up(Utility::distance(point(record, "s_"), point(record, "e_")));
}

Line& furniture(Drawing& drawing, Record record) {
    auto& symbol = drawn_symbol<Furniture>(drawing, record);
    // Set after make_default has run, so that the stored span has the last word.
    symbol.s_width = span(record);
    return symbol;
}

Line& text_label(Drawing& drawing, Record record) {
    auto& label = drawing.make<Text>();
    init_at_ends(label, record);
    label.s_width = span(record);
    const QString align = record["font_align"].toString();
    // A record without a font size keeps the one the label already has, and an unknown alignment
    // counts as left.
    label.set_content({.text = record["text"].toString(),
                       .font_size = record["font_size"].toDouble(label.content().font_size),
                       .angle = record["angle"].toDouble(),
                       .font_align = align == "center"  ? Align::center
                                     : align == "right" ? Align::right
                                                        : Align::left});
    return label;
}

/// A blank icon where the stored one cannot be read, so that the note and its media file's name survive.
QImage stored_icon(Record record) {
    QImage icon = icon_of(record).picture;
    if (icon.isNull()) {
        icon = QImage(Photo::BLANK_ICON, QImage::Format_RGB32);
        icon.fill(Qt::white);
    }
    return icon;
}

// Shared by the table's photo builder, which reads the icon from the record, and by `build` when
// its caller has the icon already.
Line& photo_with(Drawing& drawing, Record record, const QImage& icon) {
    auto& note = drawing.make<Photo>();
    init_at_ends(note, record);
    note.orientation = record["orientation"].toString();
    note.photo_file_name = record["photo_file_name"].toString(QString());
    note.is_saved_to_camera_roll = record["is_saved_to_camera_roll"].toBool();
    note.init_photo(icon, true);
    return note;
}

Line& photo(Drawing& drawing, Record record) {
    return photo_with(drawing, record, stored_icon(record));
}

Line& audio(Drawing& drawing, Record record) {
    auto& note = drawing.make<Audio>();
    init_at_ends(note, record);
    // Without a name of its own the note plays nothing, but neither does it count as unstored.
    note.init_audio(std::nullopt, record["audio_file_name"].toString());
    return note;
}

/// A builder sets the element up and reads the keys of its kind; `build` reads those that all kinds share.
struct Kind {
    Element_Type type;
    Line& (*build)(Drawing&, Record);
};

// Searched by type, so the order of rows is free. A type without a row builds nothing.
constexpr Kind KINDS[] = {
    {Element_Type::LINE, plain_line},
    {Element_Type::DASHED_LINE, dashed_line},
    {Element_Type::DIMENSION_LINE, dimension_line},
    {Element_Type::WALL, outlined<Wall>},
    {Element_Type::STAIRS, outlined<Stairs>},
    {Element_Type::CIRCLE, curve<Circle>},
    {Element_Type::QUARTER_ARC, curve<Quarter_Arc>},
    {Element_Type::FREE, freehand},
    {Element_Type::CUSTOM_SYMBOL, custom_symbol},
    {Element_Type::DOOR, door},
    {Element_Type::WINDOW, window},
    {Element_Type::FURNITURE, furniture},
    {Element_Type::TEXT, text_label},
    {Element_Type::PHOTO, photo},
    {Element_Type::AUDIO, audio},
};

} // namespace

Line* Drawing_Constructor::build(Drawing& drawing, const QJsonObject& record, const QImage& icon) {
    const auto kind = std::ranges::find(KINDS, Element_Type(record["type"].toInt()), &Kind::type);
    // Returns before anything is made, so an unknown type leaves the drawing untouched.
    if (kind == std::end(KINDS))
        return nullptr;

    // The record alone decides what is built, whatever the user has switched on for drawing by hand.
    const QScopedValueRollback no_snapping(prefs().ELEMENT_SNAPPING, false);
    // The rollbacks last until this function returns, so the final draw runs under them too. Line
    // builders set their arrows from the record themselves.
    const QScopedValueRollback no_s_arrow(prefs().HAS_S_ARROW, false), no_e_arrow(prefs().HAS_E_ARROW, false);

    // A non-null icon bypasses the builder found above, so it may accompany only a photo record.
    Line& element = icon.isNull() ? kind->build(drawing, record) : photo_with(drawing, record, icon);
    // A record without a name leaves the element the one it has.
    element.name = record["name"].toString(element.name);
    element.label_status = Label_Status(whole(record, "label_status"));
    if (record["locked"].toBool())
        element.lock();
    element.draw();
    return &element;
}
