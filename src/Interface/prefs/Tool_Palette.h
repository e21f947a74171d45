// What the line, freehand and square palettes share: a column of tiles, each of which gives one toolbar button its
// mode and icon and returns to the toolbar with that button down.
#pragma once

#include "Interface/buttons/Symbol_Button.h"
#include "Interface/buttons/Tool_Buttons.h"

#include <deque>

class Tool_Palette {
public:
    virtual ~Tool_Palette() = default;

    /// Runs when the tool's button asks for its palette.
    virtual void show();

    std::deque<Symbol_Button> tiles; ///< top to bottom

protected:
    struct Option {
        const char* label;
        QRect picture;
        QRect icon;
        Mode mode;
    };

    /// `top` is where the column starts, within `box`.
    Tool_Palette(Mode_Button& tool, Radio_Group group, const QRectF& box, double top);

    void add_title(const QString& text);
    /// `set_defaults` makes the settings that go with the option.
    void add_option(const Option& option, std::function<void()> set_defaults);

    static constexpr double MARGIN = 10;

private:
    void pick(const Option& option);

    Mode_Button& tool_;
    Radio_Group group_;
    QRectF box_;
    double next_y_;
    std::deque<Text_Field> titles_;
    Connection on_wanted_;
};
