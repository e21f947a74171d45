#include "Data/elements/Furniture.h"

#include "Data/Drawing.h"

namespace {

/// Makes `field` when it is first wanted, and answers it. One no longer wanted is only emptied: it keeps the size
/// that the former kind gave it for the next kind with letters.
Text_Field* keep_if(bool wanted, std::unique_ptr<Text_Field>& field, double size, Node& parent) {
    if (!wanted) {
        if (field)
            field->set_text({});
        return nullptr;
    }
    if (!field) {
        field = std::make_unique<Text_Field>(size);
        parent.add_child(*field);
    }
    field->set_color(prefs().LINE_COLOR);
    return field.get();
}

} // namespace

void Furniture::type_init() {
    sub_type = prefs().default_furniture_type;
    set_identity(Element_Type::FURNITURE, numbered("Furniture_"));
    settle_on_host();
}

void Furniture::paint() {
    const auto [caption, marker] = drawn_element().paint(drawing.graphics, glyph_style());
    if (Text_Field* field = keep_if(caption.has_value(), label_, 15, drawing))
        caption->show_in(*field);
    if (Text_Field* field = keep_if(!marker.isEmpty(), marker_, 23, *this)) {
        field->set_text(marker);
        label_status = Label_Status::LABEL_ON;
    }
}

void Furniture::select() {
    make_default();
    Drawn_Symbol::select();
}

void Furniture::move_line(QPointF position) {
    s->move_to(prefs().GRID_SNAPPING ? document.grid_snap(position) : position);
}

QRectF Furniture::hit_rect() const {
    const bool electrical = sub_type >= 150 && sub_type <= 199; // these keep their size at every scale
    const double factor = electrical ? 1 : scale;
    const Drawer drawer = drawn_element();
    return {0, 0, drawer.width * factor, drawer.height * factor * is_flipped};
}

QJsonObject Furniture::record() const {
    QJsonObject record = Drawn_Symbol::record();
    record.remove("line_width");
    return record;
}
