// The symbol palette: a tab for each group of the catalogue, and one for the user's custom symbols.
#pragma once

#include "Interface/buttons/Plates.h"
#include "Interface/symbols/Custom_Furniture_Item_Button.h"
#include "Interface/symbols/Kind_Palette.h"
#include "Platform/Clock.h"

#include <deque>

class Furniture_Button_Prefs : public Kind_Palette {
public:
    Furniture_Button_Prefs();

private:
    void add_tab(const QString& name);
    void setup_buttons() override;
    void add_catalogue_items(std::size_t group);
    /// Once in a run, when the Custom tab is first opened, so that start-up waits for no file. What cannot be held
    /// is told at once, from the files' sizes and counts; the rest load one a tick, while the palette shows.
    void make_slots();
    void load_next_slot();
    void on_slot(Custom_Furniture_Item_Button& slot);

    /// A file admitted to its slot, at what it asks.
    struct Waiting {
        Custom_Furniture_Item_Button* slot;
        QString file_name;
        Cost cost;
    };

    std::deque<Mini_Radio_Button> tabs_;
    Done_Button done_button_{"CANCEL"};
    std::deque<Furniture_Item_Button> items_; ///< of the catalogue tab shown last
    Custom_Furniture_Item_Button::Questions questions_;
    std::deque<Custom_Furniture_Item_Button> custom_button_;
    const Custom_Furniture_Item_Button* current_symbol_ = nullptr;
    Connection on_place_;
    std::deque<Waiting> waiting_; ///< in slot order
    Load_Refusals refusals_;
    qsizetype refusals_told_ = 0;
    Timer loading_{1ms};
    Connection on_loading_;
};
