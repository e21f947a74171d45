// A circle about `s` through `e`.
#pragma once

#include "Data/elements/Line.h"

// Replaces the line's painting, hit area, guides and export with those of a circle, and keeps no
// radius field.
class Circle : public Line {
public:
    using Line::Line;

    double rad() const;
    void paint() override;
    void redraw_hit_area() override;
    void draw_guides(Graphics& guides) const override;
    void paint_dxf(DXFEncoder& dxf) const override;

protected:
    void type_init() override;
};
