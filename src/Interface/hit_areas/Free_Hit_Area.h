// Drags a freehand path or a custom symbol as a whole; its end points take no part.
#pragma once

#include "Data/elements/Freehand.h"
#include "Interface/hit_areas/Hit_Area.h"

class Free_Hit_Area : public Hit_Area {
public:
    explicit Free_Hit_Area(Freehand& path) : path_(path) {}

    Element& element() const override { return path_; }
    void m_begin(QPointF at) override;
    void m_move(QPointF at) override;
    void m_end() override;

private:
    Freehand& path_;
    QPointF local_start_point, start_offset_;
};

class Custom_Symbol_Hit_Area : public Free_Hit_Area {
public:
    using Free_Hit_Area::Free_Hit_Area;

    void on_double_click(Pointer_Event&) override {}
};
