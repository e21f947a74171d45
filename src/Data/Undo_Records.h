// The undo records of the edits that elements carry out themselves.
#pragma once

#include "Data/Undo.h"
#include "Data/elements/Dashed_Line.h"
#include "Data/elements/Dimension_Line.h"
#include "Data/elements/Freehand.h"

#include <array>

namespace Records {

/// An element was drawn, placed or copied.
struct Made {
    Undo::Kind kind;
    Line* element;
    void undo() const { element->delete_element(); }
    void redo() const { element->un_delete_element(); }
};

/// A new element's end joins before the element is recorded. Until the element is back, the corner stays parted,
/// as undoing the element left it; bringing the element back joins it.
struct Hard_Merged {
    static constexpr auto kind = Undo::HARD_MERGE;
    A_Point* point;
    Merge::Taken taken;
    void undo() const { point->merge.give_back(taken); }
    void redo() const;
};

/// A side that stood there already is null.
struct Made_Square {
    Undo::Kind kind;
    std::array<Line*, 4> sides;
    /// Of the sides' ends, what each join took over, in the order they joined: corners that stood there already
    /// among it. Undo gives them back last first, each to the state the one before it left.
    std::vector<std::pair<A_Point*, Merge::Taken>> joins = {};
    /// Keeps what a side's ends joined as they landed on what stands there, noted before the side's own joins.
    void landed(std::vector<Hard_Merged> merges);
    /// Hard-merges a side with those before it, and with what stands at its corners.
    void join(std::size_t side);
    void undo() const;
    void redo() const;

private:
    void join_again(std::size_t side) const;
};

/// Holds `elements_to_delete()` of the selection, taken before the delete.
struct Deleted {
    static constexpr auto kind = Undo::DELETE;
    std::vector<Line*> elements;
    void undo() const;
    void redo() const;
};

/// Undo joins again just the ends that were parted, and not whatever else has come to stand there.
struct Unmerged {
    static constexpr auto kind = Undo::UNMERGE;
    A_Point* point;
    std::vector<std::pair<Line*, A_Point * Line::*>> ends;
    /// Before the point is unmerged.
    static Unmerged of(A_Point& point);
    void undo() const;
    void redo() const { point->merge.unmerge(); }
};

struct Nudged {
    static constexpr auto kind = Undo::NUDGE;
    Element* element;
    QPoint step;
    void undo() const { element->nudge(-step); }
    void redo() const { element->nudge(step); }
};

/// An end point or a handle was nudged. It need not stand where the step put it, as an extension's handle goes to the
/// tip of the size it gave, so replays put it at the very places rather than step it back.
struct Point_Nudged {
    static constexpr auto kind = Undo::NUDGE;
    A_Point* point;
    QPointF before, after;
    void undo() const { point->move_to(before); }
    void redo() const { point->move_to(after); }
};

/// A path was dragged, or its offset typed. Unlike a nudge, that need not be by whole units.
struct Path_Moved {
    static constexpr auto kind = Undo::NUDGE;
    Freehand* path;
    QPointF before, after;
    void undo() const { path->set_offset(before); }
    void redo() const { path->set_offset(after); }
};

struct Turned {
    static constexpr auto kind = Undo::ADJUST_ANGLE;
    Element* element;
    double for_undo, for_redo;
    bool start, absolute;
    void undo() const { element->adjust_angle(for_undo, start, absolute); }
    void redo() const { element->adjust_angle(for_redo, start, absolute); }
};

struct Point_Move {
    A_Point* point;
    QPointF before, after;
};

/// An end point was stepped or typed to a place.
struct Point_Set {
    static constexpr auto kind = Undo::MOVE_LINE_NO_SNAP;
    Point_Move move;
    void undo() const { move.point->move_to(move.before); }
    void redo() const { move.point->move_to(move.after); }
};

/// Both ends stand in their places before either is announced: an opening told of one end alone would turn to the
/// other where it still stood.
struct Moved_Without_Snap {
    static constexpr auto kind = Undo::MOVE_LINE_NO_SNAP;
    Point_Move s, e;
    void undo() const { place(s.before, e.before); }
    void redo() const { place(s.after, e.after); }
    void place(QPointF at_s, QPointF at_e) const;
};

struct Length_Set {
    static constexpr auto kind = Undo::ADJUST_LENGTH;
    Line* element;
    double before, after;
    bool start;
    void undo() const { element->adjust_length(before, start); }
    void redo() const { element->adjust_length(after, start); }
};

/// One field was set and the element drawn again.
template <Undo::Kind Kind, class Owner, class Value, Value Owner::*field>
struct Field_Set {
    static constexpr auto kind = Kind;
    Owner* element;
    Value before, after;
    void undo() const { set(before); }
    void redo() const { set(after); }
    void set(Value value) const {
        element->*field = value;
        element->draw();
    }
};
using Line_Width_Set = Field_Set<Undo::ADJUST_LINE_WIDTH, Line, int, &Line::line_width>;
using Wall_Thickness_Set = Field_Set<Undo::ADJUST_WALL_THICKNESS, Line, int, &Line::wall_thickness>;
using Dash_Size_Set = Field_Set<Undo::ADJUST_DASH_SIZE, Dashed_Line, double, &Dashed_Line::dash_size>;

/// Holds what the sizes really changed by, which is less than was asked for where one was held at 0.
struct Extensions_Changed {
    static constexpr auto kind = Undo::ADJUST_EXTENSION_SIZE;
    Dimension_Line* element;
    int s_change, e_change;
    void undo() const { element->adjust_extension(-s_change, -e_change); }
    void redo() const { element->adjust_extension(s_change, e_change); }
};

/// Locking or unlocking.
struct Lock_Turned {
    static constexpr auto kind = Undo::LOCK;
    Element* element;
    void undo() const { turn(); }
    void redo() const { turn(); }
    void turn() const { element->is_locked ? element->unlock() : element->lock(); }
};

struct Label_Shown {
    static constexpr auto kind = Undo::SHOW_LENGTH;
    Line* element;
    Label_Status before, after;
    void undo() const { set(before); }
    void redo() const { set(after); }
    void set(Label_Status status) const {
        element->label_status = status;
        element->paint_label();
    }
};

struct Flipped {
    static constexpr auto kind = Undo::FLIP;
    Line* element;
    void undo() const { element->flip(); }
    void redo() const { element->flip(); }
};

} // namespace Records
