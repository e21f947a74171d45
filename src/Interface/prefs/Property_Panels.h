// The property panel of the selection. There is one set of widgets, arranged for each kind by its layout, and kept
// current while the element changes.
#pragma once

#include "Interface/buttons/Plates.h"
#include "Interface/prefs/Panel_Layouts.h"

#include <array>

class Property_Panels {
public:
    static inline Property_Panels* property_panels = nullptr;

    Property_Panels();

    /// Opens the panel of the current drawing's selection, if there is one.
    void show();

    /// CHANGE TYPE was released. The palette of that kind takes over, and calls `show` after a pick.
    Signal<Element_Type> change_type_wanted;

private:
    void add_editors(const Panel_Layout& layout);
    void add_toggles(const Panel_Layout& layout);
    void watch(Element& element);
    void refresh();

    Handle<Property_Panels> handle_{property_panels, this};
    std::array<Attribute, 6> editors_;
    std::array<Flip_Button, 2> toggles_;
    Change_Type_Button change_type_button_;
    Done_Button done_button_;
    Connection on_wanted_;
    Connections while_open_;
};
