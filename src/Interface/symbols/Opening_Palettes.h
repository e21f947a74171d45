// The door palette and the window palette.
#pragma once

#include "Interface/buttons/Symbol_Button.h"
#include "Interface/symbols/Kind_Palette.h"

#include <deque>

/// Tiles in rows of six, made once, so that the chosen one stays chosen from one showing to the next.
class Opening_Palette : public Kind_Palette {
protected:
    using Kind_Palette::Kind_Palette;

    void add_tile(QRect picture, const QString& label, double width, std::function<void()> on_press);
    void setup_buttons() override;

    std::deque<Symbol_Button> tiles_;
};

/// A door's label is its width in the units of the drawing in front, so it is written anew at every showing.
class Door_Button_Prefs : public Opening_Palette {
public:
    Door_Button_Prefs();

private:
    void setup_buttons() override;
};

class Window_Button_Prefs : public Opening_Palette {
public:
    Window_Button_Prefs();
};
