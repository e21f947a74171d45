/*
 * Offers a choice between a photo and an audio note, opened from either media button of the
 * toolbar. A press on a tile marks it, runs its pick and then returns to the toolbar. The pick
 * sets audio_button.show, which must happen before the toolbar is shown again. CANCEL picks
 * nothing and so leaves that flag alone.
 */
#include "Interface/prefs/Camera_Button_Prefs.h"

#include "Actions/Take_Photo.h"
#include "Data/App.h"
#include "Data/Sounds.h"
#include "Interface/Shelf.h"
#include "Interface/prefs/Standard_Setup.h"
#include "Interface/symbols/Audio_Panel.h"

namespace {
// The top edge lies above the screen, as the toolbar's does.
constexpr QRectF BOX(0, -14, 391, 217);
constexpr double MARGIN = 10, TILES_TOP = 50;
} // namespace

Camera_Button_Prefs::Camera_Button_Prefs() {
    title_.set_text("MEDIA ANNOTATION OPTIONS");
    title_.set_position({BOX.width() / 2, 22});
    static constexpr struct {
        QRect picture;
        const char* label;
    } rows[] = {{Icon::CAMERA, "Camera Annotation"}, {Icon::AUDIO, "Audio Annotation"}};
    for (const auto& row : rows) {
        const Symbol_Button::Look look = Symbol_Button::row(BOX.width() - 2 * MARGIN, row.picture.size());
        // Growing a deque at its back leaves earlier elements where they are, so the tile pointers
        // taken below stay valid.
        Symbol_Button& tile = tiles.emplace_back(Radio_Group::media, row.picture, row.label, look);
        // The new tile is already counted, hence the minus 1: the first stands at 50, the second
        // one label height lower.
        tile.set_position(
            {(BOX.width() - tile.width()) / 2, TILES_TOP + look.label_box.height() * double(tiles.size() - 1)});
    }
    tiles.front().set_is_down(true);
    for (auto [tile, pick] :
         {std::pair(&tiles[0], &Camera_Button_Prefs::pick_camera), {&tiles[1], &Camera_Button_Prefs::pick_audio}})
        tile->events().press.listen([this, tile = tile, pick = pick](Pointer_Event& event) {
            tile->set_is_down(true);
            // Keeps the press from going on to the nodes that hold the tile.
            event.stop_bubbling();
            (this->*pick)();
            back_to_toolbar();
        });
    // The plate itself shows the toolbar in select mode, with its click.
    cancel_button.set_position({MARGIN, TILES_TOP + 2 * 60 + 6});

    connections_ += toolbar().camera_button.palette_wanted.connect([this] { show(); });
    connections_ += toolbar().audio_button.palette_wanted.connect([this] { show(); });
}

void Camera_Button_Prefs::show() {
    app().current_mode = Mode::ATTRIBUTE_EDIT;
    Shelf::shelf->draw_shelf(BOX);
    setup_buttons();
}

void Camera_Button_Prefs::setup_buttons() {
    Shelf::shelf->add_child(title_);
    for (Symbol_Button& tile : tiles)
        Shelf::shelf->add_child(tile);
    Shelf::shelf->add_child(cancel_button);
}

void Camera_Button_Prefs::pick_camera() {
    toolbar().audio_button.show = false;
    Take_Photo::take_photo->take(under_screen_centre());
}

void Camera_Button_Prefs::pick_audio() {
    // Stays set after the palette closes, until a camera pick clears it.
    toolbar().audio_button.show = true;
    app().current_mode = Mode::RECORD_AUDIO;
    Audio_Panel::audio_panel->show();
}

void Camera_Button_Prefs::back_to_toolbar() {
    toolbar().show();
    play(Sounds::click_1);
    // Neither pick leaves a drawing tool pressed: the toolbar comes back with its select button
    // down.
    toolbar().select_button.set_is_down(true);
}
