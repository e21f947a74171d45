#include "Actions/Record_Reader.h"

#include "Data/Element.h"
#include "Platform/media/Deflate.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace {

using Check = bool (*)(const QJsonValue&);
using Checks = QHash<QString, Check>;

bool text(const QJsonValue& value) {
    return (value.isString() && value.toString().size() <= File_Limits::TEXT_CHARACTERS) || value.isNull();
}

bool flag(const QJsonValue& value) {
    return value.isBool();
}

/// JSON has no way to write not-a-number but null.
bool number(const QJsonValue& value) {
    return value.isNull() || (value.isDouble() && std::isfinite(value.toDouble()));
}

template <int Least, int Most>
bool within(const QJsonValue& value) {
    return value.isDouble() && value.toDouble() >= Least && value.toDouble() <= Most;
}

constexpr Check extent = within<-int(RECORD_LIMIT), int(RECORD_LIMIT)>;

template <Check check>
bool or_null(const QJsonValue& value) {
    return value.isNull() || check(value);
}

/// A width that is no number at all leaves the element its kind's own width; only an absurd number is damage.
bool width(const QJsonValue& value) {
    return !value.isDouble() || extent(value);
}

bool extents(const QJsonValue& value) {
    const QJsonArray list = value.toArray();
    return value.isArray() && std::all_of(list.begin(), list.end(), extent);
}

Checks by_key(std::initializer_list<std::pair<Check, QStringList>> rows) {
    Checks checks;
    for (const auto& [check, keys] : rows)
        for (const QString& key : keys)
            checks.insert(key, check);
    return checks;
}

const Checks HEADER_KEYS = by_key({{number, {"x", "y", "scale", "units", "pause_time", "scaleX", "grid_size"}}});

const Checks ELEMENT_KEYS = by_key({
    {text, {"name", "s_snapped_to_element_name", "e_snapped_to_element_name", "text", "font_align", "symbol_desc"}},
    {text, {"orientation", "photo_file_name", "audio_file_name"}},
    {flag, {"is_saved_to_camera_roll"}},
    {flag, {"s_hard_merged", "e_hard_merged", "s_soft_merged", "e_soft_merged", "locked"}},
    {flag, {"has_s_arrow", "has_e_arrow"}},
    {number, {"type", "sub_type", "is_flipped", "is_mirrored"}},
    {number, {"angle", "rotation", "sub_rotation", "shape_rotation", "hit_area_rotation"}},
    {extent, {"s_x", "s_y", "e_x", "e_y", "x", "y", "shape_x", "shape_y", "hit_area_x", "hit_area_y"}},
    {extent, {"line_width", "wall_thickness", "dash_size", "s_extension_size", "e_extension_size", "font_size"}},
    {width, {"s_width"}},
    {or_null<within<-1, 1>>, {"s_snapped_to_position", "e_snapped_to_position"}},
    {within<0, 2>, {"label_status"}},
    {within<0, 4>, {"creation_scale"}},
    {extents, {"draw_commands", "draw_coords"}},
});

bool needs_path(const QJsonObject& record) {
    const auto type = Element_Type(record["type"].toInt());
    return type == Element_Type::FREE || type == Element_Type::CUSTOM_SYMBOL;
}

bool is_sound(const QJsonObject& record) {
    const Checks& checks = is_header(record) ? HEADER_KEYS : ELEMENT_KEYS;
    for (auto entry = record.begin(); entry != record.end(); ++entry)
        if (const Check check = checks.value(entry.key()); check && !check(entry.value()))
            return false;
    return !needs_path(record) || !path_of(record).empty();
}

/// Just past the brace that closes the flat object opened at `start`, or `start` if it never closes.
/// Giving up at the first stray "{" or backslash keeps the whole search linear, however the text is damaged.
qsizetype end_of_record(const QByteArray& text, qsizetype start) {
    bool in_string = false;
    for (qsizetype at = start + 1; at < text.size(); ++at) {
        const char c = text[at];
        if (c == '"')
            in_string = !in_string;
        else if (in_string)
            at += c == '\\';
        else if (c == '}')
            return at + 1;
        else if (c == '{' || c == '\\')
            break;
    }
    return start;
}

