#include "Data/elements/Line.h"

#include "Data/Json_Record.h"
#include "Data/Open_Drawings.h"
#include "Platform/Numbers.h"

using Utility::direction;

namespace {

void write_end(QJsonObject& record, const QString& prefix, const A_Point& point) {
    record[prefix + "x"] = point.x();
    record[prefix + "y"] = point.y();
    record[prefix + "hard_merged"] = point.hard_merged;
    record[prefix + "soft_merged"] = point.soft_merged;
    record[prefix + "snapped_to_position"] = point.snapped_to_position;
    if (point.snapped_to_element)
        record[prefix + "snapped_to_element_name"] = point.snapped_to_element->name;
    else
        record[prefix + "snapped_to_element"] = QJsonValue::Null;
}

} // namespace

Line::Line(Drawing& drawing) : Element(drawing) {}

void Line::init(QPoint start, QPoint end) {
    enter_drawing(document.line_layer, start, end);
    line_width = prefs().LINE_LINE_WIDTH;
    type_init();
    if (prefs().ELEMENT_SNAPPING)
        for (A_Point* point : {s, e})
            if (point->merge.soft_merge_point_to_closest_line())
                point->merge.complete_merge();
    draw();
    select();
}

void Line::type_init() {
    take_palette_arrows();
    set_identity(Element_Type::LINE, numbered("Line_"));
}

void Line::take_palette_arrows() {
    has_s_arrow = prefs().HAS_S_ARROW;
    has_e_arrow = prefs().HAS_E_ARROW;
}

void Line::enter_drawing(Node& layer, QPointF start, QPointF end) {
    s = s_own_ = &A_Point::add(start, *this);
    e = e_own_ = &A_Point::add(end, *this);
    s->users.push_back(this);
    e->users.push_back(this);
    line_color = prefs().LINE_COLOR;
    scale = document.SCALE;
    document.lines.push_back(this);
    layer_ = &layer;
    layer.add_child(*this);
}

void Line::set_identity(Element_Type new_type, const QString& new_name) {
    type = s->type = e->type = new_type;
    name = new_name;
    open_drawings().element_made.emit(*this);
}

QString Line::numbered(const QString& prefix) {
    return prefix + QString::number(++open_drawings().line_count);
}

void Line::replace_end(A_Point& from, A_Point& to) {
    const bool at_start = s == &from;
    std::erase(from.users, this);
    (at_start ? s : e) = &to;
    to.users.push_back(this);
}

A_Point& Line::point_before_merge(const A_Point& end) const {
    return *(s == &end ? s_own_ : e_own_);
}

void Line::draw() {
    if (!measure())
        return m_points.redraw_m_points(); // onto the one place it has shrunk to, as a replay would put them
    angle_rad = Utility::to_radian(angle);
    c = round_half_up(c);
    can_be_merged_with = true;
    finish_draw();
}

bool Line::measure() {
    const QPointF start = s->position(), end = e->position();
    if (start == end)
        return false;
    const double exact_angle = Utility::calc_angle(end, start);
    // Just short of a whole turn rounds to 0, not to 360, as just past it does: what copies the angle, an opening
    // on the element for one, writes one value for the one direction.
    angle = std::fmod(round_half_up(exact_angle), 360);
    angle_rad = Utility::to_radian(exact_angle);
    length = round_half_up(Utility::distance(start, end));
    c = start + (end - start) * 0.5;
    return true;
}

void Line::finish_draw() {
    paint();
    redraw_hit_area();
    hit_area.redraw_guide();
    m_points.redraw_m_points();
    announce_adjusted();
}

void Line::announce_adjusted() {
    file_cost_.kind = Counted_Cost::Kind::none;
    line_adjusted.emit();
}

void Line::apply_scheme() {
    line_color = prefs().LINE_COLOR;
    // New colours bring back only a label that stays: painted as off, a fading one is dropped, not made anew.
    const Label_Status status = std::exchange(
        label_status, label_status == Label_Status::LABEL_ON ? Label_Status::LABEL_ON : Label_Status::LABEL_OFF);
    paint();
    label_status = status;
}

void Line::select() {
    take_selection();
    line_color = is_locked ? Prefs::LINE_COLOR_LOCKED : prefs().LINE_COLOR_UNLOCKED;
    paint();
    open_drawings().selected.emit(*this);
}

void Line::de_select() {
    drop_selection();
    line_color = is_locked ? Prefs::LINE_COLOR_LOCKED_UNSELECTED : prefs().LINE_COLOR;
    paint();
}

void Line::lock() {
    s->turn_off();
    e->turn_off();
    set_locked(true);
}

void Line::unlock() {
    s->turn_on();
    e->turn_on();
    set_locked(false);
}

void Line::set_locked(bool locked) {
    is_locked = locked;
    file_cost_.kind = Counted_Cost::Kind::none;
    line_color = locked ? Prefs::LINE_COLOR_LOCKED : prefs().LINE_COLOR_UNLOCKED;
    document.saved = false;
    paint();
}

void Line::nudge(QPoint step) {
    const QPointF end = e->position() + step;
    s->set_position(s->position() + step);
    e->set_position(end);
    s->announce_move();
    e->announce_move();
}

void Line::adjust_angle(double degrees, bool start, bool absolute) {
    const QPointF span = direction(Utility::to_radian(absolute ? degrees : angle + degrees)) * length;
    start ? e->move_to(s->position() + span) : s->move_to(e->position() - span);
}

