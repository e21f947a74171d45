// Drags one end point. A double tap merges it with what it touches, or parts a shared corner.
#pragma once

#include "Actions/Move_Records.h"
#include "Interface/hit_areas/Hit_Area.h"

#include <memory>

class A_Point_Hit_Area : public Hit_Area {
public:
    explicit A_Point_Hit_Area(A_Point& served) : point(served) {}

    Element& element() const override { return point; }
    bool can_drag() const override { return point.press_mode() == A_Point::Press_Mode::drag; }
    void on_locked_press() override;
    void on_double_click(Pointer_Event& event) override;
    void m_begin(QPointF at) override;
    void m_move(QPointF at) override;
    void m_end() override;

private:
    void merge();

    /// The point at the press, which undo puts back, and the grip from it to the pointer.
    struct Press {
        Records::End_State before;
        Records::Carried carried; ///< what rides on the point, as it stood
        QPoint grip;
    };

    A_Point& point;
    /// Only while a drag lasts: every point has a hit area.
    std::unique_ptr<const Press> press_;
};
