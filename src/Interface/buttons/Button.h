// The base of every button: an up skin and a down skin, of which the pointer and the toggle state choose one.
#pragma once

#include "Interface/buttons/Icon.h"
#include "Platform/display/Sprite_Sheet.h"

class Button : public Node {
public:
    /// The background tile. `LEFT`, `MIDDLE` and `RIGHT` are the segments of a joined bar.
    enum Kind { LEFT = 1, MIDDLE = 2, RIGHT = 3, SINGLE = 4, DOUBLE = 5 };
    /// In which states the down skin shows.
    enum class Shows_Down { never, pressed, hovered_or_pressed, hovered, always };

    Button();
    Button(QRect icon, Kind kind) : Button() { draw(icon, kind); }

    /// Skins the button as an icon on a tile, 48 high and 48 wide (96 when `DOUBLE`).
    void draw(QRect icon, Kind kind);
    QRect icon() const { return up_bm.cell(); }
    void set_icon(QRect icon);

    bool is_down() const { return is_down_; }
    /// From now on the button looks down, or up, whatever the pointer does.
    virtual void set_is_down(bool down);
    void set_shows_down(Shows_Down when);

    Node up_shape, down_shape;

protected:
    void set_background(QRect up, QRect down);
    void place_icon(QPointF position);

    bool is_down_ = false;

private:
    enum class Pointer { away, hovering, pressing };

    void set_pointer(Pointer pointer);
    void show_skin();

    Sprite up_bg, down_bg, up_bm, down_bm;
    Shows_Down shows_down_ = Shows_Down::pressed;
    Pointer pointer_ = Pointer::away;
};
