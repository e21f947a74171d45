// The undo records of drags. A drag is replayed to the very state it left its end points in, not snapped again: the
// snap targets and hosts around a point may have been other ones when it was dragged.
#pragma once

#include "Data/Undo_Records.h"

namespace Records {

/// What a drag may change of an end point: where it stands, the host it was last found on, and the registry that
/// carries it.
struct End_State {
    QPointF position;
    Line* host = nullptr;
    double along = 0; ///< `snapped_to_position`
    double angle = 0;
    bool merge_request = false;
    Line* carrier = nullptr; ///< whose registry holds the point
    double carried_at = 0;

    static End_State of(const A_Point& point);
    /// Tells nobody of the move.
    void restore(A_Point& point) const;
};

struct End_Dragged {
    A_Point* point;
    End_State before, after;
};

/// Where an element's ends stand, as `End_State`, and which way it faces.
struct Stance {
    Line* element = nullptr;
    End_State s, e;
    double angle = 0;

    static Stance of(Line& element);
    /// Tells nobody of the move; the caller draws.
    void restore() const;
    /// Draws the element again, and those that share its ends.
    void restore_drawn() const;
};

/// The elements that ride, at any depth, on the elements that end at some points: a host's replay carries them
/// along the places that it skips, and on a host of no length it cannot tell them which way to face.
struct Carried {
    std::vector<Stance> riders;

    static Carried of(std::initializer_list<A_Point*> points);
    /// All that rides on the drawing's elements, which a draw of a host would carry onto its place and its way.
    static Carried of_riders(const Drawing& drawing);
    /// Notes as well what rides on `hosts` and is not noted yet, nor among them.
    void note(std::vector<const Line*> hosts);
    /// Once the replay has carried them, back to the very state they were noted in.
    void restore() const;
};

struct Point_Dragged {
    static constexpr auto kind = Undo::MOVE_POINT;
    End_Dragged move;
    Carried carried_before = {}, carried_after = {};
    /// Once the drag has merged what it merges.
    void ended() {
        move.after = End_State::of(*move.point);
        carried_after = Carried::of({move.point});
    }
    void undo() const;
    void redo() const;
};

/// A symbol keeps the angle of the host it was dragged onto, and keeps it when dragged off.
struct Line_Dragged {
    static constexpr auto kind = Undo::MOVE_LINE;
    Line* line;
    End_Dragged s, e;
    double angle_before, angle_after = 0;
    Carried carried_before = {}, carried_after = {};
    void ended() {
        s.after = End_State::of(*s.point);
        e.after = End_State::of(*e.point);
        angle_after = line->angle;
        carried_after = Carried::of({s.point, e.point});
    }
    void undo() const;
    void redo() const;

private:
    void face(double angle, End_State End_Dragged::*state) const;
};

/// An edit of an element made from a panel or an editor, after which the element and what rides on it go back to
/// the very state the edit found or left them in, once a replay has carried them: lengths and angles are recorded
/// rounded, a replay goes from the element's stance at the time, and an opening told that its end moved faces its
/// host, which may face another way by then.
template <class Record>
struct Carrying : Record {
    std::optional<Stance> own_before, own_after = {}; ///< none where the record itself gives the element back
    Carried before, after = {};
    /// Notes the state the edit left.
    void ended(Line& element) {
        if (own_before)
            own_after = Stance::of(element);
        after = Carried::of({element.s, element.e});
    }
    void undo() const {
        Record::undo();
        if (own_before)
            own_before->restore_drawn();
        before.restore();
    }
    void redo() const {
        Record::redo();
        if (own_after)
            own_after->restore_drawn();
        after.restore();
    }
};

Undo& undo_of(const Line& element);

/// Makes an edit of an element from a panel or an editor, and records it so that undo and redo give the element and
/// what rides on it back the very states the edit found and left.
template <class Record>
void carry_out(Line& element, const Record& record) {
    Carrying<Record> carrying{record, Stance::of(element), {}, Carried::of({element.s, element.e}), {}};
    record.redo();
    carrying.ended(element);
    undo_of(element).add_command(carrying);
}

} // namespace Records
