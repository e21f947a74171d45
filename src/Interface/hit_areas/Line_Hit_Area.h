// Drags an element by both its end points, so that whatever shares them follows.
#pragma once

#include "Actions/Move_Records.h"
#include "Interface/hit_areas/Hit_Area.h"

#include <memory>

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
    bool has_moved() const {
        return line.s->position() != press_->s.position || line.e->position() != press_->e.position;
    }
    /// Null when the move was taken back.
    Records::Line_Dragged* record_move() const;

    /// The pointer, the ends and the angle at the press: the moves go from there, and undo puts them back.
    struct Press {
        QPointF at;
        Records::End_State s, e;
        double angle;
        Records::Carried carried; ///< what rides on the ends, as it stood
    };

    Line& line;
    /// Only while a drag lasts: every element has a hit area, and few are ever dragged.
    std::unique_ptr<const Press> press_;
};

class Circle_Hit_Area : public Line_Hit_Area {
public:
    using Line_Hit_Area::Line_Hit_Area;

protected:
    bool keeps_to_axis() const override;
};
