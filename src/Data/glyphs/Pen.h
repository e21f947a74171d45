// What a glyph is described to, once, for both the screen and DXF. Coordinates are those of the symbol's own frame:
// the origin is its start point, x runs along it and y to its right. DXF has neither strokes nor fills.
#pragma once

#include "Data/Prefs.h"

#include <QPolygonF>

class DXFEncoder;
class Text_Node;

/// Everything that a glyph reads of its element and of the colour scheme.
struct Glyph_Style {
    Color line_color = prefs().LINE_COLOR; ///< of the strokes; selecting and locking change it
    int scale = 1;
    int is_flipped = 1; ///< 1 or -1

    // Doors and windows only.
    int is_mirrored = 0; ///< 0 or 1
    double s_width = 0;
    double wall_thickness = 0;
    double line_width = 3;

    // Fills follow the scheme, never the selection.
    Color solid_color = prefs().LINE_COLOR;
    Color background_color = prefs().BACKGROUND_FILL_COLOR;
    Color dot_color = prefs().WALL_FILL_COLOR;
};

/// Letters that belong to a glyph and turn with it.
struct Caption {
    QString text;
    QPointF anchor;
    QPointF lead; ///< the label's corner stands this many widths of its text left of `anchor`, and heights above it
    std::optional<double> size = {}; ///< none: the label keeps the size that it has

    /// Sets the text, size and position of a label that stands in the glyph's frame.
    void show_in(Text_Node& label) const;
};

/// What a glyph wants shown in its element's labels.
struct Lettering {
    std::optional<Caption> caption;
    QString marker; ///< for the length label, with its top-left corner at the origin; empty but for switches
};

class Pen {
public:
    /// The glyph's coordinates are multiplied by `factor`; its radii and corners by the x of it.
    struct Frame {
        QSizeF size;
        QPointF factor;
    };

    Pen(Graphics& screen, const Glyph_Style& style, Frame frame) : style(style), screen_(&screen), frame_(frame) {}
    Pen(DXFEncoder& dxf, const Glyph_Style& style, Frame frame) : style(style), dxf_(&dxf), frame_(frame) {}

    /// For what only DXF gets, in coordinates that the frame leaves alone. Null on the screen.
    DXFEncoder* dxf() const { return dxf_; }
    /// The catalogue's size of the glyph, at scale factor 1.
    double width() const { return frame_.size.width(); }
    double height() const { return frame_.size.height(); }
    /// The point, or box, at these fractions of that size.
    QPointF at(double x, double y) const { return {x * width(), y * height()}; }
    QRectF box(double x = 0, double y = 0, double w = 1, double h = 1) const {
        return {at(x, y), QSizeF(w * width(), h * height())};
    }

    /// The pen starts as a hairline, width 0, in the line colour.
    void set_stroke(double width, double alpha = 1);
    /// The same in a dimmed line colour.
    void set_faint_stroke(double width);

    void line(QPointF from, QPointF to) { path({from, to}); }
    void path(const QPolygonF& points, std::optional<Color> fill = {});
    /// Quadratic on the screen, a quarter circle in DXF.
    void curve(QPointF from, QPointF control, QPointF to);
    void rect(const QRectF& box, std::optional<Color> fill = {});
    /// `corner` is the diameter of the corners on the screen, but their radius in DXF.
    void round_rect(const QRectF& box, double corner);
    void ellipse(const QRectF& box);
    void circle(QPointF centre, double radius, std::optional<Color> fill = {});

    /// Screen only: a filled and outlined shape.
    void solid(const QPainterPath& shape);
    /// Screen only: hides what lies under `box`.
    void blank(const QRectF& box);
    /// Letters that turn with the glyph: a caption on the screen, a text at `dxf_point` in DXF. The frame maps
    /// neither point. `size` none: the label keeps the size that it has.
    void letters(const QString& text, QPointF anchor, QPointF lead, QPointF dxf_point, std::optional<double> size = {});

    const Glyph_Style style;
    Lettering lettering; ///< screen only

private:
    QPointF map(QPointF p) const { return {p.x() * frame_.factor.x(), p.y() * frame_.factor.y()}; }
    QRectF map(const QRectF& box) const;
    void show(QPainterPath shape, std::optional<Color> fill = {});

    Graphics* screen_ = nullptr;
    DXFEncoder* dxf_ = nullptr;
    Frame frame_;
    Stroke stroke_{.color = style.line_color, .caps = Caps::none, .joints = Joints::bevel};
};
