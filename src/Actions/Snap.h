// Lines a position up with the end points of the current drawing, and shows a guide along each axis that snapped.
#pragma once

#include "Platform/Handle.h"
#include "Platform/display/Node.h"

class A_Point;

class Snap {
public:
    static inline Snap* snapper = nullptr;
    static constexpr int DRAWING_SNAP_DISTANCE = 7; ///< on each axis, at scale factor 1

    Snap();

    /// These two leave the position alone while their kind of snapping is off. `point` is the end point that is
    /// going there, if there is one yet.
    static QPointF snap(QPointF position, const A_Point* point = nullptr);
    static QPointF grid_snap(QPointF position);
    /// Takes the guides away.
    static void clear_snap();

private:
    Handle<Snap> handle_{snapper, this};
    Node snap_v, snap_h;
    Connections connections_;
};
