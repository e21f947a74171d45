// A tile of a tool palette: a picture box with a label box beside or under it. Its palette listens for the press
// and sets it down. Tiles light up under the pointer; the chosen one stays lit while it is pressed.
#pragma once

#include "Data/Text_Field.h"
#include "Interface/buttons/Radio_Button.h"

#include <algorithm>

class Symbol_Button : public Grouped_Button {
public:
    struct Look {
        QSizeF label_box;
        bool vertical = true;             ///< the label is under the picture, else to its right
        Color bg_color = 0x333388;        ///< of the picture box, up
        Color bg_select_color = 0x000055; ///< of the picture box, down
        double buff = 32;                 ///< the margin around the picture, both sides together
    };

    /// The look of the tiles that stand in a column, 60 high. The label box takes what `room` leaves beside the
    /// picture, within 272 to 312.
    static Look row(double room, QSize picture) {
        constexpr double buff = 32;
        return {{std::clamp(room - picture.width() - buff, 272.0, 312.0), 60}, false, 0xDDDDDD, 0xFFFFFF, buff};
    }

    /// `picture` is a cell of the sprite sheet.
    Symbol_Button(Radio_Group group, QRect picture, const QString& label, const Look& look);

    const QString& label() const { return up_label.text(); }
    void set_label(const QString& text);
    /// Across the picture box and the label box.
    double width() const { return label_box_.right(); }

    /// Chosen without releasing the rest of the group: palettes that share a group each start with a tile of
    /// their own chosen.
    void start_chosen() { take_state(true); }

protected:
    void take_state(bool down) override;

private:
    Text_Field up_label, down_label;
    QRectF label_box_;
    bool vertical_;
};
