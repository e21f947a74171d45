// Where the children of a node with many of them lie, on a coarse grid of square cells in the node's coordinates.
// Painting and hit testing ask it for the children near what they need: on a large plan, walking every child of the
// drawing's layers cost more than painting what those walks found.
#pragma once

#include "Platform/display/Bounds.h"

#include <cstdint>
#include <unordered_map>
#include <vector>

class Node;

class Child_Grid {
public:
    /// `cell` is the side of a cell; `children` is how many there were to enter when the grid was made.
    Child_Grid(double cell, int children);

    /// Whether the cells still fit so many children, or the grid should be made again.
    bool suits(int children) const { return children <= 4 * built_for_ && 4 * children >= built_for_; }

    /// Enters `child` in each cell that `box` touches; an empty box is not entered.
    void add(Node* child, const Bounds& box);
    /// `box` is the one the child was entered with.
    void remove(Node* child, const Bounds& box);
    /// Appends each child entered in a cell that `area` touches, so each child whose box touches `area`; some are
    /// appended more than once, and some whose box does not touch it.
    void find(const Bounds& area, std::vector<Node*>& found) const;

private:
    struct Span {
        std::int64_t left, top, right, bottom; ///< cells, inclusive
        std::int64_t count() const { return (right - left + 1) * (bottom - top + 1); }
    };

    Span span(const Bounds& box) const;
    static std::uint64_t key(std::int64_t column, std::int64_t row);

    double cell_;
    int built_for_;
    std::unordered_map<std::uint64_t, std::vector<Node*>> cells_;
    std::vector<Node*> wide_; ///< those that reach over more cells than are worth entering them in
};
