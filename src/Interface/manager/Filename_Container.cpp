#include "Interface/manager/Filename_Container.h"

#include "Data/Prefs.h"
#include "Platform/display/Stage.h"

namespace {
constexpr QRectF BOX(0, 0, 940, 485);
constexpr double ROW_WIDTH = 983, ROW_HEIGHT = 50;

/// Any one character may stand for the extension's dot, and anything may follow.
bool is_drawing_file(const QString& name) {
    return name.indexOf("velbrim", 1) > 0;
}
} // namespace

Load_Drawing_Thumbnail::Load_Drawing_Thumbnail(const QString& file_name) {
    label_.set_text(file_name);
    label_.set_position({0, 15});
    add_child(label_);
    draw(false);
}

void Load_Drawing_Thumbnail::draw(bool selected) {
    graphics.clear();
    if (selected)
        graphics.draw(Shapes::rect({0, 0, ROW_WIDTH, ROW_HEIGHT - 1}), Stroke{.color = 0xFFFFFF}, Fill{0xFFEE22, 0.5});
    else
        graphics.draw(Shapes::rect({0, 0, ROW_WIDTH, ROW_HEIGHT}), Stroke{.color = 0x555555}, Fill{0x000000, 0.5});
}

Filename_Container::Filename_Container() {
    graphics.draw(Shapes::rect(BOX), Stroke{.width = 3, .color = Prefs::SHELF_FILL_COLOR - 0x333333, .alpha = 0.15},
                  Fill{Prefs::PANEL_COLOR});
    window_.set_clip(BOX);
    window_.add_child(thumbnail_shelf);
    add_child(window_);
    thumbnail_shelf.events().press.listen([this](Pointer_Event&) { start_drag(); });
    thumbnail_shelf.events().release.listen([this](Pointer_Event&) { end_drag(); });
    thumbnail_shelf.events().leave.listen([this](Pointer_Event&) { end_drag(); });
}

void Filename_Container::list(const QStringList& names) {
    selected_ = nullptr;
    rows_.clear();
    for (const QString& name : names) {
        if (!is_drawing_file(name))
            continue;
        Load_Drawing_Thumbnail& row = rows_.emplace_back(name);
        row.set_position({0, ROW_HEIGHT * (rows_.size() - 1)});
        row.events().click.listen([this, &row](Pointer_Event&) { select(row); });
        thumbnail_shelf.add_child(row);
    }
    thumbnail_shelf.set_position({0, std::max(thumbnail_shelf.y(), -hidden())});
}

void Filename_Container::select(Load_Drawing_Thumbnail& row) {
    if (selected_)
        selected_->draw(false);
    selected_ = &row;
    row.draw(true);
}

double Filename_Container::hidden() const {
    return std::max(0.0, ROW_HEIGHT * rows_.size() - BOX.height());
}

void Filename_Container::start_drag() {
    dragging_ = true;
    Stage::stage->start_drag(thumbnail_shelf, QRectF(0, -hidden(), 0, hidden()));
}

void Filename_Container::end_drag() {
    if (std::exchange(dragging_, false))
        Stage::stage->stop_drag();
}
