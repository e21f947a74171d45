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

#include <QJsonArray>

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

constexpr auto COMMANDS = "draw_commands";
constexpr auto COORDS = "draw_coords";

/// As a drawing's file would count the record.
Cost cost_of_record(const QJsonObject& record) {
    return cost_of_record(record_text(record).toUtf8());
}

/// Null when it nests too deep to be a record.
std::optional<Cost> cost_of_symbol_text(QByteArrayView text) {
    std::optional<Cost> cost = cost_of_json(text, File_Limits::RECORD_DEPTH);
    if (cost)
        cost->records = 1;
    return cost;
}

/// `held` is what is about to be held beside all that is.
bool fits_beside(const Cost& held, const Cost& cost) {
    return fits(held + cost, open_drawings().room());
}

/// The one sound custom symbol that the text holds, or none; none too if the text asks more than it did when it was
/// admitted at `cost`.
std::optional<QJsonObject> symbol_record(const QByteArray& text, const Cost& cost) {
    Sound_Records read = read_records(text);
    if (read.cost.values > cost.values || read.cost.bytes > cost.bytes) // the file changed meanwhile
        return {};
    if (read.skipped > 0 || read.records.size() != 1 ||
        read.records[0].value("type") != static_cast<int>(Element_Type::CUSTOM_SYMBOL))
        return {};
    return std::move(read.records[0]);
}

/// "a.velsym, b.velsym and 3 more", so that a long list still fits the message box.
QString listed(const QStringList& names) {
    constexpr qsizetype shown = 4;
    if (names.size() <= shown + 1)
        return names.join(", ");
    return names.first(shown).join(", ") + QString(" and %1 more").arg(names.size() - shown);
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
    prototype.set_record(std::move(record));
    // A path's numbers are written in drawing space here, and may take more text than the drawing's own did.
    if (!File_Limits::within(prototype.cost_)) {
        app().note.emit("The symbol would be too large to open again, so it was not kept.");
        return {};
    }
    if (prototype.beyond_total("a new custom symbol"))
        return {};
    return prototype;
}

std::optional<Cost> Symbol_Prototype::admit(const QString& file_name, const Cost& held, Load_Refusals& refusals) {
    const auto refuse = [&](Load_Refusals::Reason reason) -> std::optional<Cost> {
        refusals.add(reason, file_name);
        return {};
    };
    const qint64 size = Files::files->size(Folder::documents, file_name);
    if (size > File_Limits::BYTES)
        return refuse(Load_Refusals::too_large);
    // Parsing is what takes the memory, so the size alone may refuse it first, and then the reader's count.
    if (!fits_beside(held, {.records = 1, .values = 1, .bytes = size}))
        return refuse(Load_Refusals::too_much_held);
    const std::optional<Cost> cost =
        cost_of_symbol_text(Files::files->read(Folder::documents, file_name, File_Limits::BYTES).value_or(""));
    if (!cost)
        return refuse(Load_Refusals::unreadable);
    if (!File_Limits::within(*cost))
        return refuse(Load_Refusals::too_large);
    if (!fits_beside(held, *cost))
        return refuse(Load_Refusals::too_much_held);
    return cost;
}

std::optional<Symbol_Prototype> Symbol_Prototype::load(const QString& file_name, Load_Refusals& refusals) {
    const std::optional<Cost> cost = admit(file_name, {}, refusals);
    return cost ? load(file_name, *cost, refusals) : std::nullopt;
}

std::optional<Symbol_Prototype> Symbol_Prototype::load(const QString& file_name, const Cost& cost,
                                                       Load_Refusals& refusals) {
    // What is open may have grown since the file was admitted.
    if (!fits_beside({}, cost)) {
        refusals.add(Load_Refusals::too_much_held, file_name);
        return {};
    }
    std::optional<QJsonObject> record =
        symbol_record(Files::files->read(Folder::documents, file_name, File_Limits::BYTES).value_or(""), cost);
    if (!record) {
        refusals.add(Load_Refusals::unreadable, file_name);
        return {};
    }
    Symbol_Prototype prototype;
    prototype.path = path_of(*record);
    record->remove(COMMANDS);
    record->remove(COORDS);
    Cost path_cost = cost;
    path_cost -= cost_of_record(*record);
    // A prototype stands unturned and unlocked, however the element in its file stood.
    for (const char* key : {"shape_x", "shape_y", "shape_rotation", "hit_area_x", "hit_area_y", "hit_area_rotation"})
        (*record)[key] = 0;
    record->remove("locked");
    prototype.name = record->value("symbol_desc").toString();
    prototype.file_name = file_name;
    prototype.record_ = std::move(*record);
    // A copy's path costs what its text in the file does; the rest, what it will cost as written. The palette
    // holds just what was admitted, so that what fit then still fits.
    prototype.cost_ = path_cost + cost_of_record(prototype.named_head());
    prototype.held_ = Held_Share(cost);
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
    // The path is kept once, as `path`; its lists are made again only for a copy or a file.
    record.remove(COMMANDS);
    record.remove(COORDS);
    record_ = std::move(record);
    count(cost_of_record(named_record()));
}

void Symbol_Prototype::count(const Cost& cost) {
    cost_ = cost;
    held_ = Held_Share(cost_);
}

bool Symbol_Prototype::beyond_total(const QString& what) const {
    // Counted already, as one of the palette's.
    return open_drawings().refuse_beyond_total(Cost{}, what);
}

QJsonObject Symbol_Prototype::named_head() const {
    QJsonObject record = record_;
    record["name"] = name;
    record["symbol_desc"] = name;
    return record;
}

QJsonObject Symbol_Prototype::named_record() const {
    QJsonObject record = named_head();
    if (!record.contains(COMMANDS))
        Freehand::write_path(record, path);
    return record;
}

bool Symbol_Prototype::save_as(const QString& new_name) {
    name = new_name;
    set_record(named_record());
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

qsizetype Load_Refusals::size() const {
    return names_[0].size() + names_[1].size() + names_[2].size();
}

void Load_Refusals::announce() const {
    if (size() == 0)
        return;
    const auto& [beyond, large, unread] = names_;
    QStringList parts;
    if (!beyond.empty())
        parts.append("Too much is open at once to open\n" + listed(beyond) + "\n" + open_drawings().what_frees_room());
    if (!large.empty())
        parts.append((large.size() == 1 ? "The symbol file is too large to open:\n"
                                        : "These symbol files are too large to open:\n") +
                     listed(large));
    if (!unread.empty())
        parts.append(
            (unread.size() == 1 ? "The symbol file could not be read:\n" : "These symbol files could not be read:\n") +
            listed(unread));
    app().note.emit(parts.join("\n\n"));
}
