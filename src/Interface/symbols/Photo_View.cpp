/*
 * Shows one photo note over the whole screen until the done button is released or its drawing
 * closes. A set photo_ means open: open() sets it, close() clears it, and the handlers for loading
 * and saving return early without it. While the view is open the shelf and the touch handler are
 * off, and close() turns both back on. A note read from a file starts with the load button, and a
 * successful load swaps that for the save button.
 */
#include "Interface/symbols/Photo_View.h"

#include "Actions/Touch_Handler.h"
#include "Data/App.h"
#include "Data/Open_Drawings.h"
#include "Data/Sounds.h"
#include "Interface/Pointer_Shield.h"
#include "Interface/Shelf.h"
#include "Platform/media/Media_Devices.h"

// A picture of 2000 x 1000 on a screen of 1000 x 800 gives 0.45 across and 0.72 down, so 0.45 is
// used and it shows as 900 x 450. One of 400 x 300 gives 2.25 and 2.4, and so stays at 1.
double fit_factor(QSizeF size, QSizeF screen) {
    const double across = screen.width() / size.width() * 0.9, down = screen.height() / size.height() * 0.9;
    return across > 1 && down > 1 ? 1 : std::min(across, down);
}

Photo_View::Photo_View() {
    picture.mouse_enabled = false;
    add_child(picture);
    shield_canvas_from(*this);
    // The plate's own release shows the toolbar in select mode.
    done_button.events().release.listen([this](Pointer_Event&) { close(); });
    load_original_button.events().release.listen([this](Pointer_Event&) { load_original(); });
    save_image_button.events().click.listen([this](Pointer_Event& event) {
        event.consume();
        save_image();
    });
    // A request that comes while a photo is open is ignored, so photo_ never moves from one note
    // straight to another.
    connections_ += app().open_wanted.connect([this](Line& element) {
        if (element.type == Element_Type::PHOTO && !photo_)
            open(static_cast<Photo&>(element));
    });
    // The view holds a bare pointer to a note of this drawing, so it must let go before the
    // drawing is gone. The closing of another drawing leaves it open.
    connections_ += open_drawings().closing.connect([this](Drawing& drawing) {
        if (photo_ && &photo_->document == &drawing)
            close();
    });
}

void Photo_View::open(Photo& photo) {
    // Set before lay_out(), which reads the picture and its origin through it.
    photo_ = &photo;
    lay_out();
    app().root.add_child(*this);
    Shelf::shelf->take_input(false);
    Touch_Handler::touch_handler->off();
    add_child(done_button);
    // The cast gives both branches of the conditional the same type, Node&, as the two buttons are
    // of different classes.
    add_child(photo.from_file ? static_cast<Node&>(load_original_button) : save_image_button);
}

void Photo_View::lay_out() {
    const QSizeF screen(prefs().SCREEN_WIDTH, prefs().SCREEN_HEIGHT);
    graphics.clear();
    graphics.fill(Shapes::rect({{0, 0}, screen}), {0x334455});
    // A note read from a file holds only the icon, which is shown ten times enlarged.
    const double enlarged = photo_->from_file ? 10 : 1;
    const QSizeF size = QSizeF(photo_->picture.size()) * enlarged;
    fit_ = fit_factor(size, screen);
    picture.set_image(photo_->picture);
    // fit_ was worked out for the enlarged size, but the scale applies to the picture's own
    // pixels, so both factors go in. An icon of 60 x 60 from a file counts as 600 x 600; on a
    // screen of 1000 x 800 it fits at 1, is scaled by 10 and lies at (200, 100).
    picture.set_scale(fit_ * enlarged);
    picture.set_position(
        {screen.width() / 2 - size.width() * fit_ / 2, screen.height() / 2 - size.height() * fit_ / 2});
    done_button.set_position({screen.width() - PLATE_WIDTH - 50, 50});
    // The load and save buttons share one place, because only one of them is shown at a time.
    load_original_button.set_position({50, 50});
    save_image_button.set_position({50, 50});
}

void Photo_View::close() {
    if (!photo_)
        return;
    photo_ = nullptr;
    picture.set_image({});
    done_button.remove_from_parent();
    load_original_button.remove_from_parent();
    save_image_button.remove_from_parent();
    remove_from_parent();
    Shelf::shelf->take_input(true);
    Touch_Handler::touch_handler->on();
}

void Photo_View::load_original() {
    if (!photo_ || !photo_->from_file)
        return;
    if (photo_->photo_file_name.isEmpty())
        return app().note.emit("The full photo is missing");
    // Only a successful load changes the view: the new picture has another size, so everything is
    // laid out again. After the other outcomes the load button stays for another try.
    switch (photo_->load_original()) {
    case Photo::Original::loaded:
        lay_out();
        load_original_button.remove_from_parent();
        add_child(save_image_button);
        break;
    case Photo::Original::damaged:
        app().note.emit("The photo could not be read:\n" + photo_->photo_file_name);
        break;
    case Photo::Original::missing:
        app().note.emit("The full photo is missing:\n" + photo_->photo_file_name);
        break;
    case Photo::Original::refused:
        break;
    }
}

void Photo_View::save_image() {
    if (!photo_ || photo_->is_saved_to_camera_roll || photo_->from_file || photo_->picture.isNull())
        return;
    Picture_Library* library = media().pictures;
    if (!library)
        return app().note.emit("Saving not supported on this device");
    // The picture itself, at its own size.
    if (!library->add(photo_->picture))
        return app().note.emit("Error saving image");
    app().note.emit("Image saved to camera roll");
    // Keeps the same note from being added to the library twice. The flag is a change to the note,
    // so its drawing counts as unsaved again.
    photo_->is_saved_to_camera_roll = true;
    photo_->document.saved = false;
    save_image_button.remove_from_parent();
    play(Sounds::save);
}
