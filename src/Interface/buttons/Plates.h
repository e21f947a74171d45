// The plate buttons: a label on a plate of one size.
#pragma once

#include "Data/Text_Field.h"
#include "Interface/buttons/Radio_Button.h"

constexpr int PLATE_WIDTH = 132, PLATE_HEIGHT = 34;
constexpr Color DOWN_LABEL_COLOR = 0xFCEABB;

template <class Base>
class Plate : public Base {
public:
    const QString& label() const { return up_label.text(); }
    void set_label(const QString& text) {
        for (Text_Field* field : {&up_label, &down_label}) {
            field->set_text(text);
            field->set_position({PLATE_WIDTH / 2.0, label_middle_ - field->height() / 2});
        }
    }

protected:
    Plate(const QString& text, double size, Color color, Button::Shows_Down shows_down, auto... base_arguments)
        : Base(base_arguments...), up_label(size, color, Align::center),
          down_label(size, DOWN_LABEL_COLOR, Align::center) {
        this->set_background({624, 0, PLATE_WIDTH, PLATE_HEIGHT}, {768, 0, PLATE_WIDTH, PLATE_HEIGHT});
        this->up_shape.add_child(up_label);
        this->down_shape.add_child(down_label);
        this->set_shows_down(shows_down);
        set_label(text);
    }

    /// Moves the label's centre to `y`.
    void set_label_middle(double y) {
        label_middle_ = y;
        set_label(label());
    }

private:
    Text_Field up_label, down_label;
    double label_middle_ = PLATE_HEIGHT / 2.0;
};

/// Does nothing by itself.
struct OK_Button : Plate<Button> {
    explicit OK_Button(const QString& text = "OK");
};

/// Keeps its press to itself; its release returns to the toolbar in select mode.
struct Done_Button : Plate<Button> {
    explicit Done_Button(const QString& text = "DONE");

    /// For another ending: `done.on_mouse_up = done.events().release.connect(...)`. The plate then stays down until
    /// its owner releases it.
    Connection on_mouse_up;
};

/// Stays down from a press until its owner releases it.
struct Generic_Button : Plate<Button> {
    explicit Generic_Button(const QString& text = "CANCEL");
};

struct Mini_Radio_Button : Plate<Radio_Button> {
    Mini_Radio_Button(const QString& text, Radio_Group group);
};

/// An on/off plate, which its owner toggles.
struct Flip_Button : Plate<Button> {
    explicit Flip_Button(const QString& text = "FLIP");
};

/// Leaves its panel when released; the panel listens for the same release.
struct Change_Type_Button : Plate<Button> {
    Change_Type_Button();
};

struct Load_Original_Button : Plate<Button> {
    Load_Original_Button();
};
