// The keypad on which the value of a numeric editor is typed. It floats above the panels, can be dragged about, and
// closes when its editor leaves the screen.
#pragma once

#include "Interface/buttons/Plates.h"

#include <deque>

class Attribute;

class Keypad : public Node {
public:
    static inline Keypad* keypad = nullptr;

    Keypad();

    void show(Attribute& editor);
    void hide();

    Text_Field label{15, 0xAA3300, Align::center}, value{22, 0x000066, Align::right};
    Done_Button done_button;

private:
    class Keypad_Key : public Sprite {
    public:
        explicit Keypad_Key(const QString& text);

    private:
        Text_Field label_{25, 0x000077, Align::center};
    };

    struct Entry {
        QString typed; ///< digits and at most one point
        bool negative = false;
        bool cleared = false; ///< "C" was the last key, and stands for 0

        std::optional<double> number() const;
    };

    void add_key(const QString& text, int place);
    void type(const QString& key);
    void echo(const QString& text);
    void finish();

    Handle<Keypad> handle_{keypad, this};
    std::deque<Keypad_Key> keys_;
    Attribute* attr_ = nullptr;
    Connection on_editor_gone_;
    Entry entry_;
};
