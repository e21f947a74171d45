/*
 * Builds a column of titles and option tiles, shows it when its tool's button asks, and turns a
 * pressed tile into that tool's new mode and icon. Derived palettes add their titles and options
 * once, from top to bottom, and a running height places each below the last.
 */
#include "Interface/prefs/Tool_Palette.h"

#include "Data/App.h"
#include "Data/Sounds.h"
#include "Interface/Shelf.h"
#include "Interface/prefs/Standard_Setup.h"

Tool_Palette::Tool_Palette(Mode_Button& tool, Radio_Group group, const QRectF& box, double top)
    : tool_(tool), group_(group), box_(box), next_y_(top), on_wanted_(tool.palette_wanted.connect([this] { show(); })) {
}

void Tool_Palette::show() {
    app().current_mode = Mode::ATTRIBUTE_EDIT;
    Shelf::shelf->draw_shelf(box_);
    for (Text_Field& title : titles_)
        Shelf::shelf->add_child(title);
    for (Symbol_Button& tile : tiles)
        Shelf::shelf->add_child(tile);
}

void Tool_Palette::add_title(const QString& text) {
    Text_Field& title = titles_.emplace_back(15, 0x000000, Align::center);
    title.set_text(text);
    // With a top of 10, the title stands at 18 and the next item at 46.
    title.set_position({box_.width() / 2, next_y_ + 8});
    next_y_ += 36;
}

void Tool_Palette::add_option(const Option& option, std::function<void()> set_defaults) {
    const Symbol_Button::Look look = Symbol_Button::row(box_.width() - 2 * MARGIN, option.picture.size());
    // The press listener below keeps a reference to the tile. A deque leaves such references valid
    // as it grows at the end, which a vector would not.
    Symbol_Button& tile = tiles.emplace_back(group_, option.picture, option.label, look);
    tile.set_position({(box_.width() - tile.width()) / 2, next_y_});
    next_y_ += look.label_box.height();
    // The first option added is the one that starts chosen, so the order of the calls matters.
    if (tiles.size() == 1)
        tile.start_chosen();

    tile.events().press.listen([this, &tile, option, set_defaults](Pointer_Event& event) {
        event.stop_bubbling();
        tile.set_is_down(true);
        // The settings are made before the tool's mode takes effect.
        set_defaults();
        pick(option);
    });
}

void Tool_Palette::pick(const Option& option) {
    // Replaces the edit mode that `show` set, and the button remembers the mode for its next use.
    app().current_mode = tool_.current_mode = option.mode;
    tool_.set_icon(option.icon);
    toolbar().show();
    play(Sounds::click_1);
    tool_.set_is_down(true);
}
