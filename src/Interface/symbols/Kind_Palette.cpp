#include "Interface/symbols/Kind_Palette.h"

#include "Actions/Move_Records.h"
#include "Data/App.h"
#include "Data/Drawing.h"
#include "Data/Sounds.h"
#include "Data/Symbol_Records.h"
#include "Interface/Shelf.h"
#include "Interface/prefs/Property_Panels.h"
#include "Interface/prefs/Standard_Setup.h"

Kind_Palette::Kind_Palette(Mode_Button& tool, Element_Type type, const QRectF& box)
    : placing_mode_(tool.current_mode), type_(type), box_(box) {
    connections_ += tool.palette_wanted.connect([this] { show(Caller::toolbar); });
    connections_ += Property_Panels::property_panels->change_type_wanted.connect([this](Element_Type wanted) {
        if (wanted == type_)
            show(Caller::property_panel);
    });
}

void Kind_Palette::show(Caller caller) {
    caller_ = caller;
    app().current_mode = Mode::ATTRIBUTE_EDIT;
    fill_shelf();
}

void Kind_Palette::fill_shelf() {
    Shelf::shelf->draw_shelf(box_);
    setup_buttons();
}

void Kind_Palette::pick(int kind, std::optional<double> width) {
    play(Sounds::click_1);
    if (caller_ == Caller::toolbar) {
        app().current_mode = placing_mode_;
        toolbar().show();
        return;
    }
    auto* symbol = dynamic_cast<Drawn_Symbol*>(Drawing::current_drawing->current_element);
    // A tap on a locked element may have taken the selection meanwhile, and a locked element keeps its kind.
    if (!symbol || symbol->type != type_ || symbol->is_locked) {
        toolbar().show_in_select_mode();
        return;
    }
    Records::Type_Changed change{type_ == Element_Type::DOOR ? Undo::CHANGE_DOOR_TYPE : Undo::CHANGE_WINDOW_TYPE,
                                 symbol,
                                 {symbol->sub_type, symbol->s_width, symbol->label_status},
                                 {kind, width.value_or(symbol->s_width), symbol->label_status}};
    // Drawn again in its new kind, a door on a wall is set on the wall anew, a rounding off where it stood: undo and
    // redo give it and what rides on it back the very stance.
    Records::Carrying<Records::Type_Changed> carrying{
        change, Records::Stance::of(*symbol), {}, Records::Carried::of({symbol->s, symbol->e}), {}};
    symbol->s_width = change.after.s_width;
    symbol->change_type(kind);
    symbol->make_default();
    static_cast<Records::Type_Changed&>(carrying).after.label_status = symbol->label_status;
    carrying.ended(*symbol);
    symbol->document.undo.add_command(carrying);
    Property_Panels::property_panels->show();
}
