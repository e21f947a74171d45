// A flight of stairs from its foot at `s`, with a tread every 24 units of its scale.
#pragma once

#include "Data/elements/Outlined_Line.h"

class Stairs : public Outlined_Line {
public:
    using Outlined_Line::Outlined_Line;

    void paint() override;
    void paint_dxf(DXFEncoder& dxf) const override;

protected:
    void type_init() override;

private:
    /// The segment across the flight through a point of its centre line.
    QLineF across(QPointF centre) const;
    /// One every 24 units of the scale along the flight, the first a step from its foot.
    int tread_count() const;
    QLineF tread(int i) const;
    std::vector<QLineF> treads() const;
};
