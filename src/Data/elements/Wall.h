// A wall. Its fill lies in a layer above all outlines, so that walls which meet read as one.
#pragma once

#include "Data/elements/Outlined_Line.h"

class Wall : public Outlined_Line {
public:
    using Outlined_Line::Outlined_Line;

    void paint() override;
    void draw_guides(Graphics& guides) const override;
    void paint_dxf(DXFEncoder& dxf) const override;

protected:
    void type_init() override;
    void type_delete_element() override;
    void type_un_delete_element() override;
    /// The outside length.
    double label_length() const override { return length + wall_thickness; }

private:
    Node fill_;
};
