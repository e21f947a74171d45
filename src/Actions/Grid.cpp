#include "Actions/Grid.h"

#include "Data/App.h"
#include "Data/Open_Drawings.h"
#include "Platform/Numbers.h"
#include "Platform/display/Stage.h"

#include <QPainter>

namespace {

constexpr Color contrast = 0x111111;
/// Wider than any screen, and small enough to add to one.
constexpr double widest_spacing = 1e8;

} // namespace

Grid::Grid() {
    mouse_enabled = false;
    connections_ += open_drawings().current_changed.connect([this](Drawing&) { draw(true); });
    connections_ += app().scheme_changed.connect([this] { draw(true); });
    connections_ += Stage::stage->resized.connect([this] { draw(true); });
}

void Grid::show() {
    if (parent())
        return;
    draw(true);
    Stage::stage->add_child_at_bottom(*this);
}

void Grid::hide() {
    if (!prefs().GRID_SNAPPING && !pinned)
        remove_from_parent();
}

void Grid::draw(bool recalc) {
    const Drawing* drawing = Drawing::current_drawing;
    if (!drawing)
        return;
    if (recalc) {
        const Color background = prefs().BACKGROUND_FILL_COLOR;
        GRID_COLOR = prefs().BACKGROUND_IS_DARK ? background + contrast : background - contrast;
        GRID_SIZE = cut(std::min(drawing->grid_step() * drawing->scale_x() * app().root.scale_x(), widest_spacing));
        extent_ = GRID_SIZE > 0 ? Stage::stage->size() + QSize(GRID_SIZE, GRID_SIZE) : QSize(0, 0);
        content_changed();
    }
    if (GRID_SIZE <= 0)
        return;
    const auto first_line = [this](double origin) {
        const double pixel = std::floor(origin);
        return pixel - GRID_SIZE * (std::floor(pixel / GRID_SIZE) + 1);
    };
    const QPointF origin = drawing->to_stage({0, 0});
    set_position({first_line(origin.x()), first_line(origin.y())});
}

/// Rows and columns of whole pixels are crisp, and cheaper to fill than a cached picture is to blend.
void Grid::paint_content(QPainter& painter, Tint) const {
    // Only the rows and columns that cross what is being painted: a drag repaints a few small parts of the screen.
    QRect area({0, 0}, extent_);
    if (painter.hasClipping())
        area &= painter.clipBoundingRect().toAlignedRect();
    if (area.isEmpty())
        return;
    const QColor color = Effects::color(GRID_COLOR);
    const auto first_line = [this](int from) { return from / GRID_SIZE * GRID_SIZE; };
    for (int y = first_line(area.top()); y <= area.bottom(); y += GRID_SIZE)
        painter.fillRect(area.left(), y, area.width(), 1, color);
    for (int x = first_line(area.left()); x <= area.right(); x += GRID_SIZE)
        painter.fillRect(x, area.top(), 1, area.height(), color);
}
