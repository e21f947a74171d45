// What walls and stairs share: a rectangular outline around the centre line, as wide as `wall_thickness` makes it.
#pragma once

#include "Data/elements/Line.h"

class Outlined_Line : public Line {
public:
    using Line::Line;

    void rescale(int new_scale) override;
    QJsonObject record() const override;

    std::array<QLineF, 4> sides() const { return {{{s_a, e_a}, {e_a, e_b}, {e_b, s_b}, {s_b, s_a}}}; }

    QPointF s_a, s_b, e_a, e_b; ///< the corners, as last painted

protected:
    void set_up(Element_Type new_type, const QString& prefix, int thickness);
    /// How far each corner lies from its end point.
    double corner_distance() const { return (wall_thickness - line_width) * 0.7072135; }
    QPainterPath outline() const { return Shapes::polygon({s_a, e_a, e_b, s_b}); }
    double label_top(double height, bool upright) const override;
};
