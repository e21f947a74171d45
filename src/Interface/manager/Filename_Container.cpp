/*
 * Shows a long list of names through a small box by making rows only near the visible stretch.
 * Moving the shelf queues one deferred show_rows(), which drops the rows that left the range and
 * adds those that entered it. Selection is kept as an index into the names, not in a row, so it
 * outlasts the row that showed it. Names, rows and selection must therefore change together, as
 * list() and forget() see to.
 */
#include "Interface/manager/Filename_Container.h"

#include "Data/Prefs.h"
#include "Platform/Clock.h"
#include "Platform/Numbers.h"
#include "Platform/display/Stage.h"

namespace {
constexpr QRectF BOX(0, 0, 940, 485);
constexpr double ROW_WIDTH = 983, ROW_HEIGHT = 50;
constexpr qsizetype SPARE_ROWS = 2; ///< on each side of those in view, so that a drag never shows a gap

/// Any one character may stand for the extension's dot, and anything may follow.
bool is_drawing_file(const QString& name) {
    // The search starts at 1, so something must precede the word: "a.velbrim" matches at 2, while
    // "velbrim" alone gives -1 and is left out.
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

void Filename_Container::Shelf::position_changed() {
    list_.show_rows_later();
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
    events().removed_from_stage.listen([this] { forget(); });
}

void Filename_Container::list(const QStringList& names) {
    selected_.reset();
    rows_.clear();
    names_.clear();
    std::ranges::copy_if(names, std::back_inserter(names_), is_drawing_file);
    // With 20 names hidden() is 1000 - 485 = 515, so a shelf standing at -800 moves to -515, and
    // one at -200 stays.
    thumbnail_shelf.set_position({0, std::max(thumbnail_shelf.y(), -hidden())});
    show_rows();
}

void Filename_Container::select(qsizetype index) {
    // The row selected before may have been scrolled away and destroyed, so it is looked up, not
    // assumed to exist.
    if (const auto row = selected_ ? rows_.find(*selected_) : rows_.end(); row != rows_.end())
        row->second->draw(false);
    selected_ = index;
    rows_.at(index)->draw(true);
}

double Filename_Container::hidden() const {
    return std::max(0.0, ROW_HEIGHT * names_.size() - BOX.height());
}

void Filename_Container::start_drag() {
    dragging_ = true;
    Stage::stage->start_drag(thumbnail_shelf, QRectF(0, -hidden(), 0, hidden()));
}

void Filename_Container::end_drag() {
    // Release and leave can both follow one press; the exchange lets only the first of them stop
    // the drag.
    if (std::exchange(dragging_, false))
        Stage::stage->stop_drag();
}

void Filename_Container::show_rows() {
    rows_due_ = false;
    const double top = -thumbnail_shelf.y();
    // With the shelf at -500, top is 500 and the first row is 10 - 2 = 8. The end is exclusive,
    // hence its extra 1, and neither bound leaves the list.
    const qsizetype first = std::max<qsizetype>(0, cut(top / ROW_HEIGHT) - SPARE_ROWS);
    const qsizetype end = std::min<qsizetype>(names_.size(), cut((top + BOX.height()) / ROW_HEIGHT) + 1 + SPARE_ROWS);
    std::erase_if(rows_, [&](const auto& row) { return row.first < first || row.first >= end; });
    // Rows above those kept go to the bottom of the shelf, rows below them to its top, so that its children stay
    // in the order of the list.
    const qsizetype kept_first = rows_.empty() ? end : rows_.begin()->first;
    // Counts down so that each new row goes beneath the one before: if 10 is the first row kept
    // and the range starts at 8, 9 is added, then 8. With no row kept, this loop fills the whole
    // range and the next adds nothing.
    for (qsizetype index = std::min(kept_first, end) - 1; index >= first; --index)
        add_row(index);
    for (qsizetype index = rows_.empty() ? first : rows_.rbegin()->first + 1; index < end; ++index)
        add_row(index);
}

void Filename_Container::add_row(qsizetype index) {
    auto& row = *rows_.emplace(index, std::make_unique<Load_Drawing_Thumbnail>(names_[index])).first->second;
    row.set_position({0, ROW_HEIGHT * index});
    // A selected row that was scrolled away gets its highlight back here when it is made again.
    row.draw(index == selected_);
    row.events().click.listen([this, index](Pointer_Event&) { select(index); });
    if (rows_.begin()->first == index)
        thumbnail_shelf.add_child_at_bottom(row);
    else
        thumbnail_shelf.add_child(row);
}

void Filename_Container::show_rows_later() {
    if (std::exchange(rows_due_, true))
        return;
    Clock::clock->defer([this, alive = std::weak_ptr(alive_)] {
        // The token dies with the list, so it is tested before any member is read. A cleared
        // rows_due_ means that show_rows() has run since, and there is nothing left to do.
        if (!alive.expired() && rows_due_)
            show_rows();
    });
}

void Filename_Container::forget() {
    selected_.reset();
    rows_.clear();
    names_ = QStringList();
}
