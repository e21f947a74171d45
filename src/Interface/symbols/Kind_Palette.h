// What the door, window and symbol palettes share. Opened from the toolbar, a pick arms the placing tool; opened by
// CHANGE TYPE, it changes the selected element and returns to its panel.
#pragma once

#include "Data/Element.h"
#include "Interface/buttons/Tool_Buttons.h"

#include <optional>

class Kind_Palette {
public:
    virtual ~Kind_Palette() = default;

protected:
    Kind_Palette(Mode_Button& tool, Element_Type type, const QRectF& box);

    /// Adds the widgets to the empty panel area.
    virtual void setup_buttons() = 0;
    void fill_shelf();
    /// Follows the setting of the tool's defaults. Without a `width`, a changed element keeps its own.
    void pick(int kind, std::optional<double> width = {});

private:
    enum class Caller { toolbar, property_panel };

    void show(Caller caller);

    Mode placing_mode_;
    Element_Type type_;
    QRectF box_;
    Caller caller_ = Caller::toolbar;
    Connections connections_;
};
