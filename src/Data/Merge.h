// Joins one end point to the rest of the drawing. A soft merge puts it on the body of an element, where it may
// ride along; a hard merge makes the elements that end at one place share it.
#pragma once

#include "Platform/Clock.h"

#include <span>

class A_Point;
class Drawing;

class Merge {
public:
    explicit Merge(A_Point& point) : point_(point) {}

    /// Moves the point onto the closest element within reach and notes it as the host. Tells nobody of the move.
    bool soft_merge_point_to_closest_line();
    /// After a move: hard-merges at an end of the host, else registers the point on it where its kind allows.
    void complete_merge();
    /// Takes over the ends at the same rounded position; answers whether there were any. Writes no undo record.
    bool hard_merge();
    /// The same without ring or sound, for a caller that knows which points stand there.
    bool hard_merge_with(std::span<A_Point* const> candidates);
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
