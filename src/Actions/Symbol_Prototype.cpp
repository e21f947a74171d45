#include "Actions/Symbol_Prototype.h"

#include "Actions/Drawing_Files.h"
#include "Actions/Record_Reader.h"
#include "Data/App.h"
#include "Data/Drawing.h"
#include "Data/Json_Record.h"
#include "Data/elements/Circle.h"
#include "Data/elements/Custom_Symbol.h"
#include "Data/elements/Quarter_Arc.h"
#include "Data/elements/Wall.h"
#include "Platform/Files.h"

namespace {

/// In drawing coordinates.
Draw_Path::Path outline_of(const Line& line) {
    using namespace Draw_Path;
    const QPointF s = line.s->position(), e = line.e->position();
    switch (line.type) {
    case Element_Type::LINE:
        return {{WIDE_MOVE_TO, {}, s}, {WIDE_LINE_TO, {}, e}};
    case Element_Type::QUARTER_ARC:
        return {{WIDE_MOVE_TO, {}, s}, {CURVE_TO, static_cast<const Quarter_Arc&>(line).control_point(), e}};
    case Element_Type::CIRCLE:
        return {{CIRCLE, {0, static_cast<const Circle&>(line).rad()}, s}};
    case Element_Type::WALL: {
        Path path;
        for (const QLineF& side : static_cast<const Wall&>(line).sides())
            path.insert(path.end(), {{WIDE_MOVE_TO, {}, side.p1()}, {WIDE_LINE_TO, {}, side.p2()}});
        return path;
    }
    default:
        return static_cast<const Freehand&>(line).convert_coords_to_drawing_space();
    }
}

} // namespace

std::optional<Symbol_Prototype> Symbol_Prototype::capture(Drawing& drawing) {
    using enum Element_Type;
    Symbol_Prototype prototype;
    for (const Element_Type type : {LINE, FREE, CUSTOM_SYMBOL, QUARTER_ARC, CIRCLE, WALL})
        for (const Line* line : drawing.lines)
            if (line->type == type)
                std::ranges::copy(outline_of(*line), std::back_inserter(prototype.path));
    if (prototype.path.empty())
        return {};
    // What a placed copy does not find here takes its kind's defaults. No element is made for it: one with a path
    // of a whole plan would stay in the drawing, deleted, until the drawing closes.
    QJsonObject record{{"type", static_cast<int>(Element_Type::CUSTOM_SYMBOL)},
                       {"line_width", prefs().LINE_LINE_WIDTH},
                       {"creation_scale", drawing.SCALE},
                       {"s_x", 0},
                       {"s_y", 0},
                       {"e_x", 1},
                       {"e_y", 0}};
    Freehand::write_path(record, prototype.path);
    prototype.set_record(std::move(record));
    if (prototype.beyond_total("a new custom symbol"))
        return {};
    return prototype;
}

std::optional<Symbol_Prototype> Symbol_Prototype::load(const QString& file_name) {
    const bool too_long = Files::files->size(Folder::documents, file_name) > File_Limits::BYTES;
    const auto [records, skipped, too_large, no_room, icons, costs, cost] =
        too_long ? Sound_Records()
                 : read_records(Files::files->read(Folder::documents, file_name, File_Limits::BYTES).value_or(""));
    if (too_long || too_large) {
        app().note.emit("The symbol file is too large to open:\n" + file_name);
        return {};
    }
    if (skipped > 0 || records.size() != 1 || records[0]["type"] != static_cast<int>(Element_Type::CUSTOM_SYMBOL))
        return {};
    QJsonObject record = records[0];
    // A prototype stands unturned and unlocked, however the element in its file stood.
    for (const char* key : {"shape_x", "shape_y", "shape_rotation", "hit_area_x", "hit_area_y", "hit_area_rotation"})
        record[key] = 0;
    record.remove("locked");
    Symbol_Prototype prototype;
    prototype.name = record["symbol_desc"].toString();
    prototype.file_name = file_name;
    prototype.path = path_of(record);
    prototype.set_record(record);
    if (prototype.beyond_total(file_name))
        return {};
    return prototype;
}

QStringList Symbol_Prototype::file_names() {
    QStringList names = Files::files->list(Folder::documents);
    // Only what `save_as` writes: a drawing whose name merely holds the word is no symbol, and its slot could
    // delete it.
    names.removeIf([](const QString& name) {
        return !name.endsWith(EXTENSION) || name.size() == QLatin1StringView(EXTENSION).size();
    });
    names.sort(Qt::CaseInsensitive);
    return names;
}

void Symbol_Prototype::set_record(QJsonObject record) {
    record_ = std::move(record);
    const QByteArray text = record_text(named_record()).toUtf8();
    cost_ = cost_of_json(text, File_Limits::RECORD_DEPTH).value_or(Cost{.values = 1, .bytes = text.size()});
    cost_.records = 1;
    held_ = Held_Share(cost_);
}

bool Symbol_Prototype::beyond_total(const QString& what) const {
    // Counted already, as one of the palette's.
    return open_drawings().refuse_beyond_total(Cost{}, what);
}

QJsonObject Symbol_Prototype::named_record() const {
    QJsonObject record = record_;
    record["name"] = name;
    record["symbol_desc"] = name;
    return record;
}

bool Symbol_Prototype::save_as(const QString& new_name) {
    name = new_name;
    set_record(record_);
    if (!Files::files->write(Folder::documents, name + EXTENSION, record_text(named_record()).toUtf8()))
        return false;
    file_name = name + EXTENSION;
    return true;
}

bool Symbol_Prototype::delete_file() const {
    return !Files::files->exists(Folder::documents, file_name) || Files::files->remove(Folder::documents, file_name);
}

void Symbol_Prototype::place(QPointF centre) const {
    if (open_drawings().refuse_growth(*Drawing::current_drawing, cost_))
        return;
    if (Line* copy = clone_element(named_record()))
        copy->set_position(centre - Draw_Path::draw(path).boundingRect().center() * copy->scale_x());
}
