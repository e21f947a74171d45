// A slot of the symbol palette's Custom tab. Empty, it captures the drawing; filled, it holds one symbol and its file.
#pragma once

#include "Actions/Symbol_Prototype.h"
#include "Interface/boxes/Choice_Panel.h"
#include "Interface/boxes/Entry_Boxes.h"
#include "Interface/symbols/Furniture_Item_Button.h"

class Custom_Furniture_Item_Button : public Furniture_Item_Button {
public:
    /// What all slots share.
    struct Questions {
        Text_Input_Panel name_box;
        Choice_Panel confirmation;
        int counter = 1; ///< of the next preset name
    };

    Custom_Furniture_Item_Button(int symbol_number, Questions& questions);

    void create_symbol();
    /// Of a file admitted at `cost`; what it cannot load is noted in `refusals`.
    void load_symbol(const QString& file_name, const Cost& cost, Load_Refusals& refusals);

    const std::optional<Symbol_Prototype>& prototype() const { return prototype_; }

private:
    void fill(std::optional<Symbol_Prototype> prototype);
    void paint_icon();
    void ask_name();
    void on_named(const QString& name);
    void on_confirm_button();

    Questions& questions_;
    std::optional<Symbol_Prototype> prototype_;
    Node icon_;
    Node delete_button_;
    Sprite cross_{{1464, 0, 24, 24}};
    Connection on_scheme_;
};
