// A curve from `s` to `e` that bulges to the left like a quarter circle.
#pragma once

#include "Data/elements/Line.h"

class Quarter_Arc : public Line {
public:
    using Line::Line;

    QPointF control_point() const;
    void paint() override;
    void redraw_hit_area() override;
    void draw_guides(Graphics& guides) const override;
    void paint_dxf(DXFEncoder& dxf) const override;

protected:
    void type_init() override;
};
