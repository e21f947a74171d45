#include "Actions/Drawing_Reader.h"

#include "Actions/Drawing_Constructor.h"
#include "Data/Drawing.h"
#include "Platform/Numbers.h"

namespace {

constexpr double LEAST_ZOOM = 0.25, MOST_ZOOM = 3;
/// Cutting coordinates to whole numbers can leave a point this far off its host.
constexpr double ON_HOST = 3;

/// A value that would break drawing leaves the default in force.
void read_header(Drawing& drawing, const QJsonObject& header) {
    const auto whole = [&](const char* key) { return cut(header[key].toDouble()); };
    if (const int scale = whole("scale"); scale == 1 || scale == 2 || scale == 4)
        drawing.SCALE = scale;
    const int units = whole("units");
    drawing.set_units(units >= 0 && units <= 3 ? Unit_System(units) : Unit_System::METERS);
    if (const int grid_size = whole("grid_size"); grid_size > 0 && grid_size <= RECORD_LIMIT)
        drawing.grid_size = grid_size;
    if (const int pause_time = whole("pause_time"); pause_time > 0)
        prefs().PAUSE_TIME = pause_time;
    if (const double zoom = header["scaleX"].toDouble(); zoom > 0)
        drawing.set_scale(std::clamp(zoom, LEAST_ZOOM, MOST_ZOOM));
    const QPointF position(header["x"].toDouble(drawing.x()), header["y"].toDouble(drawing.y()));
    if (std::max(std::abs(position.x()), std::abs(position.y())) <= RECORD_LIMIT * MOST_ZOOM)
        drawing.set_position(position);
}

/// What a record says about one end of its element.
struct Stored_End {
    Stored_End(Line& line, A_Point* Line::*end, const QJsonObject& record, const QString& prefix)
        : line(line), end(end), hard_merged(record[prefix + "hard_merged"].toBool()),
          soft_merged(record[prefix + "soft_merged"].toBool()), host(record[prefix + "snapped_to_element_name"]),
          position(record[prefix + "snapped_to_position"].toDouble()) {}

    /// A hard merge replaces the element's point, so it is looked up each time.
    A_Point& point() const { return *(line.*end); }

    Line& line;
    A_Point* Line::*end;
    bool hard_merged, soft_merged;
    QJsonValue host; ///< its name, if there is one
    double position;
};

void restore_hard_merges(const std::vector<Stored_End>& ends) {
    QHash<QPoint, std::vector<A_Point*>> corners;
    for (const Stored_End& end : ends)
        if (end.hard_merged)
            corners[cut(end.point().position())].push_back(&end.point());
    for (const auto& points : std::as_const(corners))
        points.front()->merge.hard_merge_with(points);
    for (const Stored_End& end : ends)
        if (end.line.is_locked)
            end.point().turn_off();
}

/// Copies keep their source's name, so the name alone may not tell: the nearest that the point lies on, else the last.
Line* host_among(const std::vector<Line*>& namesakes, const Stored_End& end) {
    const A_Point& point = end.point();
    Line* host = nullptr;
    double nearest = ON_HOST;
    for (Line* line : namesakes) {
        // A corner remembers the element that it was joined to, but nothing rides on its own element.
        if (end.soft_merged && (line->s == &point || line->e == &point))
            continue;
        const double distance =
            Utility::distance_from_line(point.position(), line->s->position(), line->e->position()).distance;
        if (distance <= nearest || nearest == ON_HOST)
            host = line;
        nearest = std::min(nearest, distance);
    }
    return host;
}

void restore_hosts(const Drawing& drawing, const std::vector<Stored_End>& ends) {
    QHash<QString, std::vector<Line*>> by_name;
    for (Line* line : drawing.lines)
        by_name[line->name].push_back(line);

    for (const Stored_End& end : ends) {
        A_Point& point = end.point();
        point.snapped_to_position = end.position;
        if (!end.host.isString() || point.snapped_to_element)
            continue;
        point.snapped_to_element = host_among(by_name[end.host.toString()], end);
        if (!point.snapped_to_element)
            continue;
        point.angle = point.snapped_to_element->angle;
        // Completing a merge at either end of the host would make a hard merge of it.
        if (end.soft_merged && end.position > 0 && end.position < 1) {
            point.soft_merge_request = true;
            point.merge.complete_merge();
        }
    }
}

} // namespace

Reading make_drawing(Drawing& drawing, const Sound_Records& read) {
    const std::vector<QJsonObject>& records = read.records;
    Reading reading{.skipped = read.skipped, .whole = read.skipped == 0};

    if (const auto header = std::find_if(records.rbegin(), records.rend(), is_header); header != records.rend())
        read_header(drawing, *header);

    std::vector<Stored_End> ends;
    std::vector<std::pair<Line*, std::size_t>> built;
    for (std::size_t at = 0; at < records.size(); ++at) {
        const QJsonObject& record = records[at];
        if (is_header(record))
            continue;
        if (Line* line =
                Drawing_Constructor::build(drawing, record, at < read.icons.size() ? read.icons[at] : QImage())) {
            built.emplace_back(line, at);
            ends.emplace_back(*line, &Line::s, record, "s_");
            ends.emplace_back(*line, &Line::e, record, "e_");
        } else {
            reading.whole = false;
        }
    }

    restore_hard_merges(ends);
    restore_hosts(drawing, ends);
    Merge::clean_merge_flags(drawing);
    // Writing every record again only to count it would cost as much as reading the file did.
    for (const auto& [line, at] : built)
        if (at < read.costs.size())
            line->assume_file_cost(read.costs[at], records[at].size());
    return reading;
}
