// What doors and windows share: they sit in a wall, blank it over their width, and move and turn with it.
#pragma once

#include "Data/elements/Drawn_Symbol.h"

class Opening : public Drawn_Symbol {
public:
    using Drawn_Symbol::Drawn_Symbol;

    void move_line(QPointF position) override;
    /// The start point stays, whatever `start` says.
    void adjust_length(double new_length, bool start = true) override;
    void rescale(int new_scale) override;
    QJsonObject record() const override;

protected:
    static constexpr double USUAL_WIDTH = 60; ///< at scale factor 1

    void on_point_move(A_Point& point) override;
    /// Centred on the wall, reaching this many wall thicknesses to either side.
    QRectF band(double reach) const { return {0, -reach * wall_thickness, s_width, 2 * reach * wall_thickness}; }
};
