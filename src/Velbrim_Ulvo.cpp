#include "Velbrim_Ulvo.h"

#include "Actions/Grid.h"
#include "Actions/Remote_File_Operations.h"
#include "Actions/Snap.h"
#include "Actions/Take_Photo.h"
#include "Actions/Touch_Handler.h"
#include "Actions/UID.h"
#include "Actions/Zoom.h"
#include "Actions/export/Exports.h"
#include "Data/Open_Drawings.h"
#include "Data/Screen_Profile.h"
#include "Interface/Drawing_Questions.h"
#include "Interface/Feedback_Field.h"
#include "Interface/Joystick.h"
#include "Interface/Keypad.h"
#include "Interface/Rate.h"
#include "Interface/Shelf.h"
#include "Interface/boxes/Entry_Boxes.h"
#include "Interface/boxes/Note_Panel.h"
#include "Interface/hit_areas/Hit_Areas.h"
#include "Interface/manager/Load_File_Prefs.h"
#include "Interface/prefs/Camera_Button_Prefs.h"
#include "Interface/prefs/Drawing_Palettes.h"
#include "Interface/prefs/Property_Panels.h"
#include "Interface/prefs/Standard_Setup.h"
#include "Interface/prefs_subpanels/Prefs_Prefs.h"
#include "Interface/symbols/Audio_Panel.h"
#include "Interface/symbols/Furniture_Button_Prefs.h"
#include "Interface/symbols/Opening_Palettes.h"
#include "Interface/symbols/Photo_View.h"
#include "Interface/symbols/Text_Editor.h"
#include "Platform/Numbers.h"

#include <QDir>

namespace {

/// The message box tells of a page or folder that the desktop would not open, so that the user can go there.
void tell_not_opened(const QUrl& url) {
    const QString address = url.isLocalFile() ? QDir::toNativeSeparators(url.toLocalFile()) : url.toString();
    app().note.emit("No program on this desktop could open\n" + address);
}

} // namespace

/// The singletons that exist on any screen, even a refused one. Made in this order, after the device profile.
struct Velbrim_Ulvo::Services {
    Radio_Registry radio_registry;
    Feedback_Field feedback;
    Note_Panel note_panel;
    Remote_File_Operations log_stats;
    Handle<Remote_File_Operations> log_stats_handle{Remote_File_Operations::statistics, &log_stats};
    Connection on_not_opened = Web::web->open_failed.connect(tell_not_opened);
};

/// The singletons of an accepted screen. Made in this order, after the services.
struct Velbrim_Ulvo::Workspace {
    Workspace() {
        open_drawings.new_drawing();
        rate.emplace();
    }

    Open_Drawings open_drawings;
    Grid grid;
    Snap snap;
    Zoom zoom;
    Touch_Handler touch_handler;
    Hit_Areas hit_areas;
    Shelf shelf;
    Filename_Input_Panel filename_input_panel;
    Email_Input_Panel email_input_panel;
    Drawing_Questions drawing_questions;
    Keypad keypad;
    Joystick joystick;
    Standard_Setup standard_setup;
    Property_Panels property_panels;
    Line_Button_Prefs line_palette;
    Freehand_Button_Prefs freehand_palette;
    Square_Button_Prefs square_palette;
    Door_Button_Prefs door_palette;
    Window_Button_Prefs window_palette;
    Furniture_Button_Prefs symbol_palette;
    Text_Editor text_editor;
    Take_Photo take_photo;
    Image_Selector image_selector;
    Photo_View photo_view;
    Audio_Panel audio_panel;
    Camera_Button_Prefs media_palette;
    Load_File_Prefs file_screen;
    Prefs_Prefs preferences_screen;
    Exports exports;
    std::optional<Rate> rate; ///< once the toolbar shows
};

namespace {

constexpr QSize minimum_screen{960, 540};

void set_screen_size(QSize size) {
    prefs().SCREEN_WIDTH = size.width();
    prefs().SCREEN_HEIGHT = size.height();
}

} // namespace

Velbrim_Ulvo::Velbrim_Ulvo(const Environment& environment)
    : device_(environment.device), files_(environment.locations), web_(environment.web),
      sound_player_(environment.sound_output), media_(environment.media) {
    stage_.set_color(prefs_.BACKGROUND_FILL_COLOR);
    stage_.add_child(app_.root);
    stage_.resized.listen([this] { on_resize(); });
    retry_timer_.complete.listen([this] { start_up(); });
    retry_timer_.start();
}

/// The server outlives the run, and what it still owes this run must not reach the next one.
Velbrim_Ulvo::~Velbrim_Ulvo() {
    web_.drop_replies();
}

void Velbrim_Ulvo::on_resize() {
    // Tablets and phones keep the logical size that their profile gave them.
    if (prefs_.OS == Device_Profile::WEB)
        set_screen_size(stage_.size());
    if (!services_ && ++resize_count_ == 2)
        start_up();
}

void Velbrim_Ulvo::start_up() {
    retry_timer_.reset();
    const auto [os, root_scale, size] = screen_profile(device_, stage_.size());
    prefs_.OS = os;
    prefs_.touch_screen = os != Device_Profile::WEB;
    set_screen_size(size);
    app_.root.set_scale(root_scale);

    services_ = std::make_unique<Services>();
    if (size.width() < minimum_screen.width() || size.height() < minimum_screen.height())
        return refuse_screen();
    UID::get_uid();
    workspace_ = std::make_unique<Workspace>();
}

void Velbrim_Ulvo::refuse_screen() {
    app_.note.emit(QString("WARNING!!!!\nMinimum resolution required: 960 x 540\nYour resolution: %1 x %2\n"
                           "WARNING:This app will not function properly.")
                       .arg(prefs_.SCREEN_WIDTH)
                       .arg(prefs_.SCREEN_HEIGHT));
    // In the corner, where the text stays visible on a small screen.
    Note_Panel& box = services_->note_panel;
    box.set_position({2, 2});
    box.label.set_position({box.label.width() / 2, 0});
    // The identifier is not loaded on a refused screen.
    services_->log_stats.log_stats("00000000", QString(Remote_File_Operations::RESOLUTION_ERROR) + ", " +
                                                   number_text(prefs_.SCREEN_WIDTH) + ", " +
                                                   number_text(prefs_.SCREEN_HEIGHT));
}
