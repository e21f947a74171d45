/*
 * Files children in a hash map under the cells their boxes overlap, so that a search reads only
 * cells near its area. Children over too many cells go to one list that each search returns whole.
 * Adding and removing work out the cells and the choice of list from the box alone, which is why
 * both need the same box.
 */
#include "Platform/display/Child_Grid.h"

#include <algorithm>
#include <cmath>

namespace {

/// A child over more cells than this is kept apart, and looked at by every search.
constexpr std::int64_t most_cells_a_child = 64;

// The last child fills the gap, so order is not kept. A child that is not there is ignored.
void take_out(std::vector<Node*>& children, Node* child) {
    if (const auto at = std::ranges::find(children, child); at != children.end()) {
        *at = children.back();
        children.pop_back();
    }
}

} // namespace

// A side of at least 1 keeps cell numbers within a billion either way, which the 32-bit halves of
// a key can hold.
Child_Grid::Child_Grid(double cell, int children)
    : cell_(std::isfinite(cell) ? std::max(cell, 1.0) : double(Bounds::far)), built_for_(children) {}

Child_Grid::Span Child_Grid::span(const Bounds& box) const {
    // Bounds reach no further than `far`, so a cell's number always fits.
    const auto column = [this](float value) { return std::int64_t(std::floor(value / cell_)); };
    return {column(box.left), column(box.top), column(box.right), column(box.bottom)};
}

// The row passes through 32 bits first, or the sign bits of a negative one would overwrite the
// column's half.
std::uint64_t Child_Grid::key(std::int64_t column, std::int64_t row) {
    return std::uint64_t(std::uint32_t(column)) << 32 | std::uint32_t(row);
}

void Child_Grid::add(Node* child, const Bounds& box) {
    if (box.empty())
        return;
    const Span cells = span(box);
    // With cells of 100, a box from 0 to 700 both ways covers 8 by 8 cells, 64, and is still
    // entered in them; one to 800 covers 81 and goes to the wide list.
    if (cells.count() > most_cells_a_child)
        return wide_.push_back(child);
    for (std::int64_t column = cells.left; column <= cells.right; ++column)
        for (std::int64_t row = cells.top; row <= cells.bottom; ++row)
            cells_[key(column, row)].push_back(child);
}

void Child_Grid::remove(Node* child, const Bounds& box) {
    if (box.empty())
        return;
    const Span cells = span(box);
    if (cells.count() > most_cells_a_child)
        return take_out(wide_, child);
    for (std::int64_t column = cells.left; column <= cells.right; ++column)
        for (std::int64_t row = cells.top; row <= cells.bottom; ++row)
            if (const auto cell = cells_.find(key(column, row)); cell != cells_.end()) {
                take_out(cell->second, child);
                // Empty cells must go, as a search weighs the number of cells in the map against
                // those its area covers.
                if (cell->second.empty())
                    cells_.erase(cell);
            }
}

void Child_Grid::find(const Bounds& area, std::vector<Node*>& found) const {
    // These come before the test for an empty area, so even such a search returns them.
    found.insert(found.end(), wide_.begin(), wide_.end());
    if (area.empty())
        return;
    const Span cells = span(area);
    // An area far larger than the drawing is quicker served from the cells there are than from those it covers.
    if (cells.count() > std::int64_t(cells_.size())) {
        for (const auto& [cell, children] : cells_) {
            // The signed casts undo the key, bringing back negative columns and rows.
            const std::int64_t column = std::int32_t(cell >> 32), row = std::int32_t(cell & 0xFFFFFFFF);
            if (column >= cells.left && column <= cells.right && row >= cells.top && row <= cells.bottom)
                found.insert(found.end(), children.begin(), children.end());
        }
        return;
    }
    for (std::int64_t column = cells.left; column <= cells.right; ++column)
        for (std::int64_t row = cells.top; row <= cells.bottom; ++row)
            if (const auto cell = cells_.find(key(column, row)); cell != cells_.end())
                found.insert(found.end(), cell->second.begin(), cell->second.end());
}