bool is_blank(QByteArrayView text) {
    return text.trimmed().isEmpty();
}

bool is_photo(const QJsonObject& record) {
    return Element_Type(record["type"].toInt()) == Element_Type::PHOTO;
}

/// A photo whose icon is no readable PNG is damaged; one with none at all, or an empty one, is shown with a blank
/// icon.
void keep_unless_damaged(Sound_Records& read, const QJsonObject& record, const QImage& icon, const Cost& cost) {
    if (is_photo(record) && !record["icon_arr"].toArray().isEmpty() && icon.isNull()) {
        ++read.skipped;
        return;
    }
    read.records.push_back(record);
    read.icons.push_back(icon);
    read.costs.push_back(cost);
}

Sound_Records refused(const Cost& cost) {
    Sound_Records refused;
    refused.too_large = !File_Limits::within(cost);
    refused.no_room = !refused.too_large;
    return refused;
}

} // namespace

Sound_Records read_records(const QByteArray& text, const Cost& room) {
    Sound_Records result;
    if (!text.contains('{') && !is_blank(text))
        ++result.skipped;
    for (qsizetype start = text.indexOf('{'), next = 0; start >= 0; start = next) {
        const qsizetype end = end_of_record(text, start);
        const QByteArray slice = text.sliced(start, end - start);
        // Counted before parsing, since parsing is what would take the memory.
        const std::optional<Cost> cost = cost_of_json(slice, File_Limits::RECORD_DEPTH);
        result.cost += cost.value_or(Cost{.values = 1, .bytes = slice.size()});
        ++result.cost.records;
        if (!File_Limits::within(result.cost) || !fits(result.cost, room))
            return refused(result.cost);
        const QJsonDocument json = cost ? QJsonDocument::fromJson(slice) : QJsonDocument();
        next = text.indexOf('{', json.isObject() ? end : start + 1);
        if (json.isObject() && is_sound(json.object())) {
            const qsizetype room = File_Limits::ICON_PIXELS - result.cost.pixels;
            const Stored_Icon icon = icon_of(json.object(), room);
            // A damaged icon is never decoded, and costs nothing; one larger than the room left makes the file too
            // large, whether or not the rest of it reads.
            if (!icon.picture.isNull() || icon.pixels > room)
                result.cost.pixels += icon.pixels;
            keep_unless_damaged(result, json.object(), icon.picture, *cost + Cost{.records = 1, .pixels = icon.pixels});
        } else {
            ++result.skipped;
        }
        // What stands between two whole records is the rest of one that lost its beginning.
        if (json.isObject() && !is_blank(text.mid(end, next < 0 ? -1 : next - end)))
            ++result.skipped;
    }
    if (!File_Limits::within(result.cost) || !fits(result.cost, room))
        return refused(result.cost);
    return result;
}

bool is_header(const QJsonObject& record) {
    return record.contains("drawing_globals");
}

Draw_Path::Path path_of(const QJsonObject& record) {
    using namespace Draw_Path;
    const QJsonArray codes = record["draw_commands"].toArray(), coords = record["draw_coords"].toArray();
    if (coords.size() != 4 * codes.size())
        return {};
    const auto pair_at = [&](qsizetype at) { return QPointF(coords[at].toDouble(), coords[at + 1].toDouble()); };
    Path path;
    for (qsizetype i = 0; i < codes.size(); ++i) {
        const int code = codes[i].toInt();
        if (code != CURVE_TO && code != WIDE_MOVE_TO && code != WIDE_LINE_TO && code != CIRCLE)
            return {};
        path.push_back({Code(code), pair_at(4 * i), pair_at(4 * i + 2)});
    }
    return path;
}

Stored_Icon icon_of(const QJsonObject& record, qsizetype most_pixels) {
    if (!is_photo(record))
        return {};
    QByteArray bytes;
    for (const QJsonValue value : record["icon_arr"].toArray())
        bytes.append(static_cast<char>(value.toInt() & 0xFF));
    const auto [size, png] = Deflate::inflate_png(bytes, most_pixels);
    return {.pixels = size.isValid() ? qsizetype(size.width()) * size.height() : 0,
            .picture = png ? decode_png(*png) : QImage()};
}
