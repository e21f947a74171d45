// Drags one end point. A double tap merges it with what it touches, or parts a shared corner.
#pragma once

#include "Actions/Move_Records.h"
#include "Interface/hit_areas/Hit_Area.h"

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

    A_Point& point;
    QPointF start_;
    Records::End_State before_; ///< at the press
    Records::Carried carried_before_;
    QPoint grip_; ///< from the point to the pointer
};
