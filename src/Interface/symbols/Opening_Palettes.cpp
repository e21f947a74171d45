/*
 * Fills the door and window palettes from two constant tables. Each constructor has a glyph
 * painted for every row and adds a tile, in table order, whose press stores the tool's defaults
 * and then calls `pick`. The tiles are built once and put back on the shelf at each opening; only
 * the door labels are written anew then, as they depend on the drawing's scale.
 */
#include "Interface/symbols/Opening_Palettes.h"

#include "Data/Drawing.h"
#include "Data/elements/Door.h"
#include "Data/elements/Window.h"
#include "Interface/Shelf.h"
#include "Interface/prefs/Standard_Setup.h"
#include "Interface/symbols/Glyph_Pictures.h"

namespace {

// The order counts: tile i belongs to row i, and `first_door` is an index into both. The table
// lives as long as the program, so a tile's listener may keep a reference to its row.
constexpr struct {
    int picture_x;
    const char* prefix;
    int width; // at scale factor 1
    Door::Kind kind;
} doors[] = {
    {0, "Door ", 72, Door::DOOR},          {128, "Door ", 64, Door::DOOR},
    {256, "Door ", 60, Door::DOOR},        {384, "Door ", 56, Door::DOOR},
    {512, "Door ", 48, Door::DOOR},        {1280, "Folding Door ", 72, Door::FOLDING},
    {640, "Opening ", 72, Door::DOORWAY},  {768, "Opening ", 64, Door::DOORWAY},
    {896, "Opening ", 60, Door::DOORWAY},  {1024, "Opening ", 56, Door::DOORWAY},
    {1152, "Opening ", 48, Door::DOORWAY}, {1408, "Sliding Door ", 72, Door::SLIDING},
};
constexpr int first_door = 2; // the width and kind that a door has before any pick

constexpr struct {
    int picture_x;
    const char* label;
    Window::Kind kind;
} windows[] = {
    {640, "Fixed", Window::FIXED},
    {0, "Double Hung", Window::DOUBLE_HUNG},
    {128, "Double, Swing In", Window::DOUBLE_SWING_IN},
    {256, "Double, Swing Out", Window::DOUBLE_SWING_OUT},
    {384, "Single, Swing In", Window::SINGLE_SWING_IN},
    {512, "Single, Swing Out", Window::SINGLE_SWING_OUT},
};

} // namespace

void Opening_Palette::add_tile(QRect picture, const QString& label, double width, std::function<void()> on_press) {
    const Symbol_Button::Look look{.label_box = {width, 30}, .buff = 2};
    // The new tile is not yet in `tiles_`, so the size is its index: 7 gives row 1, column 1,
    // which for a door picture 256 high is x 152, y 302.
    const auto [row, column] = std::div(static_cast<int>(tiles_.size()), 6);
    Symbol_Button& tile = tiles_.emplace_back(Radio_Group::doors_and_windows, picture, label, look);
    tile.set_position({7 + column * width, 14 + row * (picture.height() + look.buff + look.label_box.height())});
    tile.events().press.listen([&tile, on_press](Pointer_Event& event) {
        event.stop_bubbling();
        tile.set_is_down(true);
        on_press();
    });
}

void Opening_Palette::setup_buttons() {
    for (Symbol_Button& tile : tiles_)
        Shelf::shelf->add_child(tile);
}

Door_Button_Prefs::Door_Button_Prefs()
    : Opening_Palette(toolbar().door_button, Element_Type::DOOR, {0, -14, 884, 595}) {
    for (const auto& door : doors) {
        const double wall_x = door.kind == Door::DOOR ? 14 : 64; // the swing needs the room
        const QRect picture =
            Glyph_Pictures::opening({door.picture_x, 96, 128, 256}, door_drawer(door.kind), door.width, wall_x);
        add_tile(picture, door.prefix, 145, [this, &door] {
            prefs().default_door_width = door.width;
            prefs().default_door_type = door.kind;
            // Scaled at the press, by the drawing then current, whereas the default stored above
            // stays at scale factor 1.
            pick(door.kind, door.width * Drawing::current_drawing->SCALE);
        });
    }
    tiles_[first_door].start_chosen();
}

void Door_Button_Prefs::setup_buttons() {
    const Drawing& drawing = *Drawing::current_drawing;
    for (std::size_t i = 0; i < tiles_.size(); ++i)
        tiles_[i].set_label(doors[i].prefix + drawing.length_text(doors[i].width * drawing.SCALE).left(6));
    Opening_Palette::setup_buttons();
}

Window_Button_Prefs::Window_Button_Prefs()
    : Opening_Palette(toolbar().window_button, Element_Type::WINDOW, {0, -14, 1005, 310}) {
    for (const auto& window : windows) {
        const QRect picture =
            Glyph_Pictures::opening({window.picture_x, 347, 128, 260}, window_drawer(window.kind), 66, 64);
        add_tile(picture, window.label, 165, [this, kind = window.kind] {
            prefs().default_window_type = kind;
            // No width is passed, so a window whose type is changed keeps its own; the 66 above
            // serves the picture alone.
            pick(kind);
        });
    }
    tiles_.front().start_chosen();
}
