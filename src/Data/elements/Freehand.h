// A freehand stroke or free shape. Its points never change: it is moved and turned through the offset and rotation
// of `shape`, and rescaled through the element's own position and scale. Its end points play no part. Its outline is
// made once, with its path, and a change of selection, colour or width only restyles it.
#pragma once

#include "Data/Draw_Path.h"
#include "Data/elements/Line.h"

class Freehand : public Line {
public:
    using Line::Line;

    /// Only enters the element; `free_init` gives it its path.
    void init(QPoint start, QPoint end) override;
    /// Takes a path of at least one command, moves the element to its first point, paints and selects it.
    void free_init(Draw_Path::Path new_path);

    void draw() override;
    void paint() override;
    void redraw_hit_area() override;
    void draw_guides(Graphics&) const override {}
    void nudge(QPoint step) override { set_offset(shape.position() + step); }
    /// Always absolute.
    void adjust_angle(double degrees, bool start = true, bool absolute = false) override;
    double own_angle() const override { return shape.rotation(); }
    void rescale(int new_scale) override;
    QJsonObject record() const override;
    /// Its two lists, "draw_commands" and "draw_coords".
    static void write_path(QJsonObject& record, const Draw_Path::Path& path);
    void paint_dxf(DXFEncoder& dxf) const override;

    /// Of the shape, in the element's own units; its hit stroke moves by the same step.
    void set_offset(QPointF offset);
    /// Where a file puts the hit stroke, which then stays as far from the shape as that.
    void place_hit_stroke(QPointF place);
    /// One step of a drag: `set_offset`, on the grid while grid snapping is on.
    virtual void move_line(QPointF offset);
    Draw_Path::Path convert_coords_to_drawing_space() const;

    Draw_Path::Path path;
    double creation_scale = 0; ///< the drawing's scale factor when the path was made; 0 until then
    double sub_rotation = 0;   ///< only carried from file to file
    Draw_Path::Round_Stroke shape;

protected:
    void enter_as_path(QPoint start, QPoint end, Element_Type new_type, const QString& new_name);
    void take_path(Draw_Path::Path new_path);
    /// Of the hit stroke, whenever the hit area shows.
    virtual double hit_alpha() const { return 1; }

private:
    void scale_by(double factor);

    /// The hit area's stroke, which the hit area takes as its own shape.
    Draw_Path::Round_Stroke hit_stroke_;
    /// How far the hit stroke stands from the shape: kept rather than worked out from where the two stand, which
    /// would put it a rounding off at each move, and not back where it stood when a move is undone.
    QPointF hit_apart_;
};
