// The undo records of drags. Replaying one snaps the points where they land, while element snapping is on.
#pragma once

#include "Data/Undo_Records.h"

namespace Records {

struct Point_Dragged {
    static constexpr auto kind = Undo::MOVE_POINT;
    Point_Move move;
    void undo() const;
    void redo() const;
};

struct Line_Dragged {
    static constexpr auto kind = Undo::MOVE_LINE;
    Point_Move s, e;
    void undo() const;
    void redo() const;
};

} // namespace Records
