/*
 * Holds a label's text, size and alignment in the text node `t`, and its turn in `angle`. The
 * setters for text and size pass through `set_content`, which marks the document unsaved and
 * redraws.
 */
#include "Data/elements/Text.h"

#include "Data/DXFEncoder.h"
#include "Data/Drawing.h"
#include "Platform/Numbers.h"

#include <QRegularExpression>

void Text::type_init() {
    s_width /= scale; // a label keeps its size at every scale
    s->can_snap = true;
    s->can_merge = false;
    t.set_text(PLACEHOLDER);
    add_child(t);
    set_identity(Element_Type::TEXT, numbered("Text_"));
}

Text::Content Text::content() const {
    return {t.text(), t.font_format().size, angle, t.font_format().align};
}

void Text::set_content(const Content& content) {
    t.set_font_format({.size = content.font_size, .color = prefs().LINE_COLOR, .align = content.font_align});
    t.set_text(content.text.isEmpty() ? PLACEHOLDER : content.text);
    angle = wrap_degrees(content.angle); // as the label shows it, and so in its record and in DXF
    document.saved = false;
    draw();
}

void Text::set_text(const QString& text) {
    set_content({text, t.font_format().size, angle, t.font_format().align});
}

void Text::set_font_size(double size) {
    set_content({t.text(), size, angle, t.font_format().align});
}

void Text::paint() {
    t.set_color(prefs().LINE_COLOR);
    graphics.clear();
    // The border exists only in these two states, so a change of either shows at the next `paint`.
    if (is_selected || is_locked)
        graphics.stroke(Shapes::rect({0, 0, t.width(), t.height()}), {.color = line_color});
}

void Text::redraw_hit_area() {
    set_hit_rect({{0, 0}, t.text_size()});
}

// Turns the element itself, unlike the base, so `e` swings round `s` as well.
void Text::adjust_angle(double degrees, bool, bool absolute) {
    angle = wrap_degrees(absolute ? degrees : angle + degrees);
    draw();
}

void Text::move_line(QPointF position) {
    s->move_to(prefs().GRID_SNAPPING ? document.grid_snap(position) : position);
}

QJsonObject Text::record() const {
    constexpr std::array align_names{"left", "center", "right"};
    QJsonObject record = Symbol::record();
    // `paint` does not use `line_width`, so a label's record leaves it out.
    record.remove("line_width");
    record["text"] = t.text();
    record["font_size"] = t.font_format().size;
    // The enum value is the index, so `Align` has to run left, center, right.
    record["font_align"] = align_names[static_cast<std::size_t>(t.font_format().align)];
    record["angle"] = angle;
    return record;
}

// The pattern tries the two-character breaks first, so "\r\n" counts as one break and not two.
void Text::paint_dxf(DXFEncoder& dxf) const {
    // A TEXT holds one line; the encoder writes any other control character as a space.
    static const QRegularExpression line_break("\r\n|\n\r|\r|\n");
    const double size = t.font_format().size;
    int row = 0;
    for (const QString& line : t.text().split(line_break)) {
        if (dxf.full()) // a long text of empty lines writes a TEXT for each
            return;
        // Steps down the label's own y axis by 1.2 sizes a line: at size 20 and angle 0, the third
        // line lies 48 from the first. Empty lines take up a row too.
        const QPointF place = position() + QPointF(-std::sin(angle_rad), std::cos(angle_rad)) * (size * 1.2) * row++;
        dxf.group(0, "TEXT").group(8, "0").point(10, place).group(30, "0").group(40, size).group(71, "4");
        dxf.text_value(line).group(50, angle);
    }
}
