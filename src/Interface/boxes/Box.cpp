#include "Interface/boxes/Box.h"

#include "Data/App.h"
#include "Data/Prefs.h"
#include "Interface/Pointer_Shield.h"

Box::Box(QSizeF size, double label_top) : size_(size), label_top_(label_top) {
    graphics.draw(Shapes::round_rect({{0, 0}, size}, 15), Stroke{.width = 2, .color = Prefs::SHELF_FILL_COLOR},
                  Fill{Prefs::PANEL_COLOR});
    add_child(label);
    shield_canvas_from(*this);
}

void Box::add_plate(Button& plate, double across) {
    plate.set_position({size_.width() * across - PLATE_WIDTH / 2.0, size_.height() - 15 - PLATE_HEIGHT});
    add_child(plate);
}

void Box::open(const QString& text, double down) {
    label.set_text(text);
    label.set_scale(std::min(1.0, (size_.width() - 20) / label.width())); // a long file name stays inside the frame
    label.set_position({size_.width() / 2, label_top_});
    set_position({(prefs().SCREEN_WIDTH - size_.width()) / 2, prefs().SCREEN_HEIGHT * down - size_.height() / 2});
    app().root.add_child(*this);
}
