/*
 * Builds a palette tile from two touching boxes, one for the picture and one for the label. The
 * constructor lays them out once and draws them into both the up and the down shape, with a text
 * field in each. It keeps the label box, against which set_label places both fields again for each
 * new text.
 */
#include "Interface/buttons/Symbol_Button.h"

#include "Data/Prefs.h"
#include "Interface/buttons/Plates.h"

namespace {
struct Boxes {
    QRectF picture, label;
};

Boxes lay_out(QSizeF picture, const Symbol_Button::Look& look) {
    if (look.vertical) {
        const QRectF top(0, 0, std::max(look.label_box.width(), picture.width()), picture.height() + look.buff);
        return {top, {0, top.bottom(), top.width(), look.label_box.height()}};
    }
    // With room 400 and a picture 60 by 40, row gives a label box 308 wide: the picture box is 92
    // by 60, the label starts at x 92 and the tile ends at 400.
    const QRectF left(0, 0, picture.width() + look.buff, std::max(look.label_box.height(), picture.height()));
    return {left, {left.right(), 0, look.label_box.width(), left.height()}};
}
} // namespace

Symbol_Button::Symbol_Button(Radio_Group group, QRect picture, const QString& label, const Look& look)
    : Grouped_Button(group), up_label(13, 0x000000), down_label(13, DOWN_LABEL_COLOR), vertical_(look.vertical) {
    const Boxes boxes = lay_out(picture.size(), look);
    // Kept before set_label runs below, as that call centres the text in it.
    label_box_ = boxes.label;
    set_icon(picture);
    place_icon(boxes.picture.center() - QPointF(picture.width(), picture.height()) / 2);

    const auto draw_skin = [&](Node& skin, Text_Field& field, Color fill) {
        constexpr Stroke border{.width = 1, .color = Prefs::SHELF_FILL_COLOR - 0x333333};
        constexpr Fill clear{.alpha = 0}; // so that the whole label box takes the pointer
        skin.graphics.draw(Shapes::rect(boxes.picture), border, Fill{fill});
        skin.graphics.draw(Shapes::rect(boxes.label), border, clear);
        skin.add_child(field);
    };
    draw_skin(up_shape, up_label, look.bg_color);
    draw_skin(down_shape, down_label, look.bg_select_color);
    set_label(label);
    set_shows_down(Shows_Down::hovered_or_pressed);
}

void Symbol_Button::set_label(const QString& text) {
    for (Text_Field* field : {&up_label, &down_label}) {
        field->set_text(text);
        const QPointF centred = label_box_.center() - QPointF(field->width(), field->height()) / 2;
        field->set_position(vertical_ ? QPointF(centred.x(), label_box_.top() + 5)
                                      : QPointF(label_box_.left() + 5, centred.y()));
    }
}

// An unchosen tile shows its down shape for hovering alone, a chosen one for a press too.
void Symbol_Button::take_state(bool down) {
    is_down_ = down;
    set_shows_down(down ? Shows_Down::hovered_or_pressed : Shows_Down::hovered);
}
