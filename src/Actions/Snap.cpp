#include "Actions/Snap.h"

#include "Data/App.h"
#include "Data/Open_Drawings.h"

namespace {

constexpr QPointF vertical_reach{0, 800}, horizontal_reach{1000, 0};

/// How far to either side of `target` an end of this kind lands; none where it does not snap to it.
std::optional<double> stand_off(Element_Type type, const A_Point& target) {
    if (type == Element_Type::WALL && target.type == Element_Type::DIMENSION_LINE)
        return {};
    if (type == Element_Type::DIMENSION_LINE && target.type == Element_Type::WALL)
        return target.element.wall_thickness / 2.0;
    return 0;
}

bool within(double value, double target, double range) {
    const double distance = std::abs(value - target);
    return distance != 0 && distance < range;
}

bool snap_axis(double& value, double target, double aside, double range) {
    if (!within(value, target, range))
        return false;
    value = value < target ? target - aside : target + aside;
    return true;
}

void show_guide(Node& guide, QPointF through, QPointF reach) {
    guide.graphics.clear();
    guide.graphics.stroke(Shapes::line(through - reach, through + reach), {.width = 2, .color = prefs().GUIDE_COLOR});
    Drawing::current_drawing->line_layer.add_child(guide);
}

} // namespace

Snap::Snap() {
    snap_v.mouse_enabled = snap_h.mouse_enabled = false;
    connections_ += open_drawings().current_changed.connect([](Drawing&) { clear_snap(); });
    // An undo leaves its guides standing. They must not get into an exported page, which begins with this notice.
    connections_ += app().scheme_changed.connect(clear_snap);
}

QPointF Snap::snap(QPointF position, const A_Point* point) {
    if (!prefs().ELEMENT_SNAPPING || (point && !point->can_snap))
        return position;
    Drawing& drawing = *Drawing::current_drawing;
    const double range = DRAWING_SNAP_DISTANCE * drawing.SCALE;
    std::optional<QPointF> vertical, horizontal;
    for (const auto& [place, target] : drawing.snap_targets.of(drawing.points)) {
        // Most targets are out of range on both axes, and are passed over without a look at the point itself.
        if (!within(position.x(), place.x(), range) && !within(position.y(), place.y(), range))
            continue;
        const auto aside = stand_off(point ? point->type : Element_Type::NONE, *target);
        if (!aside || !target->can_snap || target == point)
            continue;
        if (snap_axis(position.rx(), target->x(), *aside, range))
            vertical = position;
        if (snap_axis(position.ry(), target->y(), *aside, range))
            horizontal = position;
    }
    clear_snap();
    if (vertical)
        show_guide(snapper->snap_v, *vertical, vertical_reach);
    if (horizontal)
        show_guide(snapper->snap_h, *horizontal, horizontal_reach);
    return position;
}

QPointF Snap::grid_snap(QPointF position) {
    return prefs().GRID_SNAPPING ? Drawing::current_drawing->grid_snap(position) : position;
}

void Snap::clear_snap() {
    snapper->snap_v.remove_from_parent();
    snapper->snap_h.remove_from_parent();
}
