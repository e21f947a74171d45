// The base of the elements placed at one point: doors, windows, catalogue symbols, text labels and notes.
// The glyph is drawn in the element's own frame, with its origin at `s` and its x axis along `angle`.
#pragma once

#include "Data/elements/Line.h"

class Symbol : public Line {
public:
    explicit Symbol(Drawing& owner);

    void init(QPoint start, QPoint end) override;
    /// Does nothing while `s` and `e` coincide.
    void draw() override;
    /// Turns the glyph, not the element.
    void adjust_angle(double degrees, bool start = true, bool absolute = false) override;
    double own_angle() const override { return sub_rotation.rotation(); }
    void flip() override;
    void mirror();
    void draw_guides(Graphics&) const override {}
    void paint_dxf(DXFEncoder&) const override {}

    /// One step of a drag that puts the start point at `position`.
    virtual void move_line(QPointF position);
    /// A symbol that snaps where its start point lands is dragged by the pointer as it is: snapping the pointer as
    /// well would leave the symbol a grid step behind it.
    virtual bool snaps_its_own_drag() const { return false; }
    /// Makes the next symbol that this one's tool places like this one.
    virtual void make_default() const {}

    double s_width = 0;  ///< the span from `s` to `e`
    int is_mirrored = 0; ///< 0 or 1: the end that carries the hinge
    int is_flipped = 1;  ///< 1 or -1: the face of the wall that the glyph opens to
    Node sub_rotation;   ///< turns the glyph on top of `angle`
    Node drawing;        ///< the glyph's canvas, inside `sub_rotation`; it holds the hit area

protected:
    /// A symbol made with its two ends at one point shows nothing, and takes no pointer, until they part.
    bool is_placed() const { return visible(); }
    /// A placed symbol follows its start point even onto where its far end stood.
    void on_point_move(A_Point&) override;
    /// Draws at `s` and puts `e` in its place, wherever that stood.
    void place();
    /// With element snapping on, sets the symbol on the element under it, turned along that element.
    void settle_on_host();
    void set_hit_rect(const QRectF& box);
    /// The grey card that stands for a photo or audio note, and its hit shape.
    void paint_marker(const QRectF& marker);
    void redraw_marker_hit_area(const QRectF& marker);
};
