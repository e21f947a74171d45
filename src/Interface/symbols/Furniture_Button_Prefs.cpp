/*
 * Refills the shelf from whichever tab is down when the palette opens or a tab is pressed.
 * Catalogue items are thrown away and built anew at each filling, while the custom slots are made
 * once and kept. Their files are weighed as the slots are made, queued in `waiting_`, and loaded
 * by `loading_` one a tick. A press on a slot makes it `current_symbol_`, which the placing signal
 * reads later.
 */
#include "Interface/symbols/Furniture_Button_Prefs.h"

#include "Actions/Touch_Handler.h"
#include "Data/App.h"
#include "Data/Sounds.h"
#include "Interface/Shelf.h"
#include "Interface/prefs/Standard_Setup.h"
#include "Interface/symbols/Glyph_Pictures.h"

Furniture_Button_Prefs::Furniture_Button_Prefs()
    : Kind_Palette(toolbar().furniture_button, Element_Type::FURNITURE, {10, 0, 1004, 540}) {
    for (const auto& group : Catalogue::groups())
        add_tab(group.name);
    // This tab has to be added last: `setup_buttons` knows it by `tabs_.back()` and takes the
    // position of another tab as the index of its group.
    add_tab("Custom");
    tabs_.front().set_is_down(true);
    done_button_.events().release.listen([](Pointer_Event&) { toolbar().select_button.set_is_down(true); });
    on_place_ = Touch_Handler::touch_handler->custom_symbol_wanted.connect([this](QPointF at) {
        if (current_symbol_ && current_symbol_->prototype())
            current_symbol_->prototype()->place(at);
    });
}

void Furniture_Button_Prefs::add_tab(const QString& name) {
    const QPointF position(10.0 + 140 * tabs_.size(), 10);
    Mini_Radio_Button& tab = tabs_.emplace_back(name, Radio_Group::symbol_tabs);
    tab.set_position(position);
    tab.events().press.listen([this](Pointer_Event& event) {
        event.stop_bubbling();
        fill_shelf();
    });
}

void Furniture_Button_Prefs::setup_buttons() {
    for (Mini_Radio_Button& tab : tabs_)
        Shelf::shelf->add_child(tab);
    Shelf::shelf->add(done_button_, {10, 502});
    if (!tabs_.back().is_down()) {
        add_catalogue_items(std::ranges::find_if(tabs_, &Button::is_down) - tabs_.begin());
        return;
    }
    if (custom_button_.empty())
        make_slots();
    for (auto& slot : custom_button_)
        Shelf::shelf->add_child(slot);
}

void Furniture_Button_Prefs::add_catalogue_items(std::size_t group) {
    items_.clear();
    for (const auto& kind : Catalogue::groups()[group].kinds) {
        if (!kind.label)
            continue;
        auto& item = items_.emplace_back(Glyph_Pictures::catalogue(kind.code), kind.label, kind.column, kind.row);
        item.events().press.listen([this, code = kind.code](Pointer_Event& event) {
            event.stop_bubbling();
            prefs().default_furniture_type = code;
            pick(code);
        });
        Shelf::shelf->add_child(item);
    }
}

void Furniture_Button_Prefs::make_slots() {
    // Three columns of seven: number 20 is column 2, row 6, at y 434, and its height of 64 ends at
    // 498, just above the button at 502. Files past the twenty-first get no slot.
    constexpr int custom_buttons = 21;
    const QStringList files = Symbol_Prototype::file_names();
    Cost admitted;
    for (int number = 0; number < custom_buttons; ++number) {
        auto& slot = custom_button_.emplace_back(number, questions_);
        if (number < files.size())
            if (const auto cost = Symbol_Prototype::admit(files[number], admitted, refusals_)) {
                admitted += *cost;
                // The pointer, like the reference in the listener below, stays good while more
                // slots are added, because a deque does not move its elements when it grows at an
                // end.
                waiting_.push_back({&slot, files[number], *cost});
            }
        slot.events().press.listen([this, &slot](Pointer_Event& event) {
            event.stop_bubbling();
            on_slot(slot);
        });
    }
    refusals_.announce();
    refusals_told_ = refusals_.size();
    on_loading_ = loading_.tick.connect([this] { load_next_slot(); });
    if (!waiting_.empty())
        loading_.start();
}

void Furniture_Button_Prefs::load_next_slot() {
    // A copy, since `pop_front` destroys the entry. The queue must not be empty here: the timer
    // starts only with something waiting and is reset after the last entry.
    const Waiting next = waiting_.front();
    waiting_.pop_front();
    next.slot->load_symbol(next.file_name, next.cost, refusals_);
    if (!waiting_.empty())
        return;
    loading_.reset();
    // One message for all: it replaces the one told at the start.
    if (refusals_.size() > refusals_told_)
        refusals_.announce();
}

void Furniture_Button_Prefs::on_slot(Custom_Furniture_Item_Button& slot) {
    if (std::ranges::any_of(waiting_, [&](const Waiting& waiting) { return waiting.slot == &slot; }))
        return; // until its file is loaded, it is no empty slot to capture into
    play(Sounds::click_1);
    current_symbol_ = &slot;
    if (!slot.prototype()) {
        slot.create_symbol();
        return;
    }
    // A custom symbol does not go through `pick`, so this arms placing however the palette was
    // opened.
    app().current_mode = Mode::DRAW_CUSTOM;
    toolbar().show();
}
