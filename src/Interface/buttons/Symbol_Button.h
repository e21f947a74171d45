// A tile of a tool palette: a picture box with a label box beside or under it. Its palette listens for the press
// and sets it down. Tiles light up under the pointer; the chosen one stays lit while it is pressed.
#pragma once

#include "Data/Text_Field.h"
#include "Interface/buttons/Radio_Button.h"

class Symbol_Button : public Grouped_Button {
public:
    struct Look {
        QSizeF label_box;
        bool vertical = true;             ///< the label is under the picture, else to its right
        Color bg_color = 0x333388;        ///< of the picture box, up
        Color bg_select_color = 0x000055; ///< of the picture box, down
        double buff = 32;                 ///< the margin around the picture, both sides together
    };

    /// The look of the tiles that stand in a column, 60 high.
    static Look row(double label_width) { return {{label_width, 60}, false, 0xDDDDDD, 0xFFFFFF, 32}; }

    /// `picture` is a cell of the sprite sheet.
    Symbol_Button(Radio_Group group, QRect picture, const QString& label, const Look& look);

    const QString& label() const { return up_label.text(); }

protected:
    void take_state(bool down) override;

private:
    Text_Field up_label, down_label;
};
