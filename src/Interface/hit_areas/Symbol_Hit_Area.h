// Drags an element that is placed at one point. A double tap opens a text label, photo or audio note.
#pragma once

#include "Data/elements/Symbol.h"
#include "Interface/hit_areas/Line_Hit_Area.h"

class Symbol_Hit_Area : public Line_Hit_Area {
public:
    explicit Symbol_Hit_Area(Symbol& symbol) : Line_Hit_Area(symbol) {}

    void on_double_click(Pointer_Event& event) override;
    /// A photo note shows its icon until the pointer is lifted.
    void on_touch() override;
    void m_move(QPointF at) override;
    void m_end() override;

private:
    Connection on_lift_;
};
