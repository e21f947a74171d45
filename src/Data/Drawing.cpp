/*
 * Keeps the lines of one plan in step with its scale and units, and adds up what the plan costs as
 * a file and in memory. File figures sum over `lines`, the live elements, while memory figures sum
 * over `owned_`, from which nothing here removes an element. A change reported by `undo` clears
 * `saved`; `rescale` clears it directly, as it writes no undo record.
 */
#include "Data/Drawing.h"

#include "Data/Json_Record.h"

Drawing::Drawing(QString file_name) : name(std::move(file_name)) {
    for (Node* layer : {&line_layer, &wall_fill_layer, &point_layer, &symbol_layer, &temp_line_layer, &dimension_layer})
        add_child(*layer);
    wall_fill_layer.mouse_enabled = wall_fill_layer.mouse_children = false;
    mouse_enabled = false;
    draw_page_edges();
    undo.changed.listen([this] { saved = false; });
}

Drawing::~Drawing() = default;

Element& Drawing::own(std::unique_ptr<Element> element) {
    return *owned_.emplace_back(std::move(element));
}

Cost Drawing::file_cost() const {
    Cost cost = cost_of_record(get_json_object().toUtf8());
    for (const Line* line : lines)
        cost += line->file_cost();
    return cost;
}

Cost Drawing::exact_file_cost() const {
    for (const Line* line : lines)
        line->count_file_cost();
    return file_cost();
}

Cost Drawing::exact_held_cost() const {
    // Elements are owned from `make` on, before `init` has run, so a line without a start point is
    // passed over.
    for (const auto& element : owned_)
        if (const auto* line = dynamic_cast<const Line*>(element.get()); line && line->s)
            line->count_file_cost();
    return held_cost();
}

Cost Drawing::held_cost() const {
    // Asked at every edit that grows the drawing, and so without a cast for each element.
    Cost cost;
    for (const auto& element : owned_)
        cost += element->held_cost();
    return cost;
}

Line* Drawing::check_for_duplicate_lines(QPoint s, QPoint e) const {
    const auto found = std::ranges::find_if(lines, [&](const Line* line) {
        const QPointF from = line->s->position(), to = line->e->position();
        return (from == s && to == e) || (from == e && to == s);
    });
    return found == lines.end() ? nullptr : *found;
}

void Drawing::draw_page_edges() {
    const double width = prefs().PAGE_WIDTH, height = prefs().PAGE_HEIGHT;
    graphics.clear();
    graphics.stroke(Shapes::cross({}, 5), {.color = 0x7777DD});
    graphics.stroke(Shapes::rect({-width / 2, -height / 2, width, height}), {.width = 2, .color = 0xFF8800});
}

void Drawing::rescale(int new_scale) {
    for (Line* line : lines)
        line->rescale(new_scale);
    // Changes between the two passes, so that `Line::rescale` runs under the old factor and `draw`
    // under the new one. Lines may share end points, whose `re_scaled` marks therefore last until
    // every line has been through the first pass.
    SCALE = new_scale;
    for (Line* line : lines) {
        line->s->re_scaled = line->e->re_scaled = false;
        line->draw();
    }
    Merge::clean_merge_flags(*this);
    saved = false;
}

void Drawing::apply_scheme() {
    for (Line* line : lines)
        line->apply_scheme();
}

void Drawing::set_units(Unit_System new_units) {
    units = new_units;
    // The preference is shared by all drawings, so only the current one may set it.
    if (this == current_drawing)
        prefs().PIXELS_PER_UNIT = Utility::pixels_per_unit(units);
}

double Drawing::grid_step() const {
    const double unit = Utility::is_imperial(units) ? Prefs::PIXELS_PER_INCH : Prefs::PIXELS_PER_MM * 10;
    return grid_size * unit * SCALE;
}

QPointF Drawing::grid_snap(QPointF position) const {
    const double step = grid_step();
    // `std::fmod` keeps the sign of the coordinate: with a step of 10, 17 loses 7 and gives 10,
    // while -17 loses -7 and gives -10. The step must not be zero, as the remainder would be NaN.
    return position - QPointF(std::fmod(position.x(), step), std::fmod(position.y(), step));
}

QString Drawing::get_json_object() const {
    return record_text({{"drawing_globals", true},
                        {"x", x()},
                        {"y", y()},
                        {"scale", SCALE},
                        {"units", static_cast<int>(units)},
                        {"pause_time", prefs().PAUSE_TIME},
                        {"scaleX", scale_x()},
                        {"pixels_per_unit", Utility::pixels_per_unit(units)},
                        {"grid_size", grid_size}});
}