void Line::adjust_length(double new_length, bool start) {
    A_Point& moved = start ? *e : *s;
    const A_Point& fixed = start ? *s : *e;
    const QPointF place = moved.position() + direction(angle_rad) * (new_length - length) * (start ? 1 : -1);
    if (Utility::distance(place, fixed.position()) > 0.01)
        moved.move_to(place);
}

// The ends change roles rather than places: an end shared with another element stays where that element has it.
void Line::flip() {
    std::swap(s, e);
    std::swap(s_own_, e_own_);
    draw();
}

void Line::rescale(int new_scale) {
    scale = new_scale;
    for (A_Point* point : {s, e})
        if (!std::exchange(point->re_scaled, true))
            point->set_position(point->position() * new_scale / document.SCALE);
}

void Line::delete_element() {
    if (is_deleted())
        return;
    de_select();
    hit_area.hide_guide();
    parted_ = {.corners = {}, .riders = m_points.delete_all_m_points(), .rides = {}};
    // A deleted end that rode on a host would go on following it, and come back where the host's replays carried
    // it, a little off where the edit had put it.
    for (A_Point* end : {s, e})
        if (Line* host = end->registered_on) {
            parted_.rides.push_back({{end, host->m_points.place_of(*end).value_or(0)}, host});
            M_Point::remove_from_all_lines(*end);
        }
    for (A_Point* end : {s, e})
        if (end->users.size() > 1) {
            auto& [point, ends] = parted_.corners.emplace_back(Parted::Corner{end, {}});
            for (Line* user : point->users)
                ends.emplace_back(user, user->s == point ? &Line::s : &Line::e);
        }
    s->merge.unmerge();
    e->merge.unmerge();
    s->soft_delete();
    e->soft_delete();
    const auto place = std::ranges::find(document.lines, this);
    index_ = place - document.lines.begin();
    document.lines.erase(place);
    remove_from_parent();
    type_delete_element();
}

void Line::un_delete_element() {
    if (!is_deleted())
        return;
    auto& lines = document.lines;
    lines.insert(index_ < lines.size() ? lines.begin() + index_ : lines.end(), this);
    layer_->add_child(*this);
    s->soft_un_delete();
    e->soft_un_delete();
    type_un_delete_element();
    join_what_the_delete_parted();
    select();
}

// Everything done after the delete has been undone by now, so each part stands where the delete left it.
void Line::join_what_the_delete_parted() {
    for (const auto& [point, ends] : std::exchange(parted_.corners, {})) {
        std::vector<A_Point*> partners;
        for (const auto& [user, end] : ends)
            if (!user->is_deleted())
                partners.push_back(user->*end);
        point->merge.hard_merge_with(partners);
    }
    for (const auto& [point, position] : std::exchange(parted_.riders, {}))
        if (!point->registered_on && point->snapped_to_element == this)
            m_points.add_m_point(*point, position);
    for (const auto& [end, host] : std::exchange(parted_.rides, {}))
        host->m_points.add_m_point(*end.point, end.position);
}

QJsonObject Line::record() const {
    QJsonObject record{{"name", name},
                       {"type", static_cast<int>(type)},
                       {"line_width", line_width},
                       {"label_status", static_cast<int>(label_status)},
                       {"locked", is_locked}};
    write_end(record, "s_", *s);
    write_end(record, "e_", *e);
    // The other kinds' arrows follow from the kind.
    if (type == Element_Type::LINE || type == Element_Type::DASHED_LINE) {
        if (has_s_arrow)
            record["has_s_arrow"] = true;
        if (has_e_arrow)
            record["has_e_arrow"] = true;
    }
    return record;
}

QString Line::get_json_object() const {
    return record_text(record());
}

void Line::assume_file_cost(Cost read, qsizetype keys) {
    // The most keys that an element of each kind writes, learnt from the first one counted, and a few for the keys
    // that only some of them write.
    static QHash<Element_Type, qsizetype> keys_of_kind;
    if (!keys_of_kind.contains(type))
        keys_of_kind.insert(type, record().size() + 4);
    // A key with its quotes and colon and a value that no default exceeds, and the comma before it.
    constexpr qsizetype KEY_BYTES = 64;
    const qsizetype missing = std::max<qsizetype>(0, keys_of_kind.value(type) - keys);
    keep_file_cost(read + Cost{.values = missing, .bytes = missing * KEY_BYTES}, Counted_Cost::Kind::assumed);
}

void Line::count_file_cost() const {
    if (file_cost_.kind == Counted_Cost::Kind::assumed)
        file_cost_.kind = Counted_Cost::Kind::none;
}

Cost Line::file_cost() const {
    if (file_cost_.kind == Counted_Cost::Kind::none) {
        Cost cost = cost_of_record(get_json_object().toUtf8());
        cost.pixels = icon_pixels();
        keep_file_cost(cost, Counted_Cost::Kind::counted);
    }
    return {.records = 1, .values = file_cost_.values, .bytes = file_cost_.bytes, .pixels = file_cost_.pixels};
}

void Line::keep_file_cost(const Cost& cost, Counted_Cost::Kind kind) const {
    const auto kept = [](qsizetype figure) {
        return std::uint32_t(std::clamp<qsizetype>(figure, 0, std::numeric_limits<std::uint32_t>::max()));
    };
    file_cost_ = {.values = kept(cost.values), .bytes = kept(cost.bytes), .pixels = kept(cost.pixels), .kind = kind};
}
