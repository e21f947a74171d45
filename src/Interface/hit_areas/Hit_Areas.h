// Gives every new element and end point the hit area of its kind, and runs the drag in progress. It hears the
// pointer once for all of them, as events bubble through the root, so no element pays for listeners of its own.
#pragma once

#include "Interface/hit_areas/Hit_Area.h"

class Hit_Areas {
public:
    Hit_Areas();

private:
    void on_press(Hit_Area& area, Pointer_Event& event);
    void end_drag();

    Hit_Area* dragged_ = nullptr;
    Connections connections_, drag_;
};
