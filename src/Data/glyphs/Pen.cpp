/*
 * Turns glyph coordinates into shapes on the canvas or calls on the DXF encoder. The constructor
 * used decides which of the two pointers is set, and the methods branch on it after mapping their
 * points through the frame. Outlined shapes for the screen end in show(), which applies the stroke
 * set last, so a stroke must be chosen before the shape. Letters are not drawn on the screen: they
 * wait in `lettering` until Caption::show_in places them in a label.
 */
#include "Data/glyphs/Pen.h"

#include "Data/DXFEncoder.h"
#include "Platform/display/Text_Node.h"

void Caption::show_in(Text_Node& label) const {
    if (size && *size != label.font_format().size) {
        Text_Format format = label.font_format();
        format.size = *size;
        label.set_font_format(format);
    }
    label.set_text(text);
    // Measured only now, since the size and the string both change it. From here on `text` means
    // these extents, not the caption's string. With anchor (24, 12), lead (0, 0.6) and a text 20
    // by 10, the corner comes to (24, 6).
    const QSizeF text = label.text_size();
    const QPointF top_left = anchor - QPointF(lead.x() * text.width(), lead.y() * text.height());
    // Takes off the offset of the label's own bounds, so that their corner lands on the point and
    // not the label's origin.
    label.set_position(top_left - label.bounds().topLeft());
}

void Pen::set_stroke(double width, double alpha) {
    stroke_.width = width;
    // Set afresh from the style each time, which also ends a faint stroke.
    stroke_.color = style.line_color;
    stroke_.alpha = alpha;
}

void Pen::set_faint_stroke(double width) {
    set_stroke(width);
    stroke_.color -= 0x444444; // wraps, so that black turns light grey as white does
}

void Pen::path(const QPolygonF& points, std::optional<Color> fill) {
    QPolygonF mapped = points;
    for (QPointF& p : mapped)
        p = map(p);
    if (dxf_) {
        dxf_->moveTo(mapped.first());
        for (const QPointF p : mapped.sliced(1))
            dxf_->lineTo(p);
        return;
    }
    if (mapped.isEmpty())
        return;
    QPainterPath shape(mapped.first()); // begun at a point and reserved, it takes no more room than its points need
    shape.reserve(int(mapped.size()));
    for (const QPointF p : mapped.sliced(1))
        shape.lineTo(p);
    show(shape, fill);
}

void Pen::curve(QPointF from, QPointF control, QPointF to) {
    if (!dxf_)
        return show(Shapes::curve(map(from), map(control), map(to)));
    dxf_->moveTo(map(from));
    dxf_->curveTo(map(control), map(to));
}

void Pen::rect(const QRectF& box, std::optional<Color> fill) {
    // A flip makes the mapped height negative: a box of height 20 from y 0 becomes -20 from y 0,
    // and normalized() turns that into 20 from y -20. DXF gets the box as mapped.
    dxf_ ? dxf_->drawRect(map(box)) : show(Shapes::rect(map(box).normalized()), fill);
}

void Pen::round_rect(const QRectF& box, double corner) {
    corner *= frame_.factor.x();
    dxf_ ? dxf_->drawRoundRect(map(box), corner) : show(Shapes::round_rect(map(box).normalized(), corner / 2));
}

void Pen::ellipse(const QRectF& box) {
    dxf_ ? dxf_->drawEllipse(map(box)) : show(Shapes::ellipse(map(box).normalized()));
}

void Pen::circle(QPointF centre, double radius, std::optional<Color> fill) {
    // The x factor, because the y factor is negative under a flip.
    radius *= frame_.factor.x();
    dxf_ ? dxf_->drawCircle(map(centre), radius) : show(Shapes::circle(map(centre), radius), fill);
}

void Pen::solid(const QPainterPath& shape) {
    if (screen_)
        show(QTransform::fromScale(frame_.factor.x(), frame_.factor.y()).map(shape), style.solid_color);
}

void Pen::blank(const QRectF& box) {
    if (screen_)
        screen_->fill(Shapes::rect(map(box).normalized()), {style.background_color});
}

void Pen::letters(const QString& text, QPointF anchor, QPointF lead, QPointF dxf_point, std::optional<double> size) {
    if (dxf_)
        dxf_->text(text, dxf_point);
    else
        lettering.caption = {text, anchor, lead, size};
}

QRectF Pen::map(const QRectF& box) const {
    return {map(box.topLeft()), QSizeF(box.width() * frame_.factor.x(), box.height() * frame_.factor.y())};
}

void Pen::show(QPainterPath shape, std::optional<Color> fill) {
    screen_->draw(std::move(shape), stroke_, fill ? std::optional(Fill{*fill}) : std::nullopt);
}
