// An end point of an element. Elements that meet at a hard-merged corner share one.
#pragma once

#include "Data/Element.h"
#include "Data/Merge.h"

#include <list>

class A_Point final : public Element {
public:
    /// What a press on the point's handle does.
    enum class Press_Mode { drag, select_only, none };

    /// Makes an end point of `line` in its drawing.
    static A_Point& add(QPointF position, Line& line);

    /// Sets the position and announces the move.
    void move_to(QPointF position);
    /// The elements that end here follow the point; then `point_move` is announced.
    void announce_move();
    /// Ends a move of the point: the first element on it completes the merge and draws itself.
    void finish_move();

    void select() override;
    void de_select() override;
    void paint() override;
    void nudge(QPoint step) override { move_to(position() + step); }
    void adjust_angle(double, bool, bool) override {}
    void lock() override;
    void unlock() override;
    std::vector<Line*> elements_to_delete() override;
    void draw_guides(Graphics& guides) const override;

    /// Takes the point out of the drawing, and puts it back.
    void soft_delete();
    void soft_un_delete();
    bool in_drawing() const { return entry_.has_value(); }

    void turn_off();
    void turn_on();
    Press_Mode press_mode() const { return press_mode_; }
    /// For good: the point is never grabbed by itself.
    void remove_handle();
    bool may_hard_merge() const { return can_merge && can_hard_merge; }

    Signal<> point_move; ///< after the elements that end here have followed

    Line& element;            ///< the element that made the point
    std::vector<Line*> users; ///< the elements that end here, deleted ones too
    Merge merge{*this};

    bool can_snap = true, can_merge = true, can_hard_merge = true;
    bool hard_merged = false, soft_merged = false;
    bool soft_merge_request = false; ///< the next completed merge registers the point, though it is a line's
    bool re_scaled = false;          ///< during a change of scale: already moved

    Line* snapped_to_element = nullptr; ///< the host
    double snapped_to_position = 0;     ///< along the host, 0 to 1; -1 after a search that found none
    Line* registered_on = nullptr;      ///< the element whose registry holds the point

protected:
    void position_changed() override;

private:
    explicit A_Point(Line& line);

    Press_Mode press_mode_ = Press_Mode::drag;
    std::optional<std::list<A_Point*>::iterator> entry_; ///< in the drawing's `points`
};
