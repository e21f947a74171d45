// Joins one end point to the rest of the drawing. A soft merge puts it on the body of an element, where it may
// ride along; a hard merge makes the elements that end at one place share it.
#pragma once

#include "Platform/Clock.h"

#include <span>
#include <vector>

class A_Point;
class Drawing;
class Line;

class Merge {
public:
    /// What a hard merge took over, so that undoing it parts the corner into just the points that stood there.
    struct Taken {
        struct Corner {
            A_Point* point; ///< left out of the drawing while the merge stands
            QPointF position;
            bool hard_merged;
            std::vector<std::pair<Line*, A_Point * Line::*>> ends;
        };
        bool hard_merged = false, turned_off = false; ///< of the point that took them over, before
        std::vector<Corner> corners;
    };

    explicit Merge(A_Point& point) : point_(point) {}

    /// Moves the point onto the closest element within reach and notes it as the host. Tells nobody of the move.
    bool soft_merge_point_to_closest_line();
    /// After a move: hard-merges at an end of the host, else registers the point on it where its kind allows.
    void complete_merge();
    /// Takes over the ends at the same rounded position; answers whether there were any. Writes no undo record, but
    /// notes in `taken` what it took.
    bool hard_merge(Taken* taken = nullptr);
    /// The same without ring or sound, for a caller that knows which points stand there.
    bool hard_merge_with(std::span<A_Point* const> candidates, Taken* taken = nullptr);
    /// Undoes a hard merge: each end goes back to the point it shared before, which stands where it stood.
    void give_back(const Taken& taken);
    /// Gives every element that shares the point its own point back.
    void unmerge();

    /// Ends a gesture: the elements drawn during it may be hosts again.
    static void clean_merge_flags(Drawing& drawing);

private:
    enum class Ring { growing, shrinking };

    void leave_host();
    void show_ring(Ring ring);
    void paint_ring();

    A_Point& point_;
    Ring ring_ = Ring::growing;
    std::unique_ptr<Timer> ring_timer_; ///< only while the ring shows
};
