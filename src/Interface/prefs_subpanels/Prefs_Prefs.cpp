/*
 * Fills the panel area with the preference boxes and keeps them in step with the current drawing.
 * Changes made in the boxes, a newly loaded drawing and a switch of drawings all lead to the same
 * refresh of the values shown. The toolbar must exist before this is built, as its preferences
 * button opens the screen.
 */
#include "Interface/prefs_subpanels/Prefs_Prefs.h"

#include "Data/App.h"
#include "Data/Open_Drawings.h"
#include "Interface/Shelf.h"
#include "Interface/attributes/Editors.h"
#include "Interface/prefs/Standard_Setup.h"

namespace {
constexpr QRectF SHELF_SIZE(0, -10, 960, 540);

// Boxes stand edge to edge: widths of 290 and 230 put the third box at 520.
void add_row(double y, std::initializer_list<Prefs_Box*> boxes) {
    double x = 0;
    for (Prefs_Box* box : boxes) {
        Shelf::shelf->add(*box, {x, y});
        x += box->width;
    }
}
} // namespace

Prefs_Prefs::Prefs_Prefs() {
    title_.set_text("PREFERENCES");
    for (Signal<>* changed :
         {&units.changed, &scale.changed, &grid_size.editor.edited, &default_wall_thickness.editor.edited})
        changed->listen([this] { on_drawing_changed(); });
    // The sheet size bears on every open drawing, so all thumbnails are redrawn and not just the
    // current one.
    sheet_size.changed.listen([this] { thumbnail_panel.thumbnail_conatiner.refresh_all(); });
    connections_ += open_drawings().current_changed.connect([this](Drawing&) { show_drawing_settings(); });
    connections_ += open_drawings().loaded.connect([this](Drawing&) { on_drawing_changed(); });
    connections_ += toolbar().prefs_button.screen_wanted.connect([this] { show(); });
}

void Prefs_Prefs::show() {
    app().current_mode = Mode::ATTRIBUTE_EDIT;
    Shelf::shelf->draw_shelf(SHELF_SIZE);
    setup_buttons();
    // The drawing may have changed while the screen was closed, so its thumbnail and settings are
    // brought up to date at each opening.
    on_drawing_changed();
}

void Prefs_Prefs::setup_buttons() {
    add_row(45, {&units, &default_wall_thickness, &export_format, &background_color});
    add_row(145, {&thumbnail_panel});
    add_row(445, {&instructions, &grid_size, &sheet_size, &scale, &done});
    Shelf::shelf->add(title_, {512, 17});
    add_user_id();
}

void Prefs_Prefs::add_user_id() {
    // Serves only to measure the text. A width of 120.3 is rounded up to 121 and given 8 more, so
    // the field is 129 wide.
    Text_Field measure(14);
    measure.set_text("User ID:" + ::prefs().UID);
    // Made anew at each opening, which destroys the field of the time before.
    user_id_.emplace(QSizeF(std::ceil(measure.width()) + 8, std::ceil(measure.height())), measure.font_format(),
                     0xDDDDDD, 0xFF5500);
    user_id_->read_only = true;
    user_id_->set_text(measure.text());
    Shelf::shelf->add(*user_id_, {10, 19});
}

void Prefs_Prefs::show_drawing_settings() {
    // Radios are set in silence, so this can run in answer to `units.changed` or `scale.changed`
    // without setting them off again.
    units.show_value(Drawing::current_drawing->units);
    scale.show_value(Drawing::current_drawing->SCALE);
    grid_size.editor.init(Grid_Size_Attr());
    default_wall_thickness.editor.init(Default_Wall_Width_Attr());
}

void Prefs_Prefs::on_drawing_changed() {
    thumbnail_panel.thumbnail_conatiner.refresh_current();
    show_drawing_settings();
}
