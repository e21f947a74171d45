// The lattice behind everything on the stage. It is drawn in stage pixels for the current drawing's grid size and
// zoom, and only moved while the view is panned.
#pragma once

#include "Platform/Handle.h"
#include "Platform/display/Node.h"

class Grid : public Node {
public:
    static inline Grid* grid = nullptr;

    Grid();

    void show();
    /// Does nothing while grid snapping is on or the grid is pinned.
    void hide();
    /// Aligns the lattice with the drawing's origin; with `recalc` it first takes the spacing and colour anew.
    void draw(bool recalc);

    /// Set while the joystick shows: the grid and the guides of the hit areas then outlast a release.
    bool pinned = false;

protected:
    QRectF content_bounds() const override { return {{0, 0}, extent_}; }
    void paint_content(QPainter& painter, Tint) const override;

private:
    Handle<Grid> handle_{grid, this};
    int GRID_SIZE = 0; ///< stage pixels; 0 for a lattice too fine to draw
    Color GRID_COLOR = 0;
    QSize extent_{0, 0};
    Connections connections_;
};
