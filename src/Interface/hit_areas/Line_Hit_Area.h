// Drags an element by both its end points, so that whatever shares them follows.
#pragma once

#include "Actions/Move_Records.h"
#include "Interface/hit_areas/Hit_Area.h"

class Line_Hit_Area : public Hit_Area {
public:
    explicit Line_Hit_Area(Line& served) : line(served) {}

    Element& element() const override { return line; }
    void m_begin(QPointF at) override;
    void m_move(QPointF at) override;
    void m_end() override;

protected:
    /// Whether an element that lies along an axis slides only across it.
    virtual bool keeps_to_axis() const { return true; }
    bool has_moved() const { return line.s->position() != start_s || line.e->position() != start_e; }
    /// Null when the move was taken back.
    Records::Line_Dragged* record_move() const;

    Line& line;
    QPointF local_start_point, start_s, start_e; ///< the pointer and the ends at the press
    Records::End_State before_s, before_e;
    double angle_before = 0;
    Records::Carried carried_before;
};

class Circle_Hit_Area : public Line_Hit_Area {
public:
    using Line_Hit_Area::Line_Hit_Area;

protected:
    bool keeps_to_axis() const override;
};
