// An item of the symbol palette: a picture in a dark box, and a label beside it.
#pragma once

#include "Data/Text_Field.h"
#include "Platform/display/Sprite_Sheet.h"

class Furniture_Item_Button : public Node {
public:
    static constexpr QSizeF ICON_BOX{160, 64};
    static constexpr double FULL_WIDTH = 322;

    /// It stands at that column and row of its tab.
    Furniture_Item_Button(QRect picture, const QString& text, int column, int row);

protected:
    void set_label(const QString& text);

    Sprite bm_;

private:
    Text_Field label_{16};
};
